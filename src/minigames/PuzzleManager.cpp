#include "minigames/PuzzleManager.h"

#include "core/LoadingTransition.h"
#include "core/SettingsKeys.h"
#include "core/SharedSteps.h"
#include "core/gameManager.h"
#include "minigames/JigsawSets.h"
#include "platform/anim/Tween.h"
#include "platform/object/At.h"
#include "platform/object/GameObject.h"
#include "platform/scene/World.h"

namespace sb {

namespace {
constexpr Vec3 kBoardPosition{0, 0.8f, 0};
constexpr float kBoardArrival = 2.0f;
constexpr float kPanelDelay = 2.0f;
constexpr float kLeaveWait = 5.0f;
}  // namespace

void PuzzleManager::Awake() {
  instance = this;
}

void PuzzleManager::Start() {
  instance = this;
  // Arriving from a paused gameplay scene must not leave its pause flag standing for the next
  // visit there.
  gameManager::gamePaused = false;
  SetShown(InstructionPopup, true);
  isGamePaused = true;
  if (GameObject* board = SolvedPuzzle.Get())
    DOMove(*board, kBoardPosition, kBoardArrival).SetEase(Ease::InOutBack);
  if (auto* set = At(Sets, ActiveSet))
    jigsaw::BringSet(*this, *set, jigsaw::kFirstSetArrival, jigsaw::kPiecesPerSet);
}

void PuzzleManager::Update() {
  if (world().input.backPressed()) Pause();
}

void PuzzleManager::ChangingSet() {
  if (solved_ || PlacedPiecesNumber > kPieces) return;
  switch (
      jigsaw::AfterPlacement(PlacedPiecesNumber, kPieces, Sets, ActiveSet, jigsaw::kPiecesPerSet)) {
    case jigsaw::Step::Wait:
      break;
    case jigsaw::Step::ChangeSet:
      if (!jigsaw::NextSet(*this, Sets, ActiveSet, jigsaw::kPiecesPerSet)) Solve();
      break;
    case jigsaw::Step::Solve:
      Solve();
      break;
  }
}

void PuzzleManager::Solve() {
  solved_ = true;
  world().log().Info("puzzle solved");
  SetShown(Hud, false);
  for (auto& p : LevelCompleteParticles)
    if (ParticleSystem* ps = p.Get()) ps->Play();
  StartCoroutine(LevelComplete());
}

Sequence PuzzleManager::LevelComplete() {
  co_await WaitSeconds{kPanelDelay};
  SetShown(LevelCompletePanel, true);
}

void PuzzleManager::InstructionPopup_OkPressed() {
  SetShown(InstructionPopup, false);
  isGamePaused = false;
  PlayButtonSound();
}

void PuzzleManager::Pause() {
  // Also while the instruction pop-up is up; and never over the win pop-up or the loading panel.
  if (isGamePaused || solved_ || leaving_) return;
  isGamePaused = true;
  world().time.timeScale = 0;
  SetShown(Hud, false);
  SetShown(PausePanel, true);
  if (world().services.ads) world().services.ads->ShowInterstitial();
}

void PuzzleManager::Resume() {
  if (!isGamePaused) return;
  isGamePaused = false;
  world().time.timeScale = 1;
  SetShown(Hud, true);
  SetShown(PausePanel, false);
  if (world().services.ads) world().services.ads->ShowBanner();
  PlayButtonSound();
}

bool PuzzleManager::BeginLeaving() {
  // One way out per visit: a second press while the loading panel comes up would start a
  // second transition.
  if (leaving_) return false;
  leaving_ = true;
  stay_ = {isGamePaused, world().time.timeScale};
  isGamePaused = false;
  world().time.timeScale = 1;
  return true;
}

void PuzzleManager::Menu() {
  if (!BeginLeaving()) return;
  Leave(scenes::MainMenu);
  PlayButtonSound();
}

// The gameplay scene, from either entry route: it continues with the stored level.
void PuzzleManager::Next() {
  if (!BeginLeaving()) return;
  Leave(scenes::Gameplay);
  PlayButtonSound();
}

void PuzzleManager::Retry() {
  if (!BeginLeaving()) return;
  Leave(world().activeSceneName());
  PlayButtonSound();
}

void PuzzleManager::Leave(std::string scene) {
  StartCoroutine(LoadingWait(std::move(scene), kLeaveWait));
  StartCoroutine(ComeBackIfStillHere(kLoadingFirstWait + kLeaveWait));
}

Sequence PuzzleManager::ComeBackIfStillHere(float after) {
  // A successful load ends this scene (and this sequence) at the end of the frame of the load;
  // still here two frames later, the scene could not be loaded: the child gets back the dialog
  // they pressed on.
  co_await WaitSeconds{after};
  co_await NextFrame{};
  co_await NextFrame{};
  SetShown(Loading, false);
  isGamePaused = stay_.paused;
  world().time.timeScale = stay_.timeScale;
  leaving_ = false;
}

void PuzzleManager::LoadingScreen(std::string SceneName, float TimeToLoad) {
  StartCoroutine(LoadingWait(std::move(SceneName), TimeToLoad));
}

Sequence PuzzleManager::LoadingWait(std::string SceneName, float TimeToLoad) {
  return RunLoadingTransition(this, kMiniGameLoading, Loading, LoadingText, LoadingAd,
                              std::move(SceneName), TimeToLoad);
}

void PuzzleManager::SetLoadingText() {
  SetLoadingTitle(world(), LoadingText.Get(), LoadingAd, false);
}

}  // namespace sb
