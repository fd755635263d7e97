// One headless frame of the level map while a finger pans it: the camera, the UI layer that
// follows it, the buildings' hit tests and every decoration's tween, for the whole park.
#include <benchmark/benchmark.h>

#include "game/GameTypes.h"
#include "platform/headless/HeadlessGame.h"
#include "platform/scene/World.h"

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

}  // namespace
