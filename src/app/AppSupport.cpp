#include "app/AppSupport.h"

#include <SDL2/SDL.h>

#include <cstdio>
#include <cstdlib>

#include "platform/services/AssetDir.h"

namespace sb {

namespace fs = std::filesystem;

fs::path FindAssetRoot(const std::string& fromCommandLine) {
  if (!fromCommandLine.empty()) return fromCommandLine;
  if (const char* e = std::getenv("SNACKBOX_ASSETS"); e && *e) return e;
  std::error_code ec;
  if (fs::is_directory(fs::path(BuiltInAssetDir()) / "scenes", ec)) return BuiltInAssetDir();
  if (char* base = SDL_GetBasePath()) {
    fs::path p = fs::path(base) / ".." / "assets";
    SDL_free(base);
    if (fs::is_directory(p / "scenes", ec)) return p;
  }
  return "assets";
}

void ConsoleLog::Write(LogLevel level, std::string_view line) {
  if (level == LogLevel::Debug && !verbose_) return;
  static const char* names[] = {"debug", "info", "warning", "error"};
  std::fprintf(stderr, "[%s] %.*s\n", names[static_cast<int>(level)], static_cast<int>(line.size()),
               line.data());
}

}  // namespace sb
