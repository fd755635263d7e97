#pragma once
// The matching and the placing code tasks: pieces brought to their targets raise a count, and
// at the task's number the code pop-up comes up. The two differ only by that number and by the
// count's name, which the scene files and the driver scripts address (`PieceCounter`,
// `PlacingCounter`); each keeps its own name and instance over this one implementation.
#include "core/SpokenLine.h"
#include "platform/object/Component.h"
#include "platform/object/Handle.h"
#include "platform/object/Sequence.h"

namespace sb {

class CountedCodeTask : public Component {
 public:
  Handle<GameObject> CodePopup;
  Handle<GameObject> Hud;
  Handle<SpokenLine> TryAgain;  // said after a wrong piece in gentle mode

  void Ok_Pressed();
  // Gentle mode: a wrong piece is answered with "try again" (not more than once a second and a
  // half, as a piece dragged about may touch the wrong place again and again).
  void WrongPiece();

  bool completed() const { return isCompleted; }

 protected:
  // Every frame, with the task's count: the pop-up follows once `count` reaches `needed`.
  void CompleteAt(int count, int needed);

 private:
  Sequence DelayForPopup();
  bool isCompleted = false;
  double lastTryAgain_ = -1e9;
};

}  // namespace sb
