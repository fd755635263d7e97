// The `snackbox` program: the game in a window, a headless automation run, or the scene checker.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <SDL2/SDL_ttf.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "app/AppSupport.h"
#include "app/HeadlessRun.h"
#include "app/Options.h"
#include "game/GameTypes.h"
#include "platform/data/SceneLoader.h"
#include "platform/scene/SceneCatalogue.h"
#include "platform/scene/World.h"
#include "platform/sdl/AdPlaceholder.h"
#include "platform/sdl/ArtCache.h"
#include "platform/sdl/SceneRenderer.h"
#include "platform/sdl/ScreenReader.h"
#include "platform/sdl/SdlApp.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/SdlHaptics.h"
#include "platform/sdl/SdlInput.h"
#include "platform/services/AppConfig.h"
#include "platform/services/FileSettings.h"
#include "platform/ui/ParentalGate.h"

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

std::string DefaultSettingsFile() {
  std::string file = "snackbox-settings.json";
  if (char* pref = SDL_GetPrefPath("Snackbox", "snackbox")) {
    file = std::string(pref) + "settings.json";
    SDL_free(pref);
  }
  return file;
}

// Everything the desktop provides to the game; it outlives the world.
struct DesktopParts {
  explicit DesktopParts(const Options& o)
      : log(o.verbose),
        settings(o.settingsFile.empty() ? DefaultSettingsFile() : o.settingsFile, &log),
        random(static_cast<uint32_t>(std::time(nullptr))),
        audio(&log),
        haptics(&log),
        app(&log) {
    if (WindowRunsAdPlaceholder(o)) ads = std::make_unique<AdPlaceholder>(&log);
    app.packageId = CurrentAppConfig().packageId;
  }
  ConsoleLog log;
  FileSettings settings;
  Mt19937Random random;
  SdlAudio audio;
  SdlHaptics haptics;
  SdlApp app;
  ParentalGate gate{app};  // every address out of the game waits for a grown-up
  std::unique_ptr<AdPlaceholder> ads;
};

// The one place that decides which service the game talks to.
Services WireServices(DesktopParts& p) {
  Services s;
  s.settings = &p.settings;
  s.log = &p.log;
  s.random = &p.random;
  s.audio = p.audio.ok() ? &p.audio : nullptr;
  s.haptics = &p.haptics;
  s.ads = p.ads.get();
  s.app = &p.gate;
  return s;
}

// The lunch box emoji, drawn by the same font as the game's art.
void SetWindowIcon(SDL_Window* window) {
  FontFiles fonts = FontFiles::Find();
  if (fonts.emoji.empty()) return;
  TTF_Font* f = TTF_OpenFont(fonts.emoji.c_str(), 109);
  if (!f) return;
  if (SDL_Surface* s = TTF_RenderUTF8_Blended(f, "\xF0\x9F\x8D\xB1", {255, 255, 255, 255})) {
    SDL_SetWindowIcon(window, s);
    SDL_FreeSurface(s);
  }
  TTF_CloseFont(f);
}

int RunWindow(const Options& o) {
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
    std::fprintf(
        stderr,
        "snackbox: no display (%s).\nRun it headless instead: snackbox --headless --script FILE\n",
        SDL_GetError());
    return 1;
  }
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS,
              "1");  // kept, but ignored by the router (no double taps)
  TTF_Init();
  SDL_Window* window = SDL_CreateWindow("Snackbox", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        540, 960, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window) {
    std::fprintf(stderr, "snackbox: cannot open a window (%s)\n", SDL_GetError());
    SDL_Quit();
    return 1;
  }
  SetWindowIcon(window);
  SDL_Renderer* renderer =
      SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer) {
    std::fprintf(stderr, "snackbox: no renderer (%s)\n", SDL_GetError());
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 1;
  }

  int exitCode = 0;
  {
    DesktopParts parts(o);
    RegisterGameTypes();
    World world(WireServices(parts));
    parts.gate.Attach(&world);
    struct GateDetach {
      ParentalGate& gate;
      ~GateDetach() { gate.Attach(nullptr); }
    } gateDetach{parts.gate};
    world.SetAssetRoot(FindAssetRoot(o.assets));
    std::string first = o.scene;
    if (first.empty() && world.catalogue().count() > 0) first = world.catalogue().At(0)->name;
    if (first.empty() || !world.LoadSceneNow(first)) {
      std::fprintf(stderr, "snackbox: the scene \"%s\" did not load\n", first.c_str());
      exitCode = 1;
    } else {
      ArtCache art(renderer, FontFiles::Find(), &parts.log);
      SceneRenderer scene(renderer, art);
      SdlScreen screen(renderer, scene, [renderer] {
        int ow = 0, oh = 0;
        SDL_GetRendererOutputSize(renderer, &ow, &oh);
        return View::Letterbox(ow, oh);
      });
      world.services.screen = &screen;
      struct ScreenDetach {
        World& w;
        ~ScreenDetach() { w.services.screen = nullptr; }
      } screenDetach{world};
      InputRouter router;
      bool fullscreen = false;
      int frames = 0;
      auto last = std::chrono::steady_clock::now();
      for (bool running = true; running;) {
        int ow = 0, oh = 0;
        SDL_GetRendererOutputSize(renderer, &ow, &oh);
        int ww = 0, wh = 0;
        SDL_GetWindowSize(window, &ww, &wh);
        View view = View::Letterbox(ow, oh);
        // Events arrive in window coordinates; on high-density screens those differ from pixels.
        View eventView = View::Letterbox(ww, wh);
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
          switch (router.Route(e, world.input, eventView, parts.ads.get())) {
            case WindowAction::Quit:
              running = false;
              break;
            case WindowAction::ToggleFullscreen:
              fullscreen = !fullscreen;
              SDL_SetWindowFullscreen(window, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
              break;
            case WindowAction::None:
              break;
          }
        }
        auto now = std::chrono::steady_clock::now();
        float dt = std::chrono::duration<float>(now - last).count();
        last = now;
        dt = std::min(std::max(dt, 0.0f),
                      0.1f);  // a stall (window drag) must not fast-forward the game
        world.Step(dt);
        if (parts.audio.ok()) parts.audio.Pump();
        if (parts.ads) parts.ads->Update(dt);
        scene.Draw(world, view, parts.ads.get());
        SDL_RenderPresent(renderer);
        if (parts.app.quitRequested()) running = false;
        if (o.quitAfterFrames > 0 && ++frames >= o.quitAfterFrames) running = false;
        // Keep to the target frame rate when the display does not pace us.
        int fps = world.time.targetFrameRate > 0 ? world.time.targetFrameRate : 60;
        auto spent = std::chrono::steady_clock::now() - now;
        auto budget = std::chrono::duration<double>(1.0 / fps);
        if (spent < budget)
          SDL_Delay(static_cast<Uint32>(
              std::chrono::duration<double, std::milli>(budget - spent).count()));
      }
    }
  }
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  TTF_Quit();
  SDL_Quit();
  return exitCode;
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
  if (opts->validate) return sb::RunValidate(*opts);
  if (opts->headless) return sb::RunHeadless(*opts);
  return sb::RunWindow(*opts);
}
