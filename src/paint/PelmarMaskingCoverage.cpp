// The canvas's coverage measure: every 30th stamp, (transparent - other) / all x 100, raised to
// the subscribers and compared with the threshold that ends the task. The brushes keep the count
// of transparent pixels up to date as they write, so a measure costs nothing like a full scan;
// the scan stays as the reference the count must always equal.
#include <algorithm>
#include <cstring>

#include "core/MachineHandOver.h"
#include "paint/PelmarMasking.h"
#include "platform/object/GameObject.h"
#include "platform/physics/Physics2D.h"
#include "platform/scene/World.h"

#if defined(__x86_64__)
#include <emmintrin.h>
#define SB_X86_SCAN 1
#endif

namespace sb {

namespace {

#if defined(SB_X86_SCAN)
// A match is 0xff, so an accumulator's bytes count down from zero: negate them, keep the alpha
// lanes and sum them into 64-bit lanes.
inline __m128i CountLanes128(__m128i acc, __m128i alphaLanes) {
  const __m128i zero = _mm_setzero_si128();
  return _mm_sad_epu8(_mm_and_si128(_mm_sub_epi8(zero, acc), alphaLanes), zero);
}

// Zero alphas among the whole pixels of [p, p + n): each vector compares with zero and the matches
// add up bytewise for up to 255 steps before the alpha lanes fold into the total. Four vectors a
// step keep the adds independent, so the scan runs near the memory's speed.
int64_t ZeroAlphasSse2(const uint8_t* p, size_t n, size_t& i) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i alphaLanes = _mm_set1_epi32(int(0xff000000u));
  int64_t zeros = 0;
  while (i + 64 <= n) {
    __m128i a0 = zero, a1 = zero, a2 = zero, a3 = zero;
    const size_t steps = std::min<size_t>(255, (n - i) / 64);
    for (size_t s = 0; s < steps; ++s, i += 64) {
      const auto* v = reinterpret_cast<const __m128i*>(p + i);
      a0 = _mm_add_epi8(a0, _mm_cmpeq_epi8(_mm_loadu_si128(v), zero));
      a1 = _mm_add_epi8(a1, _mm_cmpeq_epi8(_mm_loadu_si128(v + 1), zero));
      a2 = _mm_add_epi8(a2, _mm_cmpeq_epi8(_mm_loadu_si128(v + 2), zero));
      a3 = _mm_add_epi8(a3, _mm_cmpeq_epi8(_mm_loadu_si128(v + 3), zero));
    }
    const __m128i sums =
        _mm_add_epi64(_mm_add_epi64(CountLanes128(a0, alphaLanes), CountLanes128(a1, alphaLanes)),
                      _mm_add_epi64(CountLanes128(a2, alphaLanes), CountLanes128(a3, alphaLanes)));
    zeros += _mm_cvtsi128_si64(sums) + _mm_cvtsi128_si64(_mm_srli_si128(sums, 8));
  }
  return zeros;
}
#endif

}  // namespace

int64_t PelmarMasking::CountTransparentByScan() const {
  const uint8_t* p = pixels.data();
  const size_t n = pixels.size() & ~size_t(3);
  int64_t zeros = 0;
  size_t i = 0;
#if defined(SB_X86_SCAN)
  zeros += ZeroAlphasSse2(p, n, i);
#endif
  for (; i + 3 < n; i += 4) zeros += p[i + 3] == 0;
  return zeros;
}

void PelmarMasking::Recount() {
  transparent_ = CountTransparentByScan();
}

void PelmarMasking::CheckAlphaPrecentage() {
  if (--checkAlphaValue != 0) return;
  checkAlphaValue = 30;
  const int64_t all = int64_t(pixels.size() / 4);
  const int64_t sum = transparent_ - (all - transparent_);
  if (AreaPaintedEvent.HasSubscribers() && all > 0)
    AreaPaintedEvent.Raise(int(all), int(transparent_), float(transparent_) / float(all) * 100.0f,
                           lastHitPoint_);
  if (!OnPrecentageAlphaChange.HasSubscribers() || pixels.empty()) return;
  const float precentage = float(sum) / float(pixels.size()) * 100.0f * 4.0f;
  OnPrecentageAlphaChange.Raise(precentage);
  TotalPainted = precentage;
  if (completed) return;
  ILog& log = world().log();
  if (IsRemove ? precentage >= Complete - 1 : precentage <= Complete) {
    // Painting stops for good: no ray reaches the canvas any more.
    if (auto* mc = GetComponent<MeshCollider>()) mc->SetEnabled(false);
    if (IsRemove) {
      log.Info("removed");
      ClearImageWithAlphaZero();
    } else {
      log.Info("Completed");
      ClearImageWithImage();
    }
    enableTouch = false;
    completed = true;
    if (IsRemove)
      if (MachineHandOver* machine = world().context.Find<MachineHandOver>();
          machine && machine->clothOut && machine->clothOut(world()))
        log.Info("Masking Removed and Function Called");
  }
}

}  // namespace sb
