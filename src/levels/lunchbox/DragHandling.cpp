/*
 * Moves a piece with the pointer by polling in Update between press and release. The press stores
 * the grab offset, and the release either snaps the piece or restores the position taken in Start.
 */
#include "levels/lunchbox/DragHandling.h"

#include <cmath>

#include "levels/lunchbox/LunchboxCommon.h"
#include "platform/object/GameObject.h"
#include "platform/render/Sprite.h"
#include "platform/scene/World.h"

namespace sb {

void DragHandling::Start() {
  resetPosition = gameObject().localPosition();
}

void DragHandling::OnMouseDown() {
  if (!world().input.GetMouseButton(0)) return;
  Vec3 p = PointerWorldPoint(world());
  Vec3 local = gameObject().localPosition();
  // Keeps the grabbed point under the pointer: pointer at 3 and piece at 2 store 1, so a pointer
  // at 5 puts the piece at 4.
  startPosX = p.x - local.x;
  startPosY = p.y - local.y;
  moving = true;
}

void DragHandling::Update() {
  if (!moving) return;
  Vec3 p = PointerWorldPoint(world());
  gameObject().SetLocalPosition({p.x - startPosX, p.y - startPosY, gameObject().localPosition().z});
}

void DragHandling::OnMouseUp() {
  moving = false;
  Vec3 local = gameObject().localPosition();
  GameObject* form = correctForm.Get();
  // Each axis is tested alone, limit included: (0.5, 0.5) off still snaps, (0.6, 0) does not.
  if (form && std::fabs(local.x - form->localPosition().x) <= kSnapDistance &&
      std::fabs(local.y - form->localPosition().y) <= kSnapDistance)
    gameObject().SetLocalPosition(form->localPosition());
  else
    gameObject().SetLocalPosition(resetPosition);
}

void DragHandling::NextMoves(std::vector<NextMove>& out) const {
  const GameObject* form = correctForm.Get();
  if (!form || moving) return;
  Vec3 d = form->position() - gameObject().position();
  if (d.x * d.x + d.y * d.y < 0.01f) return;  // in place already
  out.push_back(DragTo(gameObject(), form->position(), "fit " + gameObject().name));
}

}  // namespace sb
