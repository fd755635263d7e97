/*
 * Moves an item down its own axis each frame and removes it once it is far below the view.
 */
#include "minigames/FallingObject.h"

#include "platform/scene/World.h"

namespace sb {

void FallingObject::Start() {
  StartFalling();
}

void FallingObject::StartFalling() {
  gameObject().SetActive(true);
}

void FallingObject::Update() {
  World& w = world();
  GameObject& o = gameObject();
  Vec3 down = o.rotation().Rotate({0, -1, 0});
  o.SetPosition(o.position() + down * (fallSpeed * w.time.deltaTime()));
  float bottom = w.camera.position.y - w.camera.orthographicSize;
  // With the camera at y 0 and a size of 5, the bottom is -5 and the item goes below -8. The
  // pending check avoids destroying an item twice.
  if (o.position().y < bottom - kBelowScreen && !o.destroyPending()) w.Destroy(&o);
}

}  // namespace sb
