/*
 * Decides which folder the game's data is read from, and prints log lines to stderr. FindAssetRoot
 * gathers the real environment and program folder and hands them to PickAssetRoot, which returns
 * the first candidate that qualifies, so the order of its tests is the order of preference.
 */
#include "app/AppSupport.h"

#include <SDL2/SDL.h>

#include <cstdio>
#include <cstdlib>

#include "platform/services/AssetDir.h"

namespace sb {

namespace fs = std::filesystem;

fs::path PickAssetRoot(const std::string& fromCommandLine, const char* fromEnvironment,
                       const fs::path& programDir, const fs::path& builtIn) {
  // The first two choices and the last are returned without a look at the disk; those between must
  // hold a "scenes" folder.
  if (!fromCommandLine.empty()) return fromCommandLine;
  if (fromEnvironment && *fromEnvironment) return fromEnvironment;
  std::error_code ec;
  // With an error_code, a path that cannot be examined counts as false instead of throwing.
  auto holdsScenes = [&](const fs::path& p) { return fs::is_directory(p / "scenes", ec); };
  // An installed program takes the data installed with it, even on the machine it was built on,
  // where the checkout's assets may have moved on since.
  if (!programDir.empty()) {
    fs::path installed = programDir / ".." / kInstalledAssetDir;
    if (holdsScenes(installed)) return installed.lexically_normal();
  }
  if (!builtIn.empty() && holdsScenes(builtIn)) return builtIn;
  if (!programDir.empty() && holdsScenes(programDir / ".." / "assets"))
    return (programDir / ".." / "assets").lexically_normal();
  return "assets";
}

fs::path FindAssetRoot(const std::string& fromCommandLine) {
  fs::path programDir;
  if (char* base = SDL_GetBasePath()) {
    programDir = base;
    // SDL hands over ownership of the string, so it is freed once the path has copied it.
    SDL_free(base);
  }
  return PickAssetRoot(fromCommandLine, std::getenv("SNACKBOX_ASSETS"), programDir,
                       BuiltInAssetDir());
}

void ConsoleLog::Write(LogLevel level, std::string_view line) {
  if (level == LogLevel::Debug && !verbose_) return;
  static const char* names[] = {"debug", "info", "warning", "error"};
  std::fprintf(stderr, "[%s] %.*s\n", names[static_cast<int>(level)], static_cast<int>(line.size()),
               line.data());
}

}  // namespace sb
