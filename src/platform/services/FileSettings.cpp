#include "platform/services/FileSettings.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <nlohmann/json.hpp>
#include <system_error>
#include <vector>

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

// How many broken files are kept aside; older ones make room for the newest.
constexpr size_t kKeepAside = 5;

// The file a settings path finally names: a settings file may be a link into a synced folder,
// and replacing the link with a plain file would quietly cut it off.
fs::path FollowLinks(fs::path p) {
  std::error_code ec;
  for (int hops = 0; hops < 40 && fs::is_symlink(p, ec); ++hops) {
    fs::path target = fs::read_symlink(p, ec);
    if (ec) break;
    p = target.is_absolute() ? target : p.parent_path() / target;
  }
  return p;
}

// The numbers N of the "<file>.corrupt-N" beside `file`, newest (highest) first.
std::vector<unsigned long long> SetAsideNumbers(const fs::path& file) {
  std::vector<unsigned long long> out;
  std::string prefix = file.filename().string() + ".corrupt-";
  std::error_code ec;
  fs::path dir = file.has_parent_path() ? file.parent_path() : fs::path(".");
  for (auto it = fs::directory_iterator(dir, ec); !ec && it != fs::directory_iterator();
       it.increment(ec)) {
    std::string name = it->path().filename().string();
    if (name.rfind(prefix, 0) != 0) continue;
    std::string digits = name.substr(prefix.size());
    if (digits.empty() || digits.size() > 18 ||
        digits.find_first_not_of("0123456789") != std::string::npos)
      continue;
    out.push_back(std::stoull(digits));
  }
  std::sort(out.begin(), out.end(), std::greater<>());
  return out;
}

fs::path SetAsideName(const fs::path& file, unsigned long long n) {
  fs::path p = file;
  p += ".corrupt-" + std::to_string(n);
  return p;
}

// Far above any store the game writes (a few hundred bytes), far below what would stall the start.
constexpr size_t kMaxBytes = 1024 * 1024;

// Reads up to `limit` bytes; false on a read error.
bool ReadAtMost(int fd, size_t limit, std::string& out) {
  char buf[16384];
  while (out.size() < limit) {
    ssize_t n = ::read(fd, buf, std::min(sizeof buf, limit - out.size()));
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    if (n == 0) break;
    out.append(buf, static_cast<size_t>(n));
  }
  return true;
}

const char* KindOf(mode_t mode) {
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  if (S_ISFIFO(mode)) return "a pipe";
  if (S_ISSOCK(mode)) return "a socket";
  return "not a regular file";
}

}  // namespace

FileSettings::FileSettings(fs::path file, ILog* log) : file_(std::move(file)), log_(log) {
  Load();
}

void FileSettings::Report(LogLevel level, const std::string& line) const {
  if (log_) log_->Write(level, line);
}

