#pragma once
// The jigsaw mini-game: 16 pieces offered set by set below the board, an instruction pop-up
// first, a pause panel, and a level-complete panel once every piece is in place.
// isLandedFromGP tells it the player came from the gameplay scene (set just before the gameplay
// scene loads it; cleared by the main menu); the jigsaw itself does not need it.
#include <string>
#include <vector>

#include "core/MiniGameLanding.h"
#include "minigames/MiniGameFlow.h"
#include "platform/object/Handle.h"
#include "platform/object/Sequence.h"
#include "platform/scene/Instance.h"

namespace sb {

class PuzzleManager : public MiniGameFlow {
 public:
  PuzzleManager() : MiniGameFlow(MiniGameAds{.bannerWhilePlaying = true}) {}

  static constexpr int kPieces = 16;
  static inline Instance<PuzzleManager> instance;
  static inline RunFlag<PuzzleLandedFlag> isLandedFromGP;  // MiniGameLanding::puzzle

  std::vector<Handle<GameObject>> Sets;
  int ActiveSet = 0;
  int PlacedPiecesNumber = 0;
  Handle<GameObject> SolvedPuzzle;
  Handle<GameObject> LevelCompletePanel;
  Handle<GameObject> NextButtononLC;

  void Awake() override;
  void Start() override;

  void ChangingSet();
  void InstructionPopup_OkPressed() { CloseInstruction(); }
  Sequence LevelComplete();

  bool solved() const { return solved_; }

 private:
  // Solved, the jigsaw does not hold itself (every piece is placed): no pause over its win.
  bool Finished() const override { return solved_; }
  void Solve();
  bool solved_ = false;
};

}  // namespace sb
