// Leaving the gameplay scene: next, retry, menu and the mini-games, all through the loading
// transition.
#include "core/LoadingTransition.h"
#include "core/MiniGameLanding.h"
#include "core/PopUpsTweening.h"
#include "core/SettingsKeys.h"
#include "core/gameManager.h"
#include "platform/anim/Tween.h"
#include "platform/scene/World.h"

namespace sb {

namespace {

constexpr float kLeaveWait = 5.0f;
constexpr float kSlideOut = 0.25f;

// Every panel the loading transition may move out of the way.
std::vector<Handle<RectTransform>> PanelsThatSlide(const PopUpsTweening& r) {
  return {r.LevelCompletePanel,
          r.LevelFailPanel,
          r.TimeOverPanel,
          r.PausePanel,
          r.LevelCompletewithPuzzle,
          r.LevelCompletewithCollecObj,
          r.LevelCompletewithCatchObj,
          r.Loading,
          r.GameCompletePanel};
}

void SlideTo(const Handle<RectTransform>& panel, Vec2 to) {
  if (RectTransform* r = panel.Get()) DOAnchorPos(*r, to, kSlideOut).SetEase(Ease::OutFlash);
}

}  // namespace

bool gameManager::BeginLeaving() {
  // A second press while the loading panel comes up must not count twice: a double retry
  // would otherwise undo the progress of a level the child never played.
  if (!exit_.Begin(world(), gamePaused)) return false;
  if (PopUpsTweening* reg = PopUpsTweening::instance.Get())
    for (const Handle<RectTransform>& h : PanelsThatSlide(*reg)) exit_.KeepPlace(h);
  gamePaused = false;
  buttonClick();
  return true;
}

void gameManager::Leave(std::string scene) {
  exit_.Leave(*this, LoadingWait(std::move(scene), kLeaveWait), kLeaveWait, Loading);
}

void gameManager::CameBack(bool wasPaused) {
  gamePaused = wasPaused;
}

void gameManager::Next() {
  if (!BeginLeaving()) return;
  if (PopUpsTweening* reg = PopUpsTweening::instance.Get())
    SlideTo(reg->LevelCompletePanel, {1260, 0});
  Leave(world().activeSceneName());
}

void gameManager::Retry() {
  if (!BeginLeaving()) return;
  // Once per visit: a retry that comes back from a failed load must not step back again.
  if (!progressRestored_) RestoreProgress();
  progressRestored_ = true;
  Leave(world().activeSceneName());
}

void gameManager::Menu() {
  if (!BeginLeaving()) return;
  Leave(scenes::MainMenu);
  if (PopUpsTweening* reg = PopUpsTweening::instance.Get()) {
    SlideTo(reg->LevelCompletePanel, {1260, 0});
    SlideTo(reg->LevelFailPanel, {-1260, 0});
    SlideTo(reg->PausePanel, {0, -2360});
    SlideTo(reg->TimeOverPanel, {0, -2360});
  }
}

void gameManager::BreakOver() {
  Menu();
}

void gameManager::GoToCatchObjectsMinigame() {
  if (!BeginLeaving()) return;
  MiniGameLanding::catchObjects = true;
  Leave(scenes::ObjectsCatching);
}

void gameManager::GoToCollectItemsMinigame() {
  if (!BeginLeaving()) return;
  MiniGameLanding::collectItems = true;
  Leave(scenes::CollectItems);
}

void gameManager::GoToPuzzleMinigame() {
  if (!BeginLeaving()) return;
  MiniGameLanding::puzzle = true;
  Leave(scenes::Puzzle);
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
