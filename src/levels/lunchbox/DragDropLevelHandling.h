#pragma once
// Controller of a drag-and-drop toy level: once every toy is in, the pad slides away and the tick
// button shows and pulses. What the tick button does is bound in the scene.
#include "platform/object/Component.h"
#include "platform/object/Handle.h"
#include "platform/scene/Instance.h"

namespace sb {

class GameObject;

class DragDropLevelHandling : public Component {
 public:
  static inline Instance<DragDropLevelHandling> instance;

  Handle<GameObject> TickButton;
  Handle<GameObject> Pad;
  bool BoxFilled = false;
  int ItemsPlaced = 0;
  int TotalItemsToPlace = 0;

  void Start() override;
  void Update() override;
  // One endless pulse of the tick button; every call adds one more.
  void OnScaleLoop();
};

}  // namespace sb
