#pragma once
// Easing curves: pure functions of normalised time, t in [0,1] -> eased value (0 at 0, 1 at 1;
// Back and Elastic overshoot in between).
#include <optional>
#include <string_view>

namespace sb {

enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InBack,
  OutBack,
  InOutBack,
  InElastic,
  OutElastic,
  InOutElastic,
  InBounce,
  OutBounce,
  InOutBounce,
  // A single flash: the value reaches the end once, accelerating (In) or braking (Out).
  Flash,
  InFlash,
  OutFlash,
  InOutFlash,
};

float Evaluate(Ease e, float t);
std::string_view EaseName(Ease e);
std::optional<Ease> EaseFromName(std::string_view name);

}  // namespace sb
