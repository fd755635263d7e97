/*
 * Starts the catch game and runs its win sequence: particles first, then after a delay the pop-up
 * and the banner.
 */
#include "minigames/CatchItemsManager.h"

#include "minigames/MiniGameCommon.h"
#include "platform/scene/World.h"

namespace sb {

void CatchItemsManager::Start() {
  instance = this;
  Arrive();
}

void CatchItemsManager::StartPlay() {
  SetShown(Spawner, true);
}

void CatchItemsManager::LevelComplete() {
  StartCoroutine(LevelCompleteDelay());
}

Sequence CatchItemsManager::LevelCompleteDelay() {
  for (auto& p : LevelCompleteParticles)
    if (ParticleSystem* ps = p.Get()) ps->Play();
  co_await WaitSeconds{minigame::kPopupDelay};
  SetShown(LevelCompletePopup, true);
  // The button is hidden as authored, so skipping this line is what keeps it hidden for other
  // arrivals.
  if (isLandedFromGP) SetShown(NextButtonLC, true);
  minigame::ShowBanner(world());
}

}  // namespace sb
