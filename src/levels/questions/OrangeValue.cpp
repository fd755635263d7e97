/*
 * Right and wrong choices both end in LockOptions, but a miss forgiven in gentle mode returns
 * first and leaves HUD and buttons as they were.
 */
#include "levels/questions/OrangeValue.h"

#include "levels/machine/MachineShared.h"

namespace sb {

void OrangeValue::Option1Clicked() {
  Play(SuccessSound);
  SetHudShown(true);
  GrowTickThenPopup(Option1Tick, Ease::OutFlash, Ease::OutExpo);
  LockOptions();
}

void OrangeValue::Wrong(const Handle<GameObject>& cross, bool hudShown) {
  if (ForgiveMiss(cross)) return;
  FailWith(cross, Ease::OutElastic);
  SetHudShown(hudShown);
  LockOptions();
}

}  // namespace sb
