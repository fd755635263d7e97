#pragma once
// The find-the-items hunt: a busy picture holds items of six wanted kinds and distractors; the
// list shows for each kind how many are still to find and ticks it when it is done. When all six
// are done the celebration plays and the level-complete pop-up follows. There is no way to lose.
//
// isLandedFromGP tells it the player came from the gameplay scene (set just before the gameplay
// scene loads it; cleared by the main menu); the hunt shows its next button either way.
#include <array>
#include <string>
#include <vector>

#include "core/MiniGameLanding.h"
#include "minigames/MiniGameFlow.h"
#include "platform/object/Handle.h"
#include "platform/object/Sequence.h"
#include "platform/scene/Instance.h"
#include "platform/ui/UI.h"

namespace sb {

template <class T>
class TypeBuilder;

class FindObjectsManager : public MiniGameFlow {
 public:
  FindObjectsManager() : MiniGameFlow(MiniGameAds{.bannerWhilePlaying = true}) {}

  static inline Instance<FindObjectsManager> instance;
  static inline RunFlag<CollectItemsLandedFlag> isLandedFromGP;  // MiniGameLanding::collectItems

  // --- authored in the scene (the shared ones in MiniGameFlow) ---
  Handle<GameObject> LevelCompletePopup;
  Handle<GameObject> NextButtonLC;

  // The list: per kind its icon, tick, count label and count still to find.
  Handle<GameObject> ChipsButton, PringlesButton, LemonBottlesButton, CakeBoxesButton,
      EnergyDrinksButton, PepsiCansButton;
  Handle<GameObject> ChipsTick, PringlesTick, LemonBottlesTick, CakeBoxesTick, EnergyDrinksTick,
      PepsiCansTick;
  Handle<Text> ChipsText, PringlesText, LemonBottlesText, CakeBoxesText, EnergyDrinksText,
      PepsiCansText;
  int ChipsToCollect = 0, PringlesToCollect = 0, LemonBottlesToCollect = 0, CakeBoxesToCollect = 0,
      EnergyDrinksToCollect = 0, PepsiCansToCollect = 0;

  bool isLevelCompleted = false;
  Handle<GameObject> CollectTheObjectsTitle;

  static void Bind(TypeBuilder<FindObjectsManager>& type);

  void Start() override;
  void Update() override;

  void ChipsCollected() { Collect(0); }
  void PringlesCollected() { Collect(1); }
  void LemonBottleCollected() { Collect(2); }
  void CakeBoxCollected() { Collect(3); }
  void EnergyDrinkCollected() { Collect(4); }
  void PepsiCanCollected() { Collect(5); }

  void OK_InstructionPopup() { CloseInstruction(); }
  Sequence LevelComplete();

  // The wanted kinds in the order a tap tests them.
  struct Kind {
    const char* tag;
    Handle<GameObject> FindObjectsManager::*icon;
    Handle<GameObject> FindObjectsManager::*tick;
    Handle<Text> FindObjectsManager::*label;
    int FindObjectsManager::*count;
    bool FindObjectsManager::*done;
    void (FindObjectsManager::*collect)();
    float pop;  // seconds of each half of the icon's pop
  };
  static const std::array<Kind, 6> kKinds;
  bool IsDone(int kind) const { return this->*kKinds[size_t(kind)].done; }

 private:
  void Collect(int kind);

  bool ChipsDone = false, PringlesDone = false, LemonBottlesDone = false, CakeBoxesDone = false,
       EnergyDrinksDone = false, PepsiCansDone = false;
};

}  // namespace sb
