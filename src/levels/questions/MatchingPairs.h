#pragma once
// The matching code task: three pieces brought to their targets bring up the code pop-up.
#include "platform/object/Component.h"
#include "platform/object/Handle.h"
#include "platform/object/Sequence.h"
#include "platform/scene/Instance.h"

namespace sb {

class MatchingPairs : public Component {
 public:
  static inline Instance<MatchingPairs> instance;
  static constexpr int kMatchesNeeded = 3;

  int PieceCounter = 0;  // raised by the targets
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
