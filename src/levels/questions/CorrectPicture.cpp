/*
 * The two wrong options share Wrong, where a miss forgiven in gentle mode returns before the
 * failure and the lock, so the child can choose again.
 */
#include "levels/questions/CorrectPicture.h"

#include "levels/machine/MachineShared.h"

namespace sb {

void CorrectPicture::Option1Clicked() {
  Play(SuccessSound);
  SetHudShown(false);
  GrowTickThenPopup(Option1Tick, Ease::OutElastic, Ease::OutExpo, [this] { SetShown(BG, false); });
  LockOptions();
}

void CorrectPicture::Wrong(const Handle<GameObject>& cross) {
  if (ForgiveMiss(cross)) return;
  FailWith(cross, Ease::OutElastic);
  SetHudShown(false);
  LockOptions();
}

}  // namespace sb
