#include "app/WindowRun.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>

#include "app/AppSupport.h"
#include "game/GameTypes.h"
#include "platform/scene/SceneCatalogue.h"
#include "platform/scene/World.h"
#include "platform/sdl/AdPlaceholder.h"
#include "platform/sdl/ArtCache.h"
#include "platform/sdl/ClipCache.h"
#include "platform/sdl/MainLoop.h"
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

std::string DefaultSettingsFile() {
  std::string file = "snackbox-settings.json";
  if (char* pref = SDL_GetPrefPath("Snackbox", "snackbox")) {
    file = std::string(pref) + "settings.json";
    SDL_free(pref);
  }
  return file;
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

// The display: SDL, its window and renderer, closed last.
struct Display {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  bool sdl = false;
  ~Display() {
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
    if (sdl) {
      TTF_Quit();
      SDL_Quit();
    }
  }
  bool Open() {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
      std::fprintf(stderr,
                   "snackbox: no display (%s).\nRun it headless instead: snackbox --headless "
                   "--script FILE\n",
                   SDL_GetError());
      return false;
    }
    sdl = true;
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS,
                "1");  // kept, but ignored by the router (no double taps)
    TTF_Init();
    window = SDL_CreateWindow("Snackbox", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540, 960,
                              SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
      std::fprintf(stderr, "snackbox: cannot open a window (%s)\n", SDL_GetError());
      return false;
    }
    SetWindowIcon(window);
    renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) {
      std::fprintf(stderr, "snackbox: no renderer (%s)\n", SDL_GetError());
      return false;
    }
    return true;
  }
};

// The start-up benchmark asks when the first frame was shown, on the monotonic clock it reads too.
void MarkFirstFrame() {
  if (!std::getenv("SNACKBOX_FIRST_FRAME_MARK")) return;
  using namespace std::chrono;
  std::fprintf(stderr, "first frame %.3f\n",
               duration<double, std::milli>(steady_clock::now().time_since_epoch()).count());
}

}  // namespace

// Everything the window provides to the game, in the order it is made; members go in reverse:
// what draws the world before the world, the world before its services, the display last.
struct WindowRun::Parts {
  Parts(const Options& o, std::unique_ptr<Display> d)
      : options(o),
        display(std::move(d)),
        log(o.verbose),
        settings(o.settingsFile.empty() ? DefaultSettingsFile() : o.settingsFile, &log),
        random(static_cast<uint32_t>(std::time(nullptr))),
        audio(&log, ClipCache::DefaultFolder()),
        haptics(&log),
        app(&log) {
    if (WindowRunsAdPlaceholder(o)) ads = std::make_unique<AdPlaceholder>(&log);
    app.packageId = CurrentAppConfig().packageId;
  }
  ~Parts() {
    ShowWorldToPage(nullptr);
    if (world) world->services.screen = nullptr;
    gate.Attach(nullptr);
  }

  // The one place that decides which service the game talks to.
  Services Wire() {
    Services s;
    s.settings = &settings;
    s.log = &log;
    s.random = &random;
    s.audio = audio.ok() ? &audio : nullptr;
    s.haptics = &haptics;
    s.ads = ads.get();
    s.app = &gate;
    return s;
  }

  Options options;
  std::unique_ptr<Display> display;  // first made, last closed
  ConsoleLog log;
  FileSettings settings;
  Mt19937Random random;
  SdlAudio audio;
  SdlHaptics haptics;
  SdlApp app;
  ParentalGate gate{app};  // every address out of the game waits for a grown-up
  std::unique_ptr<AdPlaceholder> ads;
  std::unique_ptr<World> world;
  std::unique_ptr<ArtCache> art;
  std::unique_ptr<SceneRenderer> scene;
  std::unique_ptr<SdlScreen> screen;
  InputRouter router;
  bool fullscreen = false;
  bool firstShown = false;
  int frames = 0;
  std::chrono::steady_clock::time_point last = std::chrono::steady_clock::now();
};

WindowRun::WindowRun() = default;
WindowRun::~WindowRun() = default;

