// The window program's frames through a play-through, vsync off: splash -> menu -> level
// selection -> gameplay, then every level of the gameplay scene in turn, twice. Each frame is a
// world step at the game's fixed step, a draw and a present; the longest frame of each scene
// change is set against the 16.7 ms of a 60 fps frame. Sound goes to the desktop audio service
// (run with SDL_AUDIODRIVER=dummy), so the memory figure holds the sound bank too.
#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <cstring>
#include <string>

#include "BenchUtil.h"
#include "core/gameManager.h"
#include "game/GameTypes.h"
#include "platform/headless/HeadlessGame.h"
#include "platform/sdl/ArtCache.h"
#include "platform/sdl/SceneRenderer.h"
#include "platform/sdl/SdlAudio.h"

namespace {

struct Window {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
};

struct Run {
  sb::HeadlessGame& game;
  sb::SdlAudio& audio;
  sb::SceneRenderer& scene;
  SDL_Renderer* renderer;
  double longest = 0;
  void Frame() {
    double t0 = bench::NowMs();
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
    }
    game.Frames(1);
    audio.Pump();
    int ow = 0, oh = 0;
    SDL_GetRendererOutputSize(renderer, &ow, &oh);
    scene.Draw(game.w(), sb::View::Letterbox(ow, oh));
    SDL_RenderPresent(renderer);
    longest = std::max(longest, bench::NowMs() - t0);
  }
  void Seconds(float s) {
    for (int i = 0; i < static_cast<int>(s * 60); ++i) Frame();
  }
  // Press and release on an object, one frame each, as a finger would.
  bool Tap(const std::string& path) {
    sb::GameObject* o = game.Find(path);
    if (!o) return false;
    sb::Vec2 p = game.ScreenPointOf(*o);
    game.w().input.PointerDown(p);
    Frame();
    game.w().input.PointerUp(p);
    Frame();
    return true;
  }
  double Take() {
    double l = longest;
    longest = 0;
    return l;
  }
};

}  // namespace

int main(int argc, char** argv) {
  bool rssOnly = argc > 1 && std::strcmp(argv[1], "--rss") == 0;
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
    std::fprintf(stderr, "no display: %s\n", SDL_GetError());
    return 1;
  }
  TTF_Init();
  Window win;
  win.window = SDL_CreateWindow("Snackbox", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540,
                                960, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  win.renderer = SDL_CreateRenderer(win.window, -1, SDL_RENDERER_ACCELERATED);
  if (!win.renderer) win.renderer = SDL_CreateRenderer(win.window, -1, SDL_RENDERER_SOFTWARE);
  if (!win.renderer) return 1;
  sb::RegisterGameTypes();
  int exitCode = 0;
  {
    sb::HeadlessGame game;
    sb::SdlAudio audio(&game.svc.log);
    sb::Services s = game.svc.services();
    s.audio = audio.ok() ? &audio : nullptr;
    game.world = std::make_unique<sb::World>(s);
    game.world->SetAssetRoot(sb::HeadlessGame::DefaultAssetRoot());
    auto& settings = game.svc.settings;
    settings.SetInt("Privacy", 1);
    settings.SetInt("FirstPlay", 1);
    for (int i = 1; i <= 9; ++i) settings.SetInt("levels_0_" + std::to_string(i), 1);

    sb::ArtCache art(win.renderer, sb::FontFiles::Find(), &game.svc.log);
    sb::SceneRenderer scene(win.renderer, art);
    Run run{game, audio, scene, win.renderer};
    auto sceneIs = [&](const char* name) { return game.w().activeSceneName() == name; };

    double t0 = bench::NowMs();
    game.Load("01Splash");
    run.Frame();
    double firstSplash = bench::NowMs() - t0;
    run.Take();
    run.Seconds(4.5);
    double toMenu = run.Take();
    bool ok = sceneIs("02MainMenu");
    ok = ok && run.Tap("Canvas/LevelsButton");
    run.Seconds(5.6);
    double toLevels = run.Take();
    ok = ok && sceneIs("03LevelSelection");
    ok = ok && run.Tap("Canvas/LevelGrid/Level1");
    run.Seconds(5.4);
    double toGameplay = run.Take();
    ok = ok && sceneIs("04Gameplay");
    run.Seconds(3);
    double inGameplay = run.Take();
    if (!ok) {
      std::fprintf(stderr, "the play-through did not reach the gameplay scene (at %s)\n",
                   game.w().activeSceneName().c_str());
      exitCode = 1;
    }
    // Every level, twice: the second round must not grow the memory.
    double levelLoad = 0, rssFirst = 0;
    int levels = 0;
    if (sb::gameManager* gm = sb::gameManager::instance.Get())
      levels = static_cast<int>(gm->AllLevelsData.size());
    if (levels == 0) {
      std::fprintf(stderr, "the gameplay scene lists no levels\n");
      exitCode = 1;
    }
    for (int round = 0; round < 2; ++round) {
      for (int level = 1; level <= levels; ++level) {
        settings.SetInt("Level_Number", level);
        game.w().LoadScene("04Gameplay");
        run.Seconds(1.5);
        levelLoad = std::max(levelLoad, run.Take());
      }
      if (round == 0) rssFirst = bench::PeakRssMb();
    }
    double rss = bench::PeakRssMb();
    if (rssOnly) {
      std::printf("%.2f %.2f\n", rss, rssFirst);
    } else {
      std::printf("first frame of the splash: %.2f ms\n", firstSplash);
      std::printf("gameplay frames after the change: longest %.2f ms\n", inGameplay);
      std::printf("longest frame of the gameplay scene reloaded at once for each level: %.2f ms\n",
                  levelLoad);
      std::printf("peak memory after one round of every level %.1f MB, after two %.1f MB\n",
                  rssFirst, rss);
      bench::Row("longest frame, splash -> menu", toMenu, "ms", 16.7, "a 60 fps frame", 16.7,
                 false);
      bench::Row("longest frame, menu -> level selection", toLevels, "ms", 16.7, "a 60 fps frame",
                 16.7, false);
      bench::Row("longest frame, level selection -> gameplay", toGameplay, "ms", 16.7,
                 "a 60 fps frame", 16.7, false);
      std::printf("PEAK|%.2f|%.2f\n", rss, rssFirst);
    }
    // The world's audio sources say goodbye to the audio service, so the world goes first.
    game.world.reset();
  }
  SDL_DestroyRenderer(win.renderer);
  SDL_DestroyWindow(win.window);
  TTF_Quit();
  SDL_Quit();
  return exitCode;
}
