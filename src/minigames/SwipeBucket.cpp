/*
 * Press and release only set a flag; the movement happens in Update, which does nothing while the
 * flag is down or the game is paused. NextMoves offers the automation driver a slide under the
 * lowest item still in reach, clamped to the same limits as the finger.
 */
#include "minigames/SwipeBucket.h"

#include <algorithm>

#include "minigames/CatchItemsManager.h"
#include "minigames/FallingObject.h"
#include "platform/scene/World.h"

namespace sb {

void SwipeBucket::OnMouseDown() {
  isDragging = true;
}

void SwipeBucket::OnMouseUp() {
  isDragging = false;
}

void SwipeBucket::Update() {
  if (!isDragging) return;
  CatchItemsManager* manager = CatchItemsManager::instance.Get();
  if (manager && manager->isGamePaused) return;
  World& w = world();
  GameObject& bucket = gameObject();
  Vec3 finger = w.camera.ScreenToWorldPoint(w.input.mousePosition());
  Vec3 here = bucket.position();
  targetPosition = {std::clamp(finger.x, minX, maxX), here.y, here.z};
  // At speed 5 and a 0.02 s frame the factor is 0.1, a tenth of the gap; Clamp01 stops a long
  // frame from overshooting.
  bucket.SetPosition(Lerp(here, targetPosition, Clamp01(swipeSpeed * w.time.deltaTime())));
}

void SwipeBucket::NextMoves(std::vector<NextMove>& out) const {
  const CatchItemsManager* game = CatchItemsManager::instance.Get();
  if (!game || game->isGamePaused || !TakesPresses(gameObject())) return;
  const Vec3 at = gameObject().position();
  const GameObject* next = nullptr;
  ForEachShownObject(world(), [&](GameObject& o) {
    if (!o.GetComponent<FallingObject>()) return;
    const float y = o.position().y;
    // Items up to 0.3 below the bucket's position still count, and the lowest of them wins.
    if (y > at.y - 0.3f && (!next || y < next->position().y)) next = &o;
  });
  if (!next) return;
  NextMove m = TapOn(gameObject(), "basket under the items");
  m.kind = NextMove::Kind::Slide;
  m.to = {std::clamp(next->position().x, minX, maxX), at.y, at.z};
  out.push_back(std::move(m));
}

}  // namespace sb
