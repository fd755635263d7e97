/*
 * Plays out the number row's choices; a forgiven miss returns early, before the HUD is hidden or
 * the options are locked.
 */
#include "levels/questions/WhatComesNext.h"

#include "levels/machine/MachineShared.h"

namespace sb {

void WhatComesNext::Option3Clicked() {
  // The answer is fixed here, so a different row needs this text changed too.
  if (Text* t = txt.Get()) t->text = "20";
  Play(SuccessSound);
  SetHudShown(false);
  GrowTickThenPopup(Option3Tick, Ease::OutFlash, Ease::OutExpo);
  LockOptions();
}

void WhatComesNext::Wrong(const Handle<GameObject>& cross) {
  if (ForgiveMiss(cross)) return;
  FailWith(cross, Ease::OutElastic);
  SetHudShown(false);
  LockOptions();
}

}  // namespace sb
