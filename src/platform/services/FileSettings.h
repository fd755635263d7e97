#pragma once
// Stored settings kept in a JSON file ({"Level_Number": 3, ...}). Every change is written at once
// and atomically (temporary file, flush, rename), so killing the game at any moment loses at most
// the change being written and never leaves a half-written file behind.
//
// A missing file is an empty store. A file that cannot be read as settings is moved aside under a
// new name ("settings.json.corrupt-1", "-2", ...; the newest five are kept), the problem is
// logged, and the game starts from an empty store; so is a file above 1 MB. A settings file that is
// a symbolic link is read and written through to the file it points to. Anything at the path that
// is not a regular file (a folder, a device, a pipe, a link to one of them) is never read, moved
// or replaced: the game logs it and runs on an empty store kept in memory.
#include <filesystem>
#include <string>

#include "platform/services/Log.h"
#include "platform/services/Settings.h"

namespace sb {

class FileSettings : public MemorySettings {
 public:
  // `log` may be null; it must outlive the store.
  explicit FileSettings(std::filesystem::path file, ILog* log = nullptr);

  void SetInt(std::string_view key, int value) override;

  const std::filesystem::path& file() const { return file_; }
  // Where a broken file was moved on load (empty when none was).
  const std::filesystem::path& setAside() const { return setAside_; }
  // Whether the last write reached the disk.
  bool lastWriteOk() const { return lastWriteOk_; }

  // Writes the whole store now; false (and a log line) when the disk refused.
  bool Save();

 private:
  void Load();
  // `then` says what the game starts with, for the log line.
  void ClearTemporary(const std::filesystem::path& real);
  // Leaves whatever is at the path alone for the rest of the run.
  void Refuse(const std::string& kind);
  void SetAside(const std::string& why, const std::string& then = "starting with empty settings");
  void Report(LogLevel level, const std::string& line) const;

  std::filesystem::path file_;
  std::filesystem::path setAside_;
  ILog* log_;
  bool lastWriteOk_ = true;
  bool refused_ = false;
};

}  // namespace sb
