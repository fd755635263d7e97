#include "levels/machine/MachineShared.h"

#include "levels/machine/Keypad.h"
#include "levels/machine/LevelSwipe.h"
#include "platform/render/Sprite.h"
#include "platform/scene/World.h"

namespace sb {

void ShowMachineKeypad() {
  if (LevelSwipe* ls = LevelSwipe::instance.Get()) {
    // The keypad has its own hint; the one at the padlock has done its job.
    SetShown(ls->MachineKeypad, true);
    SetShown(ls->KeypadIndication, false);
    if (GameObject* k = ls->MachineKeypad.Get())
      if (Keypad* pad = k->GetComponent<Keypad>()) SetShown(pad->Hint, true);
  }
}

}  // namespace sb
