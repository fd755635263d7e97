#pragma once
// A title that slides into place when it first appears (or when a TweenController switches it
// on one title after another).
#include "platform/anim/Ease.h"
#include "platform/math/Math.h"
#include "platform/object/Component.h"

namespace sb {

class TilteTweening : public Component {
 public:
  enum class MotionType { MovementOneWay = 0, OnlyButtonsAnimation = 1 };

  Vec3 _targetLocation{};  // (0, 0, 0): the object's own world position, reached as a local one
  float _moveDuration = 1;
  Ease _moveEase = Ease::Linear;
  MotionType _motionType = MotionType::MovementOneWay;

  void Start() override;
};

}  // namespace sb
