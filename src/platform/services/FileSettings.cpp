#include "platform/services/FileSettings.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <system_error>

namespace sb {

namespace fs = std::filesystem;
using json = nlohmann::json;

namespace {

// Writes all bytes to fd, retrying short writes and interruptions.
bool WriteAll(int fd, const std::string& data) {
  size_t done = 0;
  while (done < data.size()) {
    ssize_t n = ::write(fd, data.data() + done, data.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<size_t>(n);
  }
  return true;
}

// Makes a rename durable: the directory entry itself has to reach the disk.
void SyncDirectory(const fs::path& dir) {
  int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

FileSettings::FileSettings(fs::path file, ILog* log) : file_(std::move(file)), log_(log) {
  Load();
}

void FileSettings::Report(LogLevel level, const std::string& line) const {
  if (log_) log_->Write(level, line);
}

void FileSettings::Load() {
  std::error_code ec;
  // A temporary left by a write that was cut short holds nothing the real file lacks.
  fs::path tmp = file_;
  tmp += ".tmp";
  fs::remove(tmp, ec);

  if (!fs::exists(file_, ec)) return;
  if (fs::is_directory(file_, ec)) {  // a mistyped --settings: leave the folder alone
    Report(LogLevel::Error,
           "Settings file " + file_.string() + " is a folder; settings will not be saved");
    return;
  }
  std::ifstream in(file_, std::ios::binary);
  if (!in) {
    SetAside("cannot be opened");
    return;
  }
  std::stringstream ss;
  ss << in.rdbuf();
  in.close();

  json doc = json::parse(ss.str(), nullptr, /*allow_exceptions=*/false);
  if (doc.is_discarded()) {
    SetAside("is not valid JSON");
    return;
  }
  if (!doc.is_object()) {
    SetAside("does not hold an object of settings");
    return;
  }
  std::string dropped;
  for (auto& [key, v] : doc.items()) {
    if (v.is_number_integer() && v.get<int64_t>() >= INT_MIN && v.get<int64_t>() <= INT_MAX)
      values_[key] = static_cast<int>(v.get<int64_t>());
    else
      dropped += (dropped.empty() ? "" : ", ") + key;
  }
  if (!dropped.empty()) {
    // Keep the good values, and the original beside them: the next write would drop the rest.
    std::string then = values_.empty() ? std::string("starting with empty settings")
                       : values_.size() == 1
                           ? std::string("keeping the one other setting")
                           : "keeping the other " + std::to_string(values_.size()) + " settings";
    SetAside("holds values that are not integers (" + dropped + ")", then);
  }
}

void FileSettings::SetAside(const std::string& why, const std::string& then) {
  std::error_code ec;
  for (int i = 1; i < 1000; ++i) {
    fs::path candidate = file_;
    candidate += ".corrupt-" + std::to_string(i);
    if (fs::exists(candidate, ec)) continue;
    fs::rename(file_, candidate, ec);
    if (!ec) {
      setAside_ = candidate;
      Report(LogLevel::Error, "Settings file " + file_.filename().string() + " " + why +
                                  "; kept aside as " + candidate.filename().string() + ", " + then);
      return;
    }
    break;
  }
  Report(LogLevel::Error, "Settings file " + file_.filename().string() + " " + why +
                              " and could not be moved aside; " + then);
}

void FileSettings::SetInt(std::string_view key, int value) {
  auto it = values_.find(key);
  if (it != values_.end() && it->second == value && lastWriteOk_) return;
  MemorySettings::SetInt(key, value);
  Save();
}

bool FileSettings::Save() {
  json doc = json::object();
  for (auto& [k, v] : values_) doc[k] = v;
  // Keys come from the game's code, but a stray byte must not make the store unwritable.
  std::string text = doc.dump(2, ' ', false, json::error_handler_t::replace) + "\n";

  std::error_code ec;
  if (file_.has_parent_path()) fs::create_directories(file_.parent_path(), ec);
  fs::path tmp = file_;
  tmp += ".tmp";
  int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  bool ok = fd >= 0;
  if (ok) {
    ok = WriteAll(fd, text) && ::fsync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
  }
  if (ok) ok = ::rename(tmp.c_str(), file_.c_str()) == 0;
  if (ok) {
    SyncDirectory(file_.parent_path());
  } else {
    int err = errno;
    fs::remove(tmp, ec);
    Report(LogLevel::Error, "Settings could not be saved to " + file_.filename().string() + ": " +
                                std::strerror(err));
  }
  lastWriteOk_ = ok;
  return ok;
}

}  // namespace sb
