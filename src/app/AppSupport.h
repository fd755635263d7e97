#pragma once
// What both ways of running the program share: finding the game's assets and the desktop log.
#include <filesystem>
#include <string>

#include "platform/services/Log.h"

namespace sb {

// --assets DIR, else $SNACKBOX_ASSETS, else the assets beside the build, else ../assets next to
// the executable, else ./assets.
std::filesystem::path FindAssetRoot(const std::string& fromCommandLine);

// Log lines to stderr; debug lines only when verbose.
class ConsoleLog : public ILog {
 public:
  explicit ConsoleLog(bool verbose) : verbose_(verbose) {}
  void Write(LogLevel level, std::string_view line) override;

 private:
  bool verbose_;
};

}  // namespace sb
