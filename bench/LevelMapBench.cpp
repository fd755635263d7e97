// One headless frame of the level map while a finger pans it: the camera, the UI layer that
// follows it, the buildings' hit tests and every decoration's tween, for the whole park.
#include <benchmark/benchmark.h>

#include "game/GameTypes.h"
#include "platform/headless/HeadlessGame.h"
#include "platform/scene/World.h"
#if defined(SNACKBOX_BENCH_SDL)
#include "platform/sdl/Offscreen.h"
#endif

namespace {

void BM_LevelMapPanFrame(benchmark::State& state) {
  sb::RegisterGameTypes();
  sb::HeadlessGame g;
  if (!g.Load("03LevelSelection")) {
    state.SkipWithError("the level map did not load");
    return;
  }
  g.Frames(120);
  state.counters["objects"] = static_cast<double>(g.w().objectCount());
  float y = 300;
  float dir = 12;
  g.w().input.PointerDown({1060, y});
  for (auto _ : state) {
    y += dir;
    if (y > 1700 || y < 300) dir = -dir;
    g.w().input.PointerMove({1060, y});
    g.w().StepFixed();
    benchmark::ClobberMemory();
  }
  g.w().input.PointerUp({1060, y});
}
BENCHMARK(BM_LevelMapPanFrame)->Unit(benchmark::kMicrosecond);

#if defined(SNACKBOX_BENCH_SDL)
// The same panning frame drawn by SDL's software renderer, the path the window falls back to
// without a graphics driver: a frame has 16.7 ms at 60 frames a second.
void BM_PanFrameDrawn(benchmark::State& state, const char* scene, int width) {
  sb::RegisterGameTypes();
  sb::HeadlessGame g;
  if (!g.Load(scene)) {
    state.SkipWithError("the scene did not load");
    return;
  }
  sb::OffscreenRenderer off(&g.svc.log, width, width * 16 / 9);
  if (!off.ok()) {
    state.SkipWithError("no software renderer");
    return;
  }
  g.Frames(120);
  off.Render(g.w());  // every picture of the park made once before the frames begin
  float y = 300;
  float dir = 12;
  g.w().input.PointerDown({1060, y});
  for (auto _ : state) {
    y += dir;
    if (y > 1700 || y < 300) dir = -dir;
    g.w().input.PointerMove({1060, y});
    g.w().StepFixed();
    off.Render(g.w());
    benchmark::ClobberMemory();
  }
  g.w().input.PointerUp({1060, y});
}
// A scene under its loading panel, the frame of every scene change: the panel is opaque and fills
// the screen, so only the panel's own pictures need drawing.
void BM_LoadingFrameDrawn(benchmark::State& state, const char* scene, int width) {
  sb::RegisterGameTypes();
  sb::HeadlessGame g;
  if (!g.Load(scene)) {
    state.SkipWithError("the scene did not load");
    return;
  }
  sb::GameObject* loading = g.Find("Canvas/Loading");
  sb::OffscreenRenderer off(&g.svc.log, width, width * 16 / 9);
  if (!loading || !off.ok()) {
    state.SkipWithError("no loading panel or no software renderer");
    return;
  }
  g.Frames(120);
  loading->SetActive(true);
  g.Frames(1);
  off.Render(g.w());
  for (auto _ : state) {
    g.w().StepFixed();
    off.Render(g.w());
    benchmark::ClobberMemory();
  }
  state.counters["hidden"] = off.drawStats().hidden;
  state.counters["drawn"] = off.drawStats().drawn;
}
BENCHMARK_CAPTURE(BM_LoadingFrameDrawn, LevelMap540, "03LevelSelection", 540)
    ->Unit(benchmark::kMillisecond);

// The reference: a frame of a world with nothing in it, the clear and the present alone.
void BM_EmptyFrameDrawn(benchmark::State& state, int width) {
  sb::HeadlessGame g;
  sb::OffscreenRenderer off(&g.svc.log, width, width * 16 / 9);
  if (!off.ok()) {
    state.SkipWithError("no software renderer");
    return;
  }
  for (auto _ : state) {
    g.w().StepFixed();
    off.Render(g.w());
    benchmark::ClobberMemory();
  }
}
BENCHMARK_CAPTURE(BM_EmptyFrameDrawn, Empty540, 540)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_EmptyFrameDrawn, Empty1080, 1080)->Unit(benchmark::kMillisecond);

// At the window's opening size and at the full design size; the main menu and a level (the
// jigsaw machine, with the most pictures) beside them.
BENCHMARK_CAPTURE(BM_PanFrameDrawn, LevelMap540, "03LevelSelection", 540)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PanFrameDrawn, LevelMap1080, "03LevelSelection", 1080)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PanFrameDrawn, MainMenu540, "02MainMenu", 540)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PanFrameDrawn, Gameplay540, "04Gameplay", 540)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PanFrameDrawn, Jigsaw540, "05Puzzle", 540)->Unit(benchmark::kMillisecond);
#endif

}  // namespace
