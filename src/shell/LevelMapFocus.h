#pragma once
// Opens the level map at the newest open level: the camera starts over that level's button
// (as close as the pan limits allow), so the child sees where to go on without searching.
#include "platform/object/Component.h"
#include "platform/object/Handle.h"

namespace sb {

class levelManager;
class MapPanLayer;
class CameraControllerIndependentScript;

class LevelMapFocus : public Component {
 public:
  Handle<levelManager> levels;
  Handle<MapPanLayer> layer;
  Handle<CameraControllerIndependentScript> cameraController;

  void Start() override;
  int focusedLevel() const { return focused_; }

 private:
  int focused_ = -1;
};

}  // namespace sb
