#pragma once
// The placing code task: one item brought to its place brings up the code pop-up.
#include "platform/object/Component.h"
#include "platform/object/Handle.h"
#include "platform/object/Sequence.h"
#include "platform/scene/Instance.h"

namespace sb {

class PlacingItems : public Component {
 public:
  static inline Instance<PlacingItems> instance;
  static constexpr int kPlacementsNeeded = 1;

  int PlacingCounter = 0;  // raised by the target
  Handle<GameObject> CodePopup;
  Handle<GameObject> Hud;

  void Awake() override;
  void Update() override;
  void Ok_Pressed();

  bool completed() const { return isCompleted; }

 private:
  Sequence DelayForPopup();
  bool isCompleted = false;
};

}  // namespace sb
