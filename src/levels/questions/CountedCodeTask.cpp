/*
 * Subclasses pass their count to CompleteAt in every frame; the first call that reaches the needed
 * number sets isCompleted, so the delayed pop-up is started just once.
 */
#include "levels/questions/CountedCodeTask.h"

#include "core/ParentsChoices.h"
#include "levels/machine/MachineShared.h"
#include "levels/questions/CodeTaskPanel.h"
#include "platform/object/GameObject.h"
#include "platform/scene/World.h"

namespace sb {

void CountedCodeTask::CompleteAt(int count, int needed) {
  if (count < needed || isCompleted) return;
  isCompleted = true;
  SetShown(Hud, false);
  StartCoroutine(DelayForPopup());
}

Sequence CountedCodeTask::DelayForPopup() {
  co_await WaitSeconds{code_task::kPopupDelay};
  code_task::GrowPopup(CodePopup);
}

void CountedCodeTask::Ok_Pressed() {
  code_task::Close(gameObject(), Hud);
}

void CountedCodeTask::WrongPiece() {
  if (!GentleMode(world())) return;
  const double now = world().time.time();
  // After a line spoken at 10.0 s, a touch at 11.2 s is ignored and one at 11.5 s speaks. Ignored
  // touches leave lastTryAgain_ alone, so they do not lengthen the wait.
  if (now - lastTryAgain_ < 1.5) return;
  lastTryAgain_ = now;
  if (SpokenLine* line = TryAgain.Get()) line->Speak();
}

}  // namespace sb