std::unique_ptr<WindowRun> WindowRun::Open(const Options& o) {
  // The display must be up before the services that use SDL (audio, the settings folder).
  auto display = std::make_unique<Display>();
  if (!display->Open()) return nullptr;
  std::unique_ptr<WindowRun> run(new WindowRun());
  run->p_ = std::make_unique<Parts>(o, std::move(display));
  Parts& p = *run->p_;
  RegisterGameTypes();
  p.world = std::make_unique<World>(p.Wire());
  p.gate.Attach(p.world.get());
  p.world->SetAssetRoot(FindAssetRoot(o.assets));
  // A scene change builds the next scene a few milliseconds a frame, so that the frame with the
  // loading panel moving still fits in a 60 fps frame with its draw and present.
  p.world->loadSliceMs = World::kWindowLoadSliceMs;
  p.world->loadUnitsPerFrame = World::kWindowLoadUnits;
  std::string first = o.scene;
  if (first.empty() && p.world->catalogue().count() > 0) first = p.world->catalogue().At(0)->name;
  if (first.empty() || !p.world->LoadSceneNow(first)) {
    std::fprintf(stderr, "snackbox: the scene \"%s\" did not load\n", first.c_str());
    return nullptr;
  }
  SDL_Renderer* renderer = p.display->renderer;
  p.art = std::make_unique<ArtCache>(renderer, FontFiles::Find(), &p.log);
  p.scene = std::make_unique<SceneRenderer>(renderer, *p.art);
  p.screen = std::make_unique<SdlScreen>(renderer, *p.scene, [renderer] {
    int ow = 0, oh = 0;
    SDL_GetRendererOutputSize(renderer, &ow, &oh);
    return View::Letterbox(ow, oh);
  });
  p.world->services.screen = p.screen.get();
  p.world->preparePictures = [&p, renderer](const auto& roots) {
    int ow = 0, oh = 0;
    SDL_GetRendererOutputSize(renderer, &ow, &oh);
    return p.scene->PrepareFor(*p.world, roots, View::Letterbox(ow, oh),
                               SceneRenderer::kPrepareMsPerFrame);
  };
  ShowWorldToPage(p.world.get());
  p.last = std::chrono::steady_clock::now();
  return run;
}

bool WindowRun::Frame() {
  Parts& p = *p_;
  SDL_Renderer* renderer = p.display->renderer;
  SDL_Window* window = p.display->window;
  bool running = true;
  int ow = 0, oh = 0;
  SDL_GetRendererOutputSize(renderer, &ow, &oh);
  int ww = 0, wh = 0;
  SDL_GetWindowSize(window, &ww, &wh);
  View view = View::Letterbox(ow, oh);
  // Events arrive in window coordinates; on high-density screens those differ from pixels.
  View eventView = View::Letterbox(ww, wh);
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (p.router.Route(e, p.world->input, eventView, p.ads.get())) {
      case WindowAction::Quit:
        running = false;
        break;
      case WindowAction::ToggleFullscreen:
        p.fullscreen = !p.fullscreen;
        SDL_SetWindowFullscreen(window, p.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
        break;
      case WindowAction::None:
        break;
    }
  }
  auto now = std::chrono::steady_clock::now();
  float dt = std::chrono::duration<float>(now - p.last).count();
  p.last = now;
  dt = std::min(std::max(dt, 0.0f), 0.1f);  // a stall (window drag) must not fast-forward the game
  auto stepStart = std::chrono::steady_clock::now();
  p.world->Step(dt);
  MeasuredFrameTimes().stepMs +=
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - stepStart)
          .count();
  if (p.audio.ok()) p.audio.Pump();
  if (p.ads) p.ads->Update(dt);
  p.scene->Draw(*p.world, view, p.ads.get());
  SDL_RenderPresent(renderer);
  if (!p.firstShown) MarkFirstFrame();
  p.firstShown = true;
  if (p.app.quitRequested()) running = false;
  if (p.options.quitAfterFrames > 0 && ++p.frames >= p.options.quitAfterFrames) running = false;
  return running;
}

int WindowRun::targetFps() const {
  int fps = p_->world->time.targetFrameRate;
  return fps > 0 ? fps : 60;
}

int RunWindow(const Options& o) {
  std::shared_ptr<WindowRun> run = WindowRun::Open(o);
  if (!run) return 1;
  MainLoop loop;
  loop.frame = [run] { return run->Frame(); };
  loop.targetFps = [run] { return run->targetFps(); };
  RunMainLoop(std::move(loop));
  return 0;
}

}  // namespace sb
