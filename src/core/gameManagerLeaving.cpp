// Leaving the gameplay scene: next, retry, menu and the mini-games, all through the loading
// transition.
#include "core/LoadingTransition.h"
#include "core/PopUpsTweening.h"
#include "core/SettingsKeys.h"
#include "core/gameManager.h"
#include "minigames/CatchItemsManager.h"
#include "minigames/FindObjectsManager.h"
#include "minigames/PuzzleManager.h"
#include "platform/anim/Tween.h"
#include "platform/scene/World.h"

namespace sb {

namespace {

constexpr float kLeaveWait = 5.0f;
constexpr float kSlideOut = 0.25f;

void SlideTo(const Handle<RectTransform>& panel, Vec2 to) {
  if (RectTransform* r = panel.Get()) DOAnchorPos(*r, to, kSlideOut).SetEase(Ease::OutFlash);
}

}  // namespace

bool gameManager::BeginLeaving() {
  // A second press while the loading panel comes up must not count twice: a double retry
  // would otherwise undo the progress of a level the child never played.
  if (leaving_) return false;
  leaving_ = true;
  gamePaused = false;
  buttonClick();
  world().time.timeScale = 1;
  return true;
}

void gameManager::Next() {
  if (!BeginLeaving()) return;
  if (PopUpsTweening* reg = PopUpsTweening::instance.Get())
    SlideTo(reg->LevelCompletePanel, {1260, 0});
  StartCoroutine(LoadingWait(world().activeSceneName(), kLeaveWait));
}

void gameManager::Retry() {
  if (!BeginLeaving()) return;
  RestoreProgress();
  StartCoroutine(LoadingWait(world().activeSceneName(), kLeaveWait));
}

void gameManager::Menu() {
  if (!BeginLeaving()) return;
  StartCoroutine(LoadingWait(scenes::MainMenu, kLeaveWait));
  if (PopUpsTweening* reg = PopUpsTweening::instance.Get()) {
    SlideTo(reg->LevelCompletePanel, {1260, 0});
    SlideTo(reg->LevelFailPanel, {-1260, 0});
    SlideTo(reg->PausePanel, {0, -2360});
    SlideTo(reg->TimeOverPanel, {0, -2360});
  }
}

void gameManager::GoToCatchObjectsMinigame() {
  if (!BeginLeaving()) return;
  CatchItemsManager::isLandedFromGP = true;
  StartCoroutine(LoadingWait(scenes::ObjectsCatching, kLeaveWait));
}

void gameManager::GoToCollectItemsMinigame() {
  if (!BeginLeaving()) return;
  FindObjectsManager::isLandedFromGP = true;
  StartCoroutine(LoadingWait(scenes::CollectItems, kLeaveWait));
}

void gameManager::GoToPuzzleMinigame() {
  if (!BeginLeaving()) return;
  PuzzleManager::isLandedFromGP = true;
  StartCoroutine(LoadingWait(scenes::Puzzle, kLeaveWait));
}

void gameManager::LoadingScreen(std::string SceneName, float TimeToLoad) {
  StartCoroutine(LoadingWait(std::move(SceneName), TimeToLoad));
}

Sequence gameManager::LoadingWait(std::string SceneName, float TimeToLoad) {
  return RunLoadingTransition(this, kGameplayLoading, Loading, LoadingTitile, LoadingAd,
                              std::move(SceneName), TimeToLoad);
}

void gameManager::SetLoadingText() {
  SetLoadingTitle(world(), LoadingTitile.Get(), LoadingAd, kGameplayLoading.titleNativeSize);
}

}  // namespace sb
