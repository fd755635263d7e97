#include "levels/machine/ComeToFinger.h"

#include "platform/object/GameObject.h"
#include "platform/physics/Physics2D.h"
#include "platform/scene/World.h"

namespace sb {

void ComeToFinger::Update() {
  World& w = world();
  if (!w.input.GetMouseButtonDown() || w.PointerTarget() || w.IsPointerOverUI()) return;
  // Only while the cloth may be dragged: before it has arrived and after the dirt is gone the
  // finger is left alone. (Looked up by name: the drag component belongs to the lunch-box module.)
  Component* drag = gameObject().GetComponentByName("DragObjects");
  if (!drag || !drag->isActiveAndEnabled()) return;
  GameObject* area = Area.Get();
  if (!area) return;
  const Vec3 screen = w.input.mousePosition();
  auto hit = w.physics.Raycast(w.camera.ScreenPointToRay(screen.xy()), ~0u);
  MeshCollider* collider = hit ? hit->collider.Get() : nullptr;
  if (!collider || &collider->gameObject() != area) return;
  const Vec3 at = w.camera.ScreenToWorldPoint(screen);
  gameObject().SetPosition({at.x, at.y, gameObject().position().z});
  w.HandPressTo(gameObject());
}

}  // namespace sb
