/*
 * Holds and frees a mini-game and takes the player out of it. isGamePaused is the shared hold:
 * Arrive sets it, CloseInstruction clears it, and Pause and Resume switch it together with the
 * time scale, the HUD and the banner. Menu, Next and Retry go through LeaveFor, which starts the
 * loading wait; CameBack puts the hold back when the player stays after all.
 */
#include "minigames/MiniGameFlow.h"

#include "core/LoadingTransition.h"
#include "core/SettingsKeys.h"
#include "minigames/MiniGameCommon.h"
#include "platform/scene/World.h"

namespace sb {

void MiniGameFlow::Arrive() {
  minigame::ArriveInScene(world());
  SetShown(InstructionPopup, true);
  isGamePaused = true;
  if (!ads_.bannerWhilePlaying) minigame::HideBanner(world());
}

void MiniGameFlow::CloseInstruction() {
  SetShown(InstructionPopup, false);
  isGamePaused = false;
  StartPlay();
  PlayButtonSound();
}

void MiniGameFlow::Update() {
  if (world().input.backPressed()) Pause();
}

void MiniGameFlow::Pause() {
  // Also while the instruction or a result pop-up is up (both hold the game already).
  if (isGamePaused || Finished() || leaving()) return;
  isGamePaused = true;
  // The instruction's hold leaves the time scale at 1, so the scene still moves behind it; a pause
  // stops the clock as well.
  world().time.timeScale = 0;
  SetShown(Hud, false);
  SetShown(PausePanel, true);
  minigame::ShowInterstitial(world());
  if (!ads_.bannerWhilePlaying) minigame::ShowBanner(world());
}

void MiniGameFlow::Resume() {
  if (!isGamePaused) return;
  isGamePaused = false;
  world().time.timeScale = 1;
  SetShown(Hud, true);
  SetShown(PausePanel, false);
  if (ads_.bannerWhilePlaying)
    minigame::ShowBanner(world());
  else
    minigame::HideBanner(world());
  PlayButtonSound();
}

void MiniGameFlow::Menu() {
  LeaveFor(scenes::MainMenu, true);
}

// Next is offered on the win pop-up only, after the game has stopped by itself.
void MiniGameFlow::Next() {
  LeaveFor(scenes::Gameplay, false);
}

void MiniGameFlow::Retry() {
  LeaveFor(world().activeSceneName(), true);
}

void MiniGameFlow::LeaveFor(std::string scene, bool stopPlay) {
  // When Begin refuses, nothing changes. It must get isGamePaused before the flag is cleared
  // below, and KeepShown must get the play objects before they are hidden, since a failed load has
  // to bring both back.
  if (!exit_.Begin(world(), isGamePaused)) return;
  const std::vector<Handle<GameObject>> players = PlayObjects();
  for (const Handle<GameObject>& o : players) exit_.KeepShown(o);
  isGamePaused = false;
  if (stopPlay)
    for (const Handle<GameObject>& o : players) SetShown(o, false);
  exit_.Leave(*this, LoadingWait(std::move(scene), minigame::kLeaveWait), minigame::kLeaveWait,
              Loading);
  PlayButtonSound();
}

void MiniGameFlow::CameBack(bool wasPaused) {
  isGamePaused = wasPaused;
}

void MiniGameFlow::LoadingScreen(std::string SceneName, float TimeToLoad) {
  StartCoroutine(LoadingWait(std::move(SceneName), TimeToLoad));
}

Sequence MiniGameFlow::LoadingWait(std::string SceneName, float TimeToLoad) {
  return RunLoadingTransition(this, kMiniGameLoading, Loading, LoadingText, LoadingAd,
                              std::move(SceneName), TimeToLoad);
}

void MiniGameFlow::SetLoadingText() {
  SetLoadingTitle(world(), LoadingText.Get(), LoadingAd, kMiniGameLoading.titleNativeSize);
}

}  // namespace sb
