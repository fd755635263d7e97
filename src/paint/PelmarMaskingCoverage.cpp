// The canvas's coverage measure: every 30th stamp, (transparent - other) / all x 100, raised to
// the subscribers and compared with the threshold that ends the task. The brushes keep the count
// of transparent pixels up to date as they write, so a measure costs nothing like a full scan;
// the scan stays as the reference the count must always equal.
#include <algorithm>
#include <cstring>

#include "levels/machine/MachineCleaning.h"
#include "paint/PelmarMasking.h"
#include "platform/object/GameObject.h"
#include "platform/physics/Physics2D.h"
#include "platform/scene/World.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace sb {

int64_t PelmarMasking::CountTransparentByScan() const {
  const uint8_t* p = pixels.data();
  const size_t n = pixels.size() & ~size_t(3);
  int64_t zeros = 0;
  size_t i = 0;
#if defined(__SSE2__)
  // Sixteen bytes (four pixels) a step: compare with zero, keep the alpha lanes, and add the
  // 0/1 results bytewise for up to 255 steps before folding them into the total.
  const __m128i zero = _mm_setzero_si128();
  const __m128i alphaOnes = _mm_set1_epi32(int(0x01000000));
  while (i + 16 <= n) {
    __m128i acc = zero;
    size_t steps = std::min<size_t>(255, (n - i) / 16);
    for (size_t s = 0; s < steps; ++s, i += 16) {
      __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
      acc = _mm_add_epi8(acc, _mm_and_si128(_mm_cmpeq_epi8(v, zero), alphaOnes));
    }
    __m128i sums = _mm_sad_epu8(acc, zero);
    zeros += _mm_cvtsi128_si32(sums) + _mm_cvtsi128_si32(_mm_srli_si128(sums, 8));
  }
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
      if (MachineCleaning* cleaning = MachineCleaning::instance.Get()) {
        cleaning->ClothOut();
        log.Info("Masking Removed and Function Called");
      }
  }
}

}  // namespace sb
