/*
 * Turns normalised time into eased progress and maps curves to and from their names. Evaluate
 * settles both ends first, so the formulas in its switch work on t between 0 and 1. The name table
 * is indexed by the numeric value of Ease, so its order has to follow the enum's declaration.
 * Nothing here keeps state between calls.
 */
#include "platform/anim/Ease.h"

#include <array>
#include <cmath>

#include "platform/math/Math.h"

namespace sb {
namespace {

// Sets how far the Back curves overshoot: with this value OutBack peaks at about 1.1, near t =
// 0.58.
constexpr float kBack = 1.70158f;
// About 2.595, larger because each half of InOutBack covers only half the range.
constexpr float kBackInOut = kBack * 1.525f;

float OutBounce(float t) {
  constexpr float n = 7.5625f, d = 2.75f;
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

float Pow(float b, float e) {
  return std::pow(b, e);
}

}  // namespace

float Evaluate(Ease e, float t) {
  // The ends are returned exactly because some formulas miss them: InExpo would give about 0.001
  // at 0, and OutExpo about 0.999 at 1.
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  switch (e) {
    case Ease::Linear:
      return t;
    case Ease::InSine:
      return 1 - std::cos(t * kPi / 2);
    case Ease::OutSine:
      return std::sin(t * kPi / 2);
    case Ease::InOutSine:
      return -(std::cos(kPi * t) - 1) / 2;
    case Ease::InQuad:
    case Ease::InFlash:
      return t * t;
    case Ease::OutQuad:
    case Ease::OutFlash:
    case Ease::Flash:
      return 1 - (1 - t) * (1 - t);
    case Ease::InOutQuad:
    case Ease::InOutFlash:
      // The two halves meet at 0.5. For t = 0.75 the second gives 1 - 0.5 * 0.5 / 2 = 0.875.
      return t < 0.5f ? 2 * t * t : 1 - Pow(-2 * t + 2, 2) / 2;
    case Ease::InCubic:
      return t * t * t;
    case Ease::OutCubic:
      return 1 - Pow(1 - t, 3);
    case Ease::InOutCubic:
      return t < 0.5f ? 4 * t * t * t : 1 - Pow(-2 * t + 2, 3) / 2;
    case Ease::InQuart:
      return Pow(t, 4);
    case Ease::OutQuart:
      return 1 - Pow(1 - t, 4);
    case Ease::InOutQuart:
      return t < 0.5f ? 8 * Pow(t, 4) : 1 - Pow(-2 * t + 2, 4) / 2;
    case Ease::InQuint:
      return Pow(t, 5);
    case Ease::OutQuint:
      return 1 - Pow(1 - t, 5);
    case Ease::InOutQuint:
      return t < 0.5f ? 16 * Pow(t, 5) : 1 - Pow(-2 * t + 2, 5) / 2;
    case Ease::InExpo:
      return Pow(2, 10 * t - 10);
    case Ease::OutExpo:
      return 1 - Pow(2, -10 * t);
    case Ease::InOutExpo:
      return t < 0.5f ? Pow(2, 20 * t - 10) / 2 : (2 - Pow(2, -20 * t + 10)) / 2;
    case Ease::InCirc:
      return 1 - std::sqrt(1 - t * t);
    case Ease::OutCirc:
      return std::sqrt(1 - Pow(t - 1, 2));
    case Ease::InOutCirc:
      return t < 0.5f ? (1 - std::sqrt(1 - Pow(2 * t, 2))) / 2
                      : (std::sqrt(1 - Pow(-2 * t + 2, 2)) + 1) / 2;
    case Ease::InBack:
      return (kBack + 1) * t * t * t - kBack * t * t;
    case Ease::OutBack:
      return 1 + (kBack + 1) * Pow(t - 1, 3) + kBack * Pow(t - 1, 2);
    case Ease::InOutBack:
      return t < 0.5f ? (Pow(2 * t, 2) * ((kBackInOut + 1) * 2 * t - kBackInOut)) / 2
                      : (Pow(2 * t - 2, 2) * ((kBackInOut + 1) * (t * 2 - 2) + kBackInOut) + 2) / 2;
    case Ease::InElastic: {
      constexpr float c = 2 * kPi / 3;
      return -Pow(2, 10 * t - 10) * std::sin((t * 10 - 10.75f) * c);
    }
    case Ease::OutElastic: {
      constexpr float c = 2 * kPi / 3;
      // A sine wave whose size halves with every tenth of the time. At t = 0.15 it adds about
      // 0.35, so the value reaches about 1.35 before settling.
      return Pow(2, -10 * t) * std::sin((t * 10 - 0.75f) * c) + 1;
    }
    case Ease::InOutElastic: {
      constexpr float c = 2 * kPi / 4.5f;
      return t < 0.5f ? -(Pow(2, 20 * t - 10) * std::sin((20 * t - 11.125f) * c)) / 2
                      : (Pow(2, -20 * t + 10) * std::sin((20 * t - 11.125f) * c)) / 2 + 1;
    }
    case Ease::InBounce:
      // OutBounce mirrored in both time and value, so the small bounces come first.
      return 1 - OutBounce(1 - t);
    case Ease::OutBounce:
      return OutBounce(t);
    case Ease::InOutBounce:
      return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
  }
  // A value that matches no case falls back to linear.
  return t;
}

namespace {
// One name per enumerator in declaration order, then one extra entry; a new Ease needs its name at
// the same position.
constexpr std::array<std::string_view, 36> kNames = {
    "Linear",      "InSine",    "OutSine",    "InOutSine",    "InQuad",     "OutQuad",
    "InOutQuad",   "InCubic",   "OutCubic",   "InOutCubic",   "InQuart",    "OutQuart",
    "InOutQuart",  "InQuint",   "OutQuint",   "InOutQuint",   "InExpo",     "OutExpo",
    "InOutExpo",   "InCirc",    "OutCirc",    "InOutCirc",    "InBack",     "OutBack",
    "InOutBack",   "InElastic", "OutElastic", "InOutElastic", "InBounce",   "OutBounce",
    "InOutBounce", "Flash",     "InFlash",    "OutFlash",     "InOutFlash", ""};
}  // namespace

std::string_view EaseName(Ease e) {
  return kNames[static_cast<size_t>(e)];
}

std::optional<Ease> EaseFromName(std::string_view name) {
  // Stops before the extra last entry, which has no enumerator. The match is exact, including
  // case.
  for (size_t i = 0; i + 1 < kNames.size(); ++i)
    if (kNames[i] == name) return static_cast<Ease>(i);
  return std::nullopt;
}

}  // namespace sb
