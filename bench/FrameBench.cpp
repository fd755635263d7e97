// One headless frame of 500 objects, each with a looping tween, a timed sequence and a collider,
// measured beside a copy of one 1080x1920 RGBA canvas (8,294,400 bytes); and what the idle hint
// and the voice add to a frame of the gameplay scene.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

#include "core/IdleHint.h"
#include "core/NextMove.h"
#include "game/GameTypes.h"
#include "platform/examples/ExampleComponents.h"
#include "platform/headless/HeadlessGame.h"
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

// The tutorial machine level with the idle hand tapping on the padlock (its voice has spoken):
// what the hint adds to each frame's step while it shows, including its look every quarter
// second for the scene's own hands.
sb::IdleHint* MachineLevelWithHand(sb::HeadlessGame& g) {
  sb::RegisterGameTypes();
  g.svc.settings.SetInt("FirstPlay", 1);
  g.svc.settings.SetInt("Sound", 1);
  g.svc.settings.SetInt("Level_Number", 2);
  if (!g.Load("04Gameplay")) return nullptr;
  g.Frames(10);
  g.TapObject("PopUpCanvas/Story/Panel/Go");
  g.Seconds(16);  // three hints' worth: the step's line has been read
  sb::GameObject* o = g.Find("GameCanvas/Hints");
  return o ? o->GetComponent<sb::IdleHint>() : nullptr;
}

void BM_IdleHintStepWhileShowing(benchmark::State& state) {
  sb::HeadlessGame g;
  sb::IdleHint* hint = MachineLevelWithHand(g);
  if (!hint || !hint->showing) {
    state.SkipWithError("no idle hand on the machine level");
    return;
  }
  // Steps at the frame's pace: the world's clock is not advanced, so the quarter-second look is
  // counted by the hint itself at 1/60 s a call, as in play.
  for (auto _ : state) {
    hint->Update();
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_IdleHintStepWhileShowing)->Unit(benchmark::kMicrosecond);

// The search the hand makes when it comes (after five quiet seconds; once a second while no
// move can be shown): every component's answer on the level, then the finger's reach for the
// first one. The reach is the engine's UI hit test, most of the cost.
void BM_IdleHintSearch(benchmark::State& state) {
  sb::HeadlessGame g;
  if (!MachineLevelWithHand(g)) {
    state.SkipWithError("no gameplay scene");
    return;
  }
  std::vector<sb::NextMove> moves;
  for (auto _ : state) {
    moves.clear();
    sb::CollectNextMoves(g.w(), moves);
    if (!moves.empty())
      if (const sb::GameObject* t = moves.front().target.Get())
        benchmark::DoNotOptimize(sb::FingerReaches(g.w(), *t, sb::FingerPoint(g.w(), *t)));
  }
}
BENCHMARK(BM_IdleHintSearch)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
