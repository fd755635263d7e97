// The window program's frames through a play-through, vsync off: splash -> menu -> level
// selection -> gameplay -> menu -> each mini-game, then every level of the gameplay scene in
// turn, twice. Each frame is a
// world step at the game's fixed step, a draw and a present; the longest frame of each scene
// change is set against the 16.7 ms of a 60 fps frame. Sound goes to the desktop audio service
// (run with SDL_AUDIODRIVER=dummy), so the memory figure holds the sound bank too.
#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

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
  double parts[3] = {0, 0, 0};  // the longest frame's step, draw and present
  std::vector<double> frames;   // every frame since the last Steady
  // The median frame since the last call: the scene's own steady frame.
  double Steady() {
    std::vector<double> f = std::move(frames);
    frames.clear();
    if (f.empty()) return 0;
    std::nth_element(f.begin(), f.begin() + long(f.size() / 2), f.end());
    return f[f.size() / 2];
  }
  void Frame() {
    double t0 = bench::NowMs();
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
    }
    game.Frames(1);
    audio.Pump();
    double t1 = bench::NowMs();
    int ow = 0, oh = 0;
    SDL_GetRendererOutputSize(renderer, &ow, &oh);
    scene.Draw(game.w(), sb::View::Letterbox(ow, oh));
    double t2 = bench::NowMs();
    SDL_RenderPresent(renderer);
    double t3 = bench::NowMs();
    frames.push_back(t3 - t0);
    if (t3 - t0 > longest) {
      longest = t3 - t0;
      parts[0] = t1 - t0;
      parts[1] = t2 - t1;
      parts[2] = t3 - t2;
    }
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
  bool rssOnly = false, smoke = false;
  for (int i = 1; i < argc; ++i) {
    rssOnly = rssOnly || std::strcmp(argv[i], "--rss") == 0;
    smoke = smoke || std::strcmp(argv[i], "--smoke") == 0;  // three changes, two levels
  }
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
    game.world->loadSliceMs = sb::World::kWindowLoadSliceMs;  // as the window program does
    game.world->loadUnitsPerFrame = sb::World::kWindowLoadUnits;
    auto& settings = game.svc.settings;
    settings.SetInt("Privacy", 1);
    settings.SetInt("FirstPlay", 1);
    for (int i = 1; i <= 9; ++i) settings.SetInt("levels_0_" + std::to_string(i), 1);

    sb::ArtCache art(win.renderer, sb::FontFiles::Find(), &game.svc.log);
    sb::SceneRenderer scene(win.renderer, art);
    Run run{game, audio, scene, win.renderer};
    game.w().preparePictures = [&](const auto& roots) {  // as the window program does
      int ow = 0, oh = 0;
      SDL_GetRendererOutputSize(win.renderer, &ow, &oh);
      return scene.PrepareFor(game.w(), roots, sb::View::Letterbox(ow, oh),
                              sb::SceneRenderer::kPrepareMsPerFrame);
    };
    auto sceneIs = [&](const char* name) { return game.w().activeSceneName() == name; };

    // Each change is reached the way a finger reaches it and timed from the press (or the
    // splash's own timer) until the next scene has run a while: its first visit, every frame.
    struct Change {
      const char* what;
      double longest, step, draw, present, steady;
    };
    std::vector<Change> changes;
    bool ok = true;
    auto until = [&](const char* scene, float seconds) {
      for (int i = 0; i < static_cast<int>(seconds * 60) && !sceneIs(scene); ++i) run.Frame();
      run.Seconds(1.0f);  // the new scene's first second: its pictures are made here
      if (!sceneIs(scene)) {
        std::fprintf(stderr, "the play-through did not reach %s (at %s)\n", scene,
                     game.w().activeSceneName().c_str());
        ok = false;
      }
    };
    auto change = [&](const char* what, const char* tapPath, const char* scene, float seconds) {
      if (!ok) return;
      run.Take();
      if (tapPath && !run.Tap(tapPath)) {
        std::fprintf(stderr, "nothing to press at %s in %s\n", tapPath,
                     game.w().activeSceneName().c_str());
        ok = false;
        return;
      }
      until(scene, seconds);
      double step = run.parts[0], draw = run.parts[1], present = run.parts[2];
      double longest = run.Take();
      run.Steady();
      run.Seconds(1.5f);  // the buttons pop in before the next press
      changes.push_back({what, longest, step, draw, present, run.Steady()});
    };

    double t0 = bench::NowMs();
    game.Load("01Splash");
    run.Frame();
    double firstSplash = bench::NowMs() - t0;
    change("splash -> menu", nullptr, "02MainMenu", 6);
    change("menu -> level selection", "Canvas/LevelsButton", "03LevelSelection", 9);
    change("level selection -> gameplay", "Canvas/Map/LevelGrid/Level1", "04Gameplay", 9);
    if (!smoke) {
      // The story card's go, the pause button, then the pause dialog's menu button.
      ok = run.Tap("PopUpCanvas/Story/Panel/Go") && run.Tap("GameCanvas/HUD/PauseButton");
      run.Seconds(0.6f);
      change("gameplay -> menu", "PopUpCanvas/Dialogs/PauseDialog/Panel/Buttons/Menu", "02MainMenu",
             9);
      const char* games[][3] = {{"CatchButton", "07ObjectsCatching", "menu -> catch"},
                                {"CollectButton", "06CollectItems", "menu -> hunt"},
                                {"PuzzleButton", "05Puzzle", "menu -> jigsaw"}};
      for (auto& g : games) {
        if (!ok) break;
        if (!sceneIs("02MainMenu")) {
          game.w().LoadScene("02MainMenu");
          until("02MainMenu", 1);
          run.Seconds(1.5f);
        }
        run.Tap("Canvas/MinigamesButton");
        run.Seconds(1);
        change(g[2], (std::string("Canvas/MinigamesButton/") + g[0]).c_str(), g[1], 9);
      }
    }
    // The album opens straight from the menu, without the loading panel.
    if (!smoke && ok) {
      if (!sceneIs("02MainMenu")) {
        game.w().LoadScene("02MainMenu");
        until("02MainMenu", 1);
        run.Seconds(1.5f);
      }
      change("menu -> album (no panel)", "Canvas/AlbumButton", "09StickerAlbum", 3);
    }
    // Every level, twice: the second round must not grow the memory.
    double levelLoad = 0, rssFirst = 0;
    int levels = 0;
    if (ok)
      if (sb::gameManager* gm = sb::gameManager::instance.Get())
        levels = static_cast<int>(gm->AllLevelsData.size());
    if (ok && !sceneIs("04Gameplay")) {
      game.w().LoadScene("04Gameplay");
      until("04Gameplay", 1);
    }
    if (ok)
      if (sb::gameManager* gm = sb::gameManager::instance.Get())
        levels = static_cast<int>(gm->AllLevelsData.size());
    if (ok && levels == 0) {
      std::fprintf(stderr, "the gameplay scene lists no levels\n");
      ok = false;
    }
    if (smoke) levels = std::min(levels, 2);
    for (int round = 0; ok && round < 2; ++round) {
      for (int level = 1; level <= levels; ++level) {
        settings.SetInt("Level_Number", level);
        game.w().LoadScene("04Gameplay");
        run.Seconds(smoke ? 0.2f : 1.5f);
        levelLoad = std::max(levelLoad, run.Take());
      }
      if (round == 0) rssFirst = bench::PeakRssMb();
    }
    if (!ok) exitCode = 1;
    double rss = bench::PeakRssMb();
    if (rssOnly) {
      std::printf("%.2f %.2f\n", rss, rssFirst);
    } else {
      std::printf("first frame of the splash: %.2f ms\n", firstSplash);
      std::printf("longest frame of the gameplay scene reloaded at once for each level: %.2f ms\n",
                  levelLoad);
      std::printf("peak memory after one round of every level %.1f MB, after two %.1f MB\n",
                  rssFirst, rss);
      for (auto& c : changes)
        std::printf(
            "%s: longest frame %.1f ms = step %.1f + draw %.1f + present %.1f; the new scene's "
            "steady frame %.1f ms\n",
            c.what, c.longest, c.step, c.draw, c.present, c.steady);
      for (auto& c : changes) {
        std::string what = std::string("longest frame, ") + c.what;
        bench::Row(what.c_str(), c.longest, "ms", 16.7, "a 60 fps frame", 16.7, false);
      }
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
