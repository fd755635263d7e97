#pragma once
// Handing over from a finished code task to the machine's keypad; the steps every part of a
// machine level repeats (showing objects, the button sound, the HUD) come along.
#include "core/SharedSteps.h"

namespace sb {

// The end of every code task: the machine's keypad and its hint come up.
void ShowMachineKeypad();

}  // namespace sb
