/*
 * Plays out the puzzle's choices and its OK button, hiding the panel's own HUD when an answer
 * settles the puzzle and showing it again on OK.
 */
#include "levels/questions/ShadowPuzzle.h"

#include "levels/machine/MachineShared.h"
#include "platform/object/GameObject.h"

namespace sb {

void ShadowPuzzle::Option3Clicked() {
  Play(SuccessSound);
  SetShown(Hud, false);
  GrowTickThenPopup(Option3Tick, Ease::OutBounce, Ease::OutBounce);
  LockOptions();
}

void ShadowPuzzle::Wrong(const Handle<GameObject>& cross) {
  if (ForgiveMiss(cross)) return;
  FailWith(cross, Ease::OutBounce);
  SetShown(Hud, false);
  LockOptions();
}

// Does not call the base version, because the keypad, hint and HUD to show are this panel's own.
void ShadowPuzzle::Ok_Pressed() {
  gameObject().SetActive(false);
  SetShown(keypad, true);
  SetShown(keypadIndication, true);
  SetShown(Hud, true);
  PlayButtonSound();
}

}  // namespace sb
