#include "minigames/CatchItemsManager.h"

#include "core/LoadingTransition.h"
#include "core/SettingsKeys.h"
#include "minigames/MiniGameCommon.h"
#include "platform/scene/World.h"

namespace sb {

using minigame::SetShown;

void CatchItemsManager::Start() {
  instance = this;
  minigame::ArriveInScene(world());
  SetShown(InstructionPopup, true);
  isGamePaused = true;
  minigame::HideBanner(world());
}

void CatchItemsManager::OK_InstructionPopup() {
  SetShown(InstructionPopup, false);
  isGamePaused = false;
  SetShown(Spawner, true);
  minigame::PlayButtonSound();
}

void CatchItemsManager::Pause() {
  if (isGamePaused) return;
  isGamePaused = true;
  world().time.timeScale = 0;
  SetShown(Hud, false);
  SetShown(PausePanel, true);
  minigame::ShowInterstitial(world());
  minigame::ShowBanner(world());
}

void CatchItemsManager::Resume() {
  if (!isGamePaused) return;
  isGamePaused = false;
  world().time.timeScale = 1;
  SetShown(Hud, true);
  SetShown(PausePanel, false);
  minigame::HideBanner(world());
  minigame::PlayButtonSound();
}

void CatchItemsManager::LevelComplete() {
  StartCoroutine(LevelCompleteDelay());
}

Sequence CatchItemsManager::LevelCompleteDelay() {
  for (auto& p : LevelCompleteParticles)
    if (ParticleSystem* ps = p.Get()) ps->Play();
  co_await WaitSeconds{minigame::kPopupDelay};
  SetShown(LevelCompletePopup, true);
  if (isLandedFromGP) SetShown(NextButtonLC, true);
  minigame::ShowBanner(world());
}

bool CatchItemsManager::BeginLeaving() {
  // The loading panel takes a moment to cover the buttons; a second press must not start a
  // second transition (two loads, two sets of advertisements).
  if (leaving_) return false;
  leaving_ = true;
  isGamePaused = false;
  world().time.timeScale = 1;
  return true;
}

// Nothing may fall, be caught or be missed behind the loading panel.
void CatchItemsManager::StopPlay() {
  SetShown(MagicCap, false);
  SetShown(Spawner, false);
  SetShown(MissItemDetector, false);
}

void CatchItemsManager::Menu() {
  if (leaving_) return;
  StopPlay();
  BeginLeaving();
  StartCoroutine(LoadingWait(scenes::MainMenu, minigame::kLeaveWait));
  minigame::PlayButtonSound();
}

void CatchItemsManager::Next() {
  if (!BeginLeaving()) return;
  StartCoroutine(LoadingWait(scenes::Gameplay, minigame::kLeaveWait));
  minigame::PlayButtonSound();
}

void CatchItemsManager::Retry() {
  if (leaving_) return;
  StopPlay();
  BeginLeaving();
  StartCoroutine(LoadingWait(world().activeSceneName(), minigame::kLeaveWait));
  minigame::PlayButtonSound();
}

void CatchItemsManager::LoadingScreen(std::string SceneName, float TimeToLoad) {
  StartCoroutine(LoadingWait(std::move(SceneName), TimeToLoad));
}

Sequence CatchItemsManager::LoadingWait(std::string SceneName, float TimeToLoad) {
  return RunLoadingTransition(this, kMiniGameLoading, Loading, LoadingText, LoadingAd,
                              std::move(SceneName), TimeToLoad);
}

void CatchItemsManager::SetLoadingText() {
  SetLoadingTitle(world(), LoadingText.Get(), LoadingAd, kMiniGameLoading.titleNativeSize);
}

}  // namespace sb
