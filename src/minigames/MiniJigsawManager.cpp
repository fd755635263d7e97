/*
 * Runs the small jigsaw from its first set to the code pop-up. Start sends in the first set, each
 * slot then raises PlacedPiecesNumber and calls ChangingSet, and Solve starts the delayed pop-up.
 * Ok_Pressed ends it by hiding this object and showing the HUD again.
 */
#include "minigames/MiniJigsawManager.h"

#include "core/MachineHandOver.h"
#include "core/SharedSteps.h"
#include "core/SpokenLine.h"
#include "minigames/JigsawSets.h"
#include "platform/object/GameObject.h"
#include "platform/scene/World.h"

namespace sb {

namespace {
// Two pieces to a set here, not the three of jigsaw::kPiecesPerSet.
constexpr int kPiecesPerSet = 2;
constexpr int kLastCountedPlacement = 15;
constexpr float kPopupDelay = 1.0f;
constexpr float kPopupGrow = 1.0f;
}  // namespace

void MiniJigsawManager::Awake() {
  instance = this;
}

void MiniJigsawManager::Start() {
  instance = this;
  if (!Sets.empty()) jigsaw::BringSet(*this, Sets[0], jigsaw::kFirstSetArrival, kPiecesPerSet);
}

void MiniJigsawManager::ChangingSet() {
  // Once solved_ is set, a late placement cannot start LevelComplete a second time.
  if (solved_ || PlacedPiecesNumber > kLastCountedPlacement) return;
  switch (jigsaw::AfterPlacement(PlacedPiecesNumber, kPieces, Sets, ActiveSet, kPiecesPerSet)) {
    case jigsaw::Step::Wait:
      break;
    case jigsaw::Step::ChangeSet:
      // Running out of sets also counts as solved, so a set short of pieces cannot strand the
      // player.
      if (!jigsaw::NextSet(*this, Sets, ActiveSet, kPiecesPerSet)) Solve();
      break;
    case jigsaw::Step::Solve:
      Solve();
      break;
  }
}

void MiniJigsawManager::Solve() {
  solved_ = true;
  world().log().Info("puzzle solved");
  SetHudShown(false);
  StartCoroutine(LevelComplete());
}

Sequence MiniJigsawManager::LevelComplete() {
  co_await WaitSeconds{kPopupDelay};
  ScaleTo(CodePopup, 1, kPopupGrow, Ease::OutBounce);
  SayLineOf(CodePopup);
}

void MiniJigsawManager::Ok_Pressed() {
  gameObject().SetActive(false);
  SetHudShown(true);
  if (MachineHandOver* machine = world().context.Find<MachineHandOver>();
      machine && machine->showKeypad)
    machine->showKeypad(world());
  PlayButtonSound();
}

}  // namespace sb
