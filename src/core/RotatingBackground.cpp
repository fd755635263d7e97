/*
 * Adds degreesPerSecond times the frame's delta to the local z angle, wrapped by fmod to stay
 * within one turn.
 */
#include "core/RotatingBackground.h"

#include <cmath>

#include "platform/object/GameObject.h"
#include "platform/scene/World.h"

namespace sb {

void RotatingBackground::Update() {
  Vec3 e = gameObject().localEulerAngles();
  e.z += degreesPerSecond * world().time.deltaTime();
  e.z = std::fmod(e.z, 360.0f);
  gameObject().SetLocalEulerAngles(e);
}

}  // namespace sb
