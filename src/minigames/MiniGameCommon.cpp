/*
 * Forwards advertising calls when the world has the service, and clears a leftover pause on
 * arrival in a scene.
 */
#include "minigames/MiniGameCommon.h"

#include "core/SoundsManager.h"
#include "core/gameManager.h"
#include "platform/audio/Audio.h"
#include "platform/scene/World.h"

namespace sb::minigame {

void ShowBanner(World& w) {
  if (w.services.ads) w.services.ads->ShowBanner();
}

void HideBanner(World& w) {
  if (w.services.ads) w.services.ads->HideBanner();
}

void ShowInterstitial(World& w) {
  if (w.services.ads) w.services.ads->ShowInterstitial();
}

void ArriveInScene(World& w) {
  // The flag and the time scale are separate, so both are reset.
  gameManager::gamePaused = false;
  w.time.timeScale = 1;
}

}  // namespace sb::minigame
