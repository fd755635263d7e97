/*
 * Adds the first finger's sideways movement to the object's x, clamped between MinX and MaxX; at
 * speed 0.01 a 50-pixel slide shifts it by 0.5 units.
 */
#include "levels/machine/LeftRightSwipe.h"

#include <algorithm>

#include "platform/object/GameObject.h"
#include "platform/render/Sprite.h"
#include "platform/scene/World.h"

namespace sb {

void LeftRightSwipe::Update() {
  const Input& in = world().input;
  if (in.touchCount() < 1) return;
  touch = in.GetTouch(0);
  if (touch.phase != TouchPhase::Moved) return;
  Vec3 p = gameObject().position();
  p.x = std::clamp(p.x + touch.deltaPosition.x * speed, MinX, MaxX);
  gameObject().SetPosition(p);
}

}  // namespace sb
