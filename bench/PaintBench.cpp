// The painting canvas at full screen size (1080x1920 RGBA, 8,294,400 bytes), each figure as a
// ratio to a reference run in the same iterations: the reference and the measured work take
// turns, and the counter `ratio` is the median of one over the median of the other.
//   stroke: 1,000 round stamps of radius 24 with connecting lines and a measure every 30th stamp,
//           against one memcpy of the canvas
//   scan:   the full count of transparent pixels, against memchr over the same bytes
//   upload: one frame's upload of what a stroke changed (SDL, software renderer), against memcpy
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <functional>
#include <vector>

#include "game/GameTypes.h"
#include "paint/PelmarMasking.h"
#include "paint/terynaam.h"
#include "platform/headless/HeadlessServices.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/Mesh.h"
#include "platform/scene/World.h"
#if defined(SNACKBOX_BENCH_SDL)
#include "platform/sdl/ArtCache.h"
#include "platform/sdl/Offscreen.h"
#endif

namespace {

using Clock = std::chrono::steady_clock;

double Seconds(const std::function<void()>& f) {
  auto t0 = Clock::now();
  f();
  return std::chrono::duration<double>(Clock::now() - t0).count();
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

// Runs reference and work in turns; the benchmark's own time is the work's.
void Compare(benchmark::State& state, const std::function<void()>& reference,
             const std::function<void()>& work, const std::function<void()>& reset = {}) {
  std::vector<double> ref, got;
  for (auto _ : state) {
    state.PauseTiming();
    if (reset) reset();
    ref.push_back(Seconds(reference));
    state.ResumeTiming();
    got.push_back(Seconds(work));
  }
  state.counters["ratio"] = Median(got) / std::max(1e-12, Median(ref));
  state.counters["ref_us"] = Median(ref) * 1e6;
  state.counters["work_us"] = Median(got) * 1e6;
}

struct FullCanvas {
  sb::HeadlessServices svc;
  sb::World w{svc.services()};
  sb::PelmarMasking* canvas = nullptr;
  FullCanvas() {
    sb::RegisterGameTypes();
    sb::GameObject& o = w.CreateObject("Canvas");
    o.SetActive(false);
    o.AddComponent<sb::MeshFilter>().size = {11.25f, 20};
    o.AddComponent<sb::MeshRenderer>();
    o.AddComponent<sb::MeshCollider>().size = {11.25f, 20};
    canvas = &o.AddComponent<sb::PelmarMasking>();
    canvas->overrideResolution = true;
    canvas->overrideWidth = 1080;
    canvas->overrideHeight = 1920;
    canvas->IsRemove = true;
    canvas->Complete = 1000;  // measures, never completes
    o.AddComponent<sb::terynaam>();
    o.SetActive(true);
  }
  // One stroke the way the pointer path paints it: a stamp at each frame's position, joined to
  // the previous one, zig-zagging across the canvas until 1,000 stamps have gone down.
  void Stroke() {
    const uint64_t start = canvas->stamps();
    int x = 30, y = 30, dx = 37, oldX = x, oldY = y;
    while (canvas->stamps() - start < 1000) {
      canvas->DrawCircle(x, y);
      canvas->DrawLine(oldX, oldY, x, y);
      oldX = x;
      oldY = y;
      x += dx;
      if (x < 30 || x > 1050) {
        dx = -dx;
        x += dx;
        y += 40;
      }
    }
  }
};

std::vector<uint8_t> g_src(8294400, 1), g_dst(8294400, 0);
void Memcpy() {
  std::memcpy(g_dst.data(), g_src.data(), g_src.size());
  benchmark::DoNotOptimize(g_dst.data());
  benchmark::ClobberMemory();
}

void BM_Stroke1000Stamps(benchmark::State& state) {
  FullCanvas c;
  Compare(state, Memcpy, [&] { c.Stroke(); });
}
BENCHMARK(BM_Stroke1000Stamps)->Unit(benchmark::kMicrosecond)->Iterations(60);

void BM_FullCoverageScan(benchmark::State& state) {
  FullCanvas c;
  int64_t n = 0;
  Compare(
      state,
      [&] {
        benchmark::DoNotOptimize(std::memchr(c.canvas->pixels.data(), 2, c.canvas->pixels.size()));
      },
      [&] { benchmark::DoNotOptimize(n += c.canvas->CountTransparentByScan()); });
}
BENCHMARK(BM_FullCoverageScan)->Unit(benchmark::kMicrosecond)->Iterations(200);

#if defined(SNACKBOX_BENCH_SDL)
// One frame of a stroke: a segment of a finger's drag, then the upload the canvas does at the end
// of the frame and the renderer's take of it.
void Upload(benchmark::State& state, bool rowsOnly) {
  FullCanvas c;
  sb::OffscreenRenderer off(&c.svc.log);
  sb::ArtCache& art = *off.art();
  auto& tex = c.canvas->drawingTexture;
  art.Pixels(tex);  // the texture exists on the renderer before the frames begin
  int y = 100;
  Compare(
      state, Memcpy,
      [&] {
        if (!rowsOnly) tex->Apply();  // as if the whole canvas had to go
        c.canvas->UpdateTexture();
        art.Pixels(tex);
      },
      [&] {
        y = y > 1800 ? 100 : y + 48;
        c.canvas->DrawLine(100, y, 160, y + 20);  // one frame's worth of stroke
      });
}
void BM_UploadStrokeRows(benchmark::State& state) {
  Upload(state, true);
}
void BM_UploadWholeCanvas(benchmark::State& state) {
  Upload(state, false);
}
BENCHMARK(BM_UploadStrokeRows)->Unit(benchmark::kMicrosecond)->Iterations(300);
BENCHMARK(BM_UploadWholeCanvas)->Unit(benchmark::kMicrosecond)->Iterations(300);
#endif

}  // namespace
