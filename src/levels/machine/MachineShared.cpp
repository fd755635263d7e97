#include "levels/machine/MachineShared.h"

#include "core/SoundsManager.h"
#include "core/gameManager.h"
#include "levels/machine/Keypad.h"
#include "levels/machine/LevelSwipe.h"
#include "platform/anim/Tween.h"
#include "platform/render/Sprite.h"
#include "platform/scene/World.h"

namespace sb {

void PlayButtonSound() {
  if (SoundsManager* s = SoundsManager::instance.Get())
    if (AudioSource* b = s->ButtonSound.Get()) b->Play();
}

void ScaleTo(const Handle<GameObject>& o, float to, float duration, Ease ease) {
  if (GameObject* g = o.Get()) DOScale(*g, to, duration).SetEase(ease);
}

void SetHudShown(bool on) {
  if (gameManager* gm = gameManager::instance.Get()) SetShown(gm->hud, on);
}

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
