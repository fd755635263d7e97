#pragma once
// What both ways of running the program share: finding the game's assets and the desktop log.
#include <filesystem>
#include <string>

#include "platform/services/Log.h"

namespace sb {

// Where an installed program's assets are, from its own folder's parent (bin/../share/snackbox);
// the install rules put them there.
inline constexpr const char* kInstalledAssetDir = "share/snackbox";

// --assets DIR, else $SNACKBOX_ASSETS, else the assets installed beside the program, else the
// assets of the source tree it was built from, else ../assets next to the program, else ./assets.
std::filesystem::path FindAssetRoot(const std::string& fromCommandLine);
// The same choice with the environment and the program's folder given (either may be empty).
std::filesystem::path PickAssetRoot(const std::string& fromCommandLine, const char* fromEnvironment,
                                    const std::filesystem::path& programDir,
                                    const std::filesystem::path& builtIn);

// Log lines to stderr; debug lines only when verbose.
class ConsoleLog : public ILog {
 public:
  explicit ConsoleLog(bool verbose) : verbose_(verbose) {}
  void Write(LogLevel level, std::string_view line) override;

 private:
  bool verbose_;
};

}  // namespace sb
