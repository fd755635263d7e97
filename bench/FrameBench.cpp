// One headless frame of 500 objects, each with a looping tween, a timed sequence and a collider,
// measured beside a copy of one 1080x1920 RGBA canvas (8,294,400 bytes).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

#include "platform/examples/ExampleComponents.h"
#include "platform/headless/HeadlessServices.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/Sprite.h"
#include "platform/scene/World.h"

// Counts heap allocations, to show that a steady frame makes none. (g++ cannot see that the
// replaced new and delete below are a matching pair.)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
static size_t g_allocations = 0;
void* operator new(size_t n) {
  ++g_allocations;
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, size_t) noexcept {
  std::free(p);
}

namespace {

class Ticker : public sb::Component {
 public:
  int ticks = 0;
  void Start() override { StartCoroutine(Tick()); }
  sb::Sequence Tick() {
    for (;;) {
      co_await sb::WaitSeconds{0.1f};
      ++ticks;
    }
  }
};

void BM_Frame500(benchmark::State& state) {
  sb::HeadlessServices svc;
  sb::World w(svc.services());
  for (int i = 0; i < 500; ++i) {
    sb::GameObject& o = w.CreateObject("o" + std::to_string(i));
    o.SetPosition({static_cast<float>(i % 25) - 12.0f, static_cast<float>(i / 25) - 10.0f, 0});
    o.AddComponent<sb::SpriteRenderer>().sprite = "🍩";
    o.AddComponent<sb::BoxCollider2D>().size = {0.8f, 0.8f};
    o.AddComponent<Ticker>();
    sb::DOScale(o, 1.2f, 0.5f).SetLoops(-1, sb::LoopType::Yoyo);
  }
  for (int i = 0; i < 10; ++i) w.Step(1.0f / 60);
  size_t before = g_allocations;
  int64_t frames = 0;
  for (auto _ : state) {
    w.Step(1.0f / 60);
    ++frames;
    benchmark::ClobberMemory();
  }
  state.counters["allocs_per_frame"] =
      static_cast<double>(g_allocations - before) / static_cast<double>(frames ? frames : 1);
}
BENCHMARK(BM_Frame500)->Unit(benchmark::kMicrosecond);

void BM_CanvasCopy(benchmark::State& state) {
  std::vector<uint8_t> a(8294400, 1), b(8294400, 0);
  for (auto _ : state) {
    std::memcpy(b.data(), a.data(), a.size());
    benchmark::DoNotOptimize(b.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_CanvasCopy)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
