/*
 * Plays out the riddle's right or wrong choice with QuestionPanel's shared steps; a miss that
 * ForgiveMiss takes back leaves the HUD and the options as they were.
 */
#include "levels/questions/Riddle.h"

#include "levels/machine/MachineShared.h"

namespace sb {

void Riddle::CorrectOption() {
  Play(SuccessSound);
  SetHudShown(false);
  GrowTickThenPopup(Tick, Ease::OutElastic, Ease::OutExpo);
  LockOptions();
}

void Riddle::Wrong(const Handle<GameObject>& cross) {
  if (ForgiveMiss(cross)) return;
  FailWith(cross, Ease::OutElastic);
  SetHudShown(false);
  LockOptions();
}

}  // namespace sb
