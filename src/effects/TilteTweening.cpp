/*
 * Slides the object once to _targetLocation in mode MovementOneWay; a zero target is first
 * replaced by the object's current position.
 */
#include "effects/TilteTweening.h"

#include "platform/anim/Tween.h"
#include "platform/object/GameObject.h"

namespace sb {

void TilteTweening::Start() {
  if (_motionType != MotionType::MovementOneWay) return;
  if (_targetLocation == Vec3{}) _targetLocation = gameObject().position();
  DOLocalMove(gameObject(), _targetLocation, _moveDuration).SetEase(_moveEase);
}

}  // namespace sb
