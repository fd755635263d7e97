/*
 * The target's box collider serves as its on/off state: Accept disables it, so a second piece
 * arriving later in the same frame fails Live. A target without a box collider also counts as
 * switched off.
 */
#include "levels/questions/DropTarget.h"

#include "platform/anim/Tween.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/Sprite.h"
#include "platform/scene/World.h"

namespace sb::drop_target {

bool Live(const Component& target) {
  auto* box = target.GetComponent<BoxCollider2D>();
  return box && box->enabled();
}

void Accept(Component& target, Collider2D& piece, GameObject* picture) {
  target.world().Destroy(&piece.gameObject());
  if (picture) DOScale(*picture, 1.5f, 1).SetEase(Ease::OutBounce);
  if (auto* box = target.GetComponent<BoxCollider2D>()) box->SetEnabled(false);
}

}  // namespace sb::drop_target
