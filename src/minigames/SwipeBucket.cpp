#include "minigames/SwipeBucket.h"

#include <algorithm>

#include "minigames/CatchItemsManager.h"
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
  bucket.SetPosition(Lerp(here, targetPosition, Clamp01(swipeSpeed * w.time.deltaTime())));
}

}  // namespace sb
