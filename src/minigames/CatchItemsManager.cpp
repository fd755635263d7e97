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

void CatchItemsManager::Update() {
  if (world().input.backPressed()) Pause();
}

void CatchItemsManager::Pause() {
  // Also while the instruction is up or a result pop-up is (both hold the game), and never over
  // the loading panel.
  if (isGamePaused || leaving_) return;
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
  auto shown = [](const Handle<GameObject>& h) {
    const GameObject* o = h.Get();
    return o && o->activeSelf();
  };
  stay_ = {isGamePaused, world().time.timeScale, shown(MagicCap), shown(Spawner),
           shown(MissItemDetector)};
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
  if (!BeginLeaving()) return;
  StopPlay();
  Leave(scenes::MainMenu);
  minigame::PlayButtonSound();
}

void CatchItemsManager::Next() {
  if (!BeginLeaving()) return;
  Leave(scenes::Gameplay);
  minigame::PlayButtonSound();
}

void CatchItemsManager::Retry() {
  if (!BeginLeaving()) return;
  StopPlay();
  Leave(world().activeSceneName());
  minigame::PlayButtonSound();
}

void CatchItemsManager::Leave(std::string scene) {
  StartCoroutine(LoadingWait(std::move(scene), minigame::kLeaveWait));
  StartCoroutine(ComeBackIfStillHere(kLoadingFirstWait + minigame::kLeaveWait));
}

Sequence CatchItemsManager::ComeBackIfStillHere(float after) {
  // A successful load ends this scene (and this sequence) at the end of the frame of the load;
  // still here two frames later, the scene could not be loaded: the child gets back the dialog
  // they pressed on, and the game as it was behind it.
  co_await WaitSeconds{after};
  co_await NextFrame{};
  co_await NextFrame{};
  SetShown(Loading, false);
  SetShown(MagicCap, stay_.cap);
  SetShown(Spawner, stay_.spawner);
  SetShown(MissItemDetector, stay_.detector);
  isGamePaused = stay_.paused;
  world().time.timeScale = stay_.timeScale;
  leaving_ = false;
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
