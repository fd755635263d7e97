#include "shell/LevelMapFocus.h"

#include "platform/object/GameObject.h"
#include "shell/CameraControllerIndependentScript.h"
#include "shell/MapPanLayer.h"
#include "shell/levelManager.h"

namespace sb {

void LevelMapFocus::Start() {
  // Runs after the level selection has unlocked its buttons and the camera has its limits:
  // both sit earlier in the scene.
  levelManager* lm = levels.Get();
  MapPanLayer* map = layer.Get();
  CameraControllerIndependentScript* cam = cameraController.Get();
  if (!lm || !map || !cam) return;
  for (size_t i = lm->levelButton.size(); i-- > 0;)
    if (Button* b = lm->levelButton[i].Get(); b && b->interactable) {
      focused_ = static_cast<int>(i);
      // Up or down the road to the level; across, the view stays on the middle of the park,
      // where the whole width of the road and its buildings fits on the screen.
      const Vec2 p = map->MapPointOf(b->gameObject());
      cam->MoveTo(cam->gameObject().position().x, p.y);
      return;
    }
}

}  // namespace sb
