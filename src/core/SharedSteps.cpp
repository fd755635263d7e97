/*
 * Both steps look up their service through its instance handle at each call and do nothing when it
 * is gone.
 */
#include "core/SharedSteps.h"

#include "core/SoundsManager.h"
#include "core/gameManager.h"
#include "platform/audio/Audio.h"

namespace sb {

void PlayButtonSound() {
  if (SoundsManager* s = SoundsManager::instance.Get())
    if (AudioSource* b = s->ButtonSound.Get()) b->Play();
}

void SetHudShown(bool on) {
  if (gameManager* gm = gameManager::instance.Get()) SetShown(gm->hud, on);
}

}  // namespace sb
