/*
 * Runs the hunt from one table, kKinds, whose member pointers let the same code serve each wanted
 * kind. A tapped item calls its kind's collect method, which lands in Collect and lowers the count
 * or sets the done flag. Update watches those flags and, once all are set, starts the celebration
 * a single time and pauses the game.
 */
#include "minigames/FindObjectsManager.h"

#include "minigames/MiniGameCommon.h"
#include "platform/anim/Tween.h"
#include "platform/scene/World.h"

namespace sb {

using M = FindObjectsManager;

// The row order is a contract: ChipsCollected calls Collect(0) and PepsiCanCollected calls
// Collect(5), so moving a row without its index would credit the wrong kind.
const std::array<M::Kind, 6> M::kKinds{{
    {"Chips", &M::ChipsButton, &M::ChipsTick, &M::ChipsText, &M::ChipsToCollect, &M::ChipsDone,
     &M::ChipsCollected, 0.5f},
    {"Pringles", &M::PringlesButton, &M::PringlesTick, &M::PringlesText, &M::PringlesToCollect,
     &M::PringlesDone, &M::PringlesCollected, 0.25f},
    {"LemonBottle", &M::LemonBottlesButton, &M::LemonBottlesTick, &M::LemonBottlesText,
     &M::LemonBottlesToCollect, &M::LemonBottlesDone, &M::LemonBottleCollected, 0.25f},
    {"CakeBox", &M::CakeBoxesButton, &M::CakeBoxesTick, &M::CakeBoxesText, &M::CakeBoxesToCollect,
     &M::CakeBoxesDone, &M::CakeBoxCollected, 0.25f},
    {"EnergyDrink", &M::EnergyDrinksButton, &M::EnergyDrinksTick, &M::EnergyDrinksText,
     &M::EnergyDrinksToCollect, &M::EnergyDrinksDone, &M::EnergyDrinkCollected, 0.25f},
    {"PepsiCan", &M::PepsiCansButton, &M::PepsiCansTick, &M::PepsiCansText, &M::PepsiCansToCollect,
     &M::PepsiCansDone, &M::PepsiCanCollected, 0.25f},
}};

namespace {
constexpr float kTitleScale = 0.7f;
constexpr float kTitleTime = 1.0f;
constexpr float kIconPeak = 1.4f;
constexpr float kIconRest = 1.2f;
}  // namespace

void M::Start() {
  instance = this;
  Arrive();
  for (const Kind& k : kKinds)
    if (Text* label = (this->*k.label).Get()) label->text = std::to_string(this->*k.count);
  if (GameObject* title = CollectTheObjectsTitle.Get())
    DOScale(*title, kTitleScale, kTitleTime).SetEase(Ease::OutBounce);
}

void M::Update() {
  MiniGameFlow::Update();
  if (isLevelCompleted) return;
  // The flags decide, not the counts, because a finished kind's count never drops to 0.
  for (const Kind& k : kKinds)
    if (!(this->*k.done)) return;
  isLevelCompleted = true;
  for (auto& p : LevelCompleteParticles)
    if (ParticleSystem* ps = p.Get()) ps->Play();
  StartCoroutine(LevelComplete());
  // Pausing makes ItemTap ignore further presses while the pop-up is on its way.
  isGamePaused = true;
}

void M::Collect(int kind) {
  const Kind& k = kKinds[size_t(kind)];
  int& count = this->*k.count;
  Text* label = (this->*k.label).Get();
  // A kind authored with 3 shows 3, then 2, then 1, and the third tap ticks it. A count of 0 also
  // lands here, so such a kind still needs one tap.
  if (count < 2) {
    // The last one: the tick takes the count's place (the count itself stays as it was).
    if (label) label->gameObject().SetActive(false);
    minigame::SetShown(this->*k.tick, true);
    this->*k.done = true;
  } else {
    --count;
    if (label) label->text = std::to_string(count);
  }
  GameObject* icon = (this->*k.icon).Get();
  if (!icon) return;
  // The second half of the pop starts later, so it looks the icon up again through a handle rather
  // than keeping a raw pointer that may have gone stale.
  Handle<GameObject> iconRef = icon;
  float d = k.pop;
  DOScale(*icon, kIconPeak, d).SetEase(Ease::OutElastic).OnComplete(this, [iconRef, d] {
    if (GameObject* i = iconRef.Get()) DOScale(*i, kIconRest, d).SetEase(Ease::OutElastic);
  });
}

Sequence M::LevelComplete() {
  co_await WaitSeconds{minigame::kPopupDelay};
  minigame::SetShown(LevelCompletePopup, true);
}

}  // namespace sb
