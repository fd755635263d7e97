#pragma once
// Small steps that every part of a machine level and its code tasks repeat: showing and hiding
// referenced objects, the audio service's button sound, and handing over from a finished code
// task to the machine's keypad.
#include "platform/anim/Ease.h"
#include "platform/object/GameObject.h"
#include "platform/object/Handle.h"

namespace sb {

inline void SetShown(const Handle<GameObject>& o, bool on) {
  if (GameObject* g = o.Get()) g->SetActive(on);
}

// The audio service's button sound; silent when the service is absent.
void PlayButtonSound();

// Tweens an object's uniform scale (nothing when the reference is empty).
void ScaleTo(const Handle<GameObject>& o, float to, float duration, Ease ease);

// The level controller's HUD (nothing when there is no controller or HUD).
void SetHudShown(bool on);

// The end of every code task: the machine's keypad and its hint come up.
void ShowMachineKeypad();

}  // namespace sb
