#pragma once
// Steps that the levels, the code tasks and the mini-games all take: the audio service's button
// sound and the level controller's HUD. The engine's SetShown and ScaleTo come along.
#include "platform/anim/ScaleTo.h"
#include "platform/object/SetShown.h"

namespace sb {

// The audio service's button sound; silent when the service is absent.
void PlayButtonSound();

// The level controller's HUD (nothing when there is no controller or HUD).
void SetHudShown(bool on);

}  // namespace sb
