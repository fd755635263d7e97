// The `snackbox` program: the game in a window, a headless automation run, or the scene checker.
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "app/AppSupport.h"
#include "app/HeadlessRun.h"
#include "app/Options.h"
#include "app/Version.h"
#include "app/WindowRun.h"
#include "game/GameTypes.h"
#include "platform/sdl/MainLoop.h"
#include "platform/services/AppConfig.h"
#include "tools/Validate.h"

namespace sb {
namespace {

int RunValidate(const Options& o) {
  RegisterGameTypes();
  std::filesystem::path root =
      o.validateDir.empty() ? FindAssetRoot(o.assets) : std::filesystem::path(o.validateDir);
  if (!std::filesystem::is_directory(root)) {
    std::fprintf(stderr, "%s: not a folder\n", root.string().c_str());
    return 2;
  }
  auto problems = ValidateTree(root);
  for (auto& p : problems) std::printf("%s\n", p.c_str());
  if (problems.empty())
    std::printf("all scene and prefab files are sound\n");
  else
    std::printf("%zu problem(s)\n", problems.size());
  return problems.empty() ? 0 : 1;
}

}  // namespace
}  // namespace sb

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  {
    // The addresses the menu may open; their options are taken out before the program's own.
    sb::AppConfig appConfig;
    sb::ConsoleLog configLog(false);
    if (!sb::ApplyAppConfigOptions(args, appConfig, configLog)) return 2;
    sb::SetCurrentAppConfig(std::move(appConfig));
  }
  std::string error;
  auto opts = sb::ParseOptions(args, error);
  if (!opts) {
    std::fprintf(stderr, "snackbox: %s\n%s", error.c_str(), sb::UsageText());
    return 2;
  }
  if (opts->help) {
    std::printf("%s", sb::UsageText());
    return 0;
  }
  if (opts->version) {
    std::printf("snackbox %s\n", sb::ProgramVersion());
    return 0;
  }
  if (opts->validate) return sb::RunValidate(*opts);
  if (opts->headless) return sb::RunHeadless(*opts);
  // In the browser the saved data comes in from storage first and the window opens after main
  // has returned; the exit code then no longer matters.
  auto code = std::make_shared<int>(0);
  sb::WhenSavedDataReady([code, o = *opts] { *code = sb::RunWindow(o); });
  return *code;
}
