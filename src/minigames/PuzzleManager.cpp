/*
 * Runs the jigsaw mini-game on top of the shared flow. Start raises the instruction while the
 * board and the first set glide in; each slot then raises PlacedPiecesNumber and calls
 * ChangingSet, which waits, changes the set or solves. Solve ends play and shows the panel after a
 * delay.
 */
#include "minigames/PuzzleManager.h"

#include "core/SharedSteps.h"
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
}  // namespace

void PuzzleManager::Awake() {
  instance = this;
}

void PuzzleManager::Start() {
  instance = this;
  Arrive();
  if (GameObject* board = SolvedPuzzle.Get())
    DOMove(*board, kBoardPosition, kBoardArrival).SetEase(Ease::InOutBack);
  if (auto* set = At(Sets, ActiveSet))
    jigsaw::BringSet(*this, *set, jigsaw::kFirstSetArrival, jigsaw::kPiecesPerSet);
}

void PuzzleManager::ChangingSet() {
  // The 16th placement still passes, as it is the one that solves; solved_ keeps Solve from
  // running twice.
  if (solved_ || PlacedPiecesNumber > kPieces) return;
  switch (
      jigsaw::AfterPlacement(PlacedPiecesNumber, kPieces, Sets, ActiveSet, jigsaw::kPiecesPerSet)) {
    case jigsaw::Step::Wait:
      break;
    case jigsaw::Step::ChangeSet:
      // No set left with pieces ends the puzzle too, even below 16 placements.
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

}  // namespace sb
