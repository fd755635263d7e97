// The jigsaw scene's first frame in the desktop renderer: sixteen pieces, each the whole picture
// clipped by its own outline, drawn into textures before anything shows. Reported beside one copy
// of a 1080x1920 RGBA canvas timed in the same run.
#include <benchmark/benchmark.h>

#if defined(SNACKBOX_BENCH_SDL)
#include <algorithm>
#include <chrono>
#include <cstring>
#include <memory>
#include <vector>

#include "game/GameTypes.h"
#include "platform/headless/HeadlessGame.h"
#include "platform/sdl/Offscreen.h"

namespace {

using Clock = std::chrono::steady_clock;

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

void BM_JigsawFirstFrame(benchmark::State& state) {
  sb::RegisterGameTypes();
  sb::HeadlessGame g;
  if (!g.Load("05Puzzle")) {
    state.SkipWithError("no jigsaw scene");
    return;
  }
  g.Seconds(3.1f);  // the board and the first set are in place
  std::vector<uint8_t> a(8294400, 1), b(8294400, 0);
  std::vector<double> copies, frames;
  std::unique_ptr<sb::OffscreenRenderer> off;
  for (auto _ : state) {
    state.PauseTiming();
    auto t0 = Clock::now();
    std::memcpy(b.data(), a.data(), a.size());
    benchmark::DoNotOptimize(b.data());
    copies.push_back(std::chrono::duration<double>(Clock::now() - t0).count());
    off = std::make_unique<sb::OffscreenRenderer>(&g.svc.log);  // every texture made afresh
    state.ResumeTiming();
    auto t1 = Clock::now();
    off->Render(g.w());
    frames.push_back(std::chrono::duration<double>(Clock::now() - t1).count());
  }
  const double copy = Median(copies);
  state.counters["canvas_copies"] = copy > 0 ? Median(frames) / copy : 0;
}
BENCHMARK(BM_JigsawFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
#endif