void FileSettings::Load() {
  // The real file is opened once and judged by what was opened, so that a path swapped between a
  // look and the read cannot make the game read, move or replace something that is not its own.
  fs::path real = FollowLinks(file_);
  int fd = ::open(real.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  struct stat st {};
  bool there = fd >= 0 ? ::fstat(fd, &st) == 0 : ::lstat(real.c_str(), &st) == 0;
  if (!there) {  // nothing there yet
    if (fd >= 0) ::close(fd);
    ClearTemporary(real);
    return;
  }
  if (!S_ISREG(st.st_mode)) {
    if (fd >= 0) ::close(fd);
    Refuse(KindOf(st.st_mode));
    return;
  }
  ClearTemporary(real);
  if (fd < 0) {
    SetAside("cannot be opened");
    return;
  }
  if (st.st_size > static_cast<off_t>(kMaxBytes)) {
    ::close(fd);
    SetAside("is larger than " + std::to_string(kMaxBytes / (1024 * 1024)) + " MB");
    return;
  }
  std::string text;
  bool readOk = ReadAtMost(fd, kMaxBytes + 1, text);
  ::close(fd);
  if (!readOk) {
    SetAside("cannot be read");
    return;
  }
  if (text.size() > kMaxBytes) {  // grew while it was being read
    SetAside("is larger than " + std::to_string(kMaxBytes / (1024 * 1024)) + " MB");
    return;
  }

  // The parser stops at a NUL byte, so whatever follows one would be dropped unseen.
  if (text.find('\0') != std::string::npos) {
    SetAside("holds stray bytes");
    return;
  }
  json doc = json::parse(text, nullptr, /*allow_exceptions=*/false);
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
    // Unsigned numbers above 2^63 would read as negative ones through int64_t.
    bool fits = v.is_number_unsigned() ? v.get<uint64_t>() <= uint64_t(INT_MAX)
                                       : v.is_number_integer() && v.get<int64_t>() >= INT_MIN &&
                                             v.get<int64_t>() <= INT_MAX;
    if (fits)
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

void FileSettings::ClearTemporary(const fs::path& real) {
  // A temporary left by a write that was cut short holds nothing the real file lacks.
  std::error_code ec;
  fs::path tmp = real;
  tmp += ".tmp";
  if (fs::is_regular_file(fs::symlink_status(tmp, ec))) fs::remove(tmp, ec);
}

void FileSettings::Refuse(const std::string& kind) {
  refused_ = true;
  lastWriteOk_ = false;
  Report(LogLevel::Error, "Settings file " + file_.string() + " is " + kind +
                              ", not a settings file; it is left alone, the game runs on default "
                              "settings and nothing will be saved");
}

void FileSettings::SetAside(const std::string& why, const std::string& then) {
  std::error_code ec;
  fs::path real = FollowLinks(file_);
  // The next number after the highest present, so that numbers tell the order they were found.
  auto numbers = SetAsideNumbers(real);
  fs::path candidate = SetAsideName(real, numbers.empty() ? 1 : numbers.front() + 1);
  bool moved = false;
  if (!fs::exists(candidate, ec) && fs::is_regular_file(fs::symlink_status(real, ec))) {
    fs::rename(real, candidate, ec);
    moved = !ec;
  }
  if (!moved) {
    Report(LogLevel::Error, "Settings file " + file_.filename().string() + " " + why +
                                " and could not be moved aside; " + then);
    return;
  }
  setAside_ = candidate;
  // Only the newest few: the one just kept aside is always among them.
  for (size_t i = kKeepAside - 1; i < numbers.size(); ++i)
    fs::remove(SetAsideName(real, numbers[i]), ec);
  Report(LogLevel::Error, "Settings file " + file_.filename().string() + " " + why +
                              "; kept aside as " + candidate.filename().string() + ", " + then);
}

void FileSettings::SetInt(std::string_view key, int value) {
  auto it = values_.find(key);
  if (it != values_.end() && it->second == value && lastWriteOk_) return;
  MemorySettings::SetInt(key, value);
  Save();
}

bool FileSettings::Save() {
  if (refused_) return false;  // whatever is at the path is not ours to replace
  json doc = json::object();
  for (auto& [k, v] : values_) doc[k] = v;
  // Keys come from the game's code, but a stray byte must not make the store unwritable.
  std::string text = doc.dump(2, ' ', false, json::error_handler_t::replace) + "\n";

  std::error_code ec;
  // Written beside the file a link points to and renamed onto it: the link stays a link.
  fs::path real = FollowLinks(file_);
  // The path may have been pointed elsewhere since the start: only a settings file is replaced.
  struct stat st {};
  if (::lstat(real.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
    Refuse(KindOf(st.st_mode));
    return false;
  }
  if (real.has_parent_path()) fs::create_directories(real.parent_path(), ec);
  fs::path tmp = real;
  tmp += ".tmp";
  int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  bool ok = fd >= 0;
  if (ok) {
    ok = WriteAll(fd, text) && ::fsync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
  }
  if (ok) ok = ::rename(tmp.c_str(), real.c_str()) == 0;
  if (ok) {
    SyncDirectory(real.parent_path());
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
