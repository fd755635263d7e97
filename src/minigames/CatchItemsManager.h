#pragma once
// The catch game's flow: the instruction pop-up, pause, the win sequence and leaving. The
// spawner drops items, the bucket counts catches and declares the win, the miss detector counts
// lives and declares the loss.
//
// isLandedFromGP tells it the player came from the gameplay scene (set just before the gameplay
// scene loads it; cleared by the main menu): only then does the win pop-up offer the next button.
#include <string>
#include <vector>

#include "core/MiniGameLanding.h"
#include "minigames/MiniGameFlow.h"
#include "platform/object/Handle.h"
#include "platform/object/Sequence.h"
#include "platform/scene/Instance.h"

namespace sb {

template <class T>
class TypeBuilder;

class CatchItemsManager : public MiniGameFlow {
 public:
  CatchItemsManager() : MiniGameFlow(MiniGameAds{.bannerWhilePlaying = false}) {}

  static inline Instance<CatchItemsManager> instance;
  static inline RunFlag<CatchObjectsLandedFlag> isLandedFromGP;  // MiniGameLanding::catchObjects

  // --- authored in the scene (the shared ones in MiniGameFlow) ---
  Handle<GameObject> LevelCompletePopup;
  Handle<GameObject> NextButtonLC;  // hidden as authored
  Handle<GameObject> LevelFailedPopup;
  Handle<GameObject> Spawner;  // hidden as authored, shown by the instruction's OK
  Handle<GameObject> MissItemDetector;
  Handle<GameObject> MagicCap;

  static void Bind(TypeBuilder<CatchItemsManager>& type);

  void Start() override;

  void OK_InstructionPopup() { CloseInstruction(); }
  void LevelComplete();
  Sequence LevelCompleteDelay();

 private:
  void StartPlay() override;
  std::vector<Handle<GameObject>> PlayObjects() const override {
    return {MagicCap, Spawner, MissItemDetector};
  }
};

}  // namespace sb
