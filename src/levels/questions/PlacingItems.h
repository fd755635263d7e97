#pragma once
// The placing code task: one item brought to its place brings up the code pop-up.
#include "core/SpokenLine.h"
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
  Handle<SpokenLine> TryAgain;  // said after a wrong piece in gentle mode

  void Awake() override;
  void Update() override;
  void Ok_Pressed();
  // Gentle mode: a wrong piece is answered with "try again" (not more than once a second and a
  // half, as a piece dragged about may touch the wrong place again and again).
  void WrongPiece();

  bool completed() const { return isCompleted; }

 private:
  Sequence DelayForPopup();
  bool isCompleted = false;
  double lastTryAgain_ = -1e9;
};

}  // namespace sb
