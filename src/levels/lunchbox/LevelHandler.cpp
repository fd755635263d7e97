/*
 * Checks the level's scene data at the start and runs its closing steps. TiffinFilled and
 * PlacingStickers are signals raised by other code: the first makes Update show the lid's slot,
 * the second lets NextMoves offer the stickers. StickerHandling then shows and stores the choice
 * and brings up the tick button.
 */
#include "levels/lunchbox/LevelHandler.h"

#include <string>

#include "core/StickerBook.h"
#include "levels/lunchbox/ButtonsPopTween.h"
#include "levels/lunchbox/CollisionDetection.h"
#include "levels/lunchbox/FoodRows.h"
#include "levels/lunchbox/LunchboxCommon.h"
#include "levels/lunchbox/PulseLoop.h"
#include "levels/lunchbox/StickerHandeling.h"
#include "platform/object/GameObject.h"
#include "platform/render/Sprite.h"
#include "platform/scene/World.h"

namespace sb {

void LevelHandler::Start() {
  instance = this;
  // Replaces whatever the scene stored, so the length agrees with the list.
  TraysLength = static_cast<int>(trays.size());
  ReportBrokenData();
  if (isFirstLevel)
    if (GameObject* hand = HandIndication.Get()) hand->SetActive(true);
}

// Only logs: the level starts whatever is found. Foods are compared by tag across trays and slots,
// then the number and order of trays is checked.
void LevelHandler::ReportBrokenData() const {
  const std::string level = LevelNameOf(gameObject());
  int kinds = 0;
  const auto slots = gameObject().GetComponentsInChildren<CollisionDetection>(true);
  for (const FoodRow& row : kFoodRows) {
    const int want = this->*row.counter;
    // A food at 0 is not part of this level and needs no tray.
    if (want <= 0) continue;
    ++kinds;
    // A counter that can never reach 0 would leave the child stuck on that tray.
    int pieces = 0, places = 0;
    // Only pieces listed in a tray's ButtonsPopTween items count; each comparison adds 0 or 1.
    for (const Handle<GameObject>& t : trays)
      if (auto* pop = t ? t->GetComponent<ButtonsPopTween>() : nullptr)
        for (const Handle<GameObject>& item : pop->items) pieces += item && item->tag == row.tag;
    for (const CollisionDetection* slot : slots) places += slot->gameObject().tag == row.tag;
    // Surplus is accepted, shortage is not: 3 wanted with 4 pieces and 2 slots is reported because
    // of the slots.
    if (pieces < want || places < want)
      world().log().Error("LevelHandler: level \"" + level + "\" counts " + std::to_string(want) +
                          " \"" + std::string(row.tag) + "\" but has " + std::to_string(pieces) +
                          " piece(s) and " + std::to_string(places) + " slot(s) for it");
  }
  for (size_t i = 0; i < trays.size(); ++i)
    if (!trays[i])
      world().log().Error("LevelHandler: level \"" + level + "\" has no tray at index " +
                          std::to_string(i));
  // One tray per kind plus the lid's: 3 kinds need at least 4 trays. The last tray's tag is
  // examined only when there are enough.
  if (static_cast<int>(trays.size()) < kinds + 1)
    world().log().Error("LevelHandler: level \"" + level + "\" has " +
                        std::to_string(trays.size()) + " tray(s) for " + std::to_string(kinds) +
                        " kind(s) of food and the lid");
  else if (!trays.empty() && trays.back() && trays.back()->tag != kLidTag)
    world().log().Error("LevelHandler: the last tray of level \"" + level +
                        "\" is not tagged \"TiffinLid\"");
}

void LevelHandler::Update() {
  if (!TiffinFilled) return;
  if (GameObject* slot = TiffinLidPlacement.Get()) slot->SetActive(true);
  // Lowered at once so that each signal shows the slot a single time; left up, it would switch the
  // slot on again every frame.
  TiffinFilled = false;
}

void LevelHandler::StickerHandling(int StickerNumber) {
  ActiveSticker = StickerNumber;
  // Walks the full list because the other stickers must be hidden. A number outside the list, or
  // an empty handle at its index, hides the rest and stores nothing.
  for (size_t i = 0; i < StickersOnLid.size(); ++i) {
    GameObject* sticker = StickersOnLid[i].Get();
    if (!sticker) continue;
    if (static_cast<int>(i) != StickerNumber) {
      sticker->SetActive(false);
      continue;
    }
    sticker->SetActive(true);
    // Kept at once, not at the tick: a child who leaves from the lid still has the sticker.
    KeepSticker(world().settings(), LevelNameOf(gameObject()), StickerNumber);
    if (auto* zoom = sticker->GetComponent<StickerHandeling>()) zoom->TweenSticker();
    if (auto* fx = StickerPlacingParticles.Get()) fx->Play();
    if (GameObject* tick = TickButton.Get()) tick->SetActive(true);
    if (SoundOn(world()))
      if (auto* snd = StickerSound.Get()) snd->Play();
    OnScaleLoop();
  }
}

void LevelHandler::OnScaleLoop() {
  if (GameObject* tick = TickButton.Get()) StartPulseLoop(*this, *tick);
}

// The box's end: any sticker will do (the tick is the level controller's).
void LevelHandler::NextMoves(std::vector<NextMove>& out) const {
  // Before the sticker stage there is nothing to offer here; afterwards, every button found bound
  // to StickerHandling becomes a possible tap.
  if (!PlacingStickers) return;
  if (const GameObject* stickers = Stickers.Get())
    ForEachButtonCalling(
        *stickers, "StickerHandling", "LevelHandler",
        [&](GameObject& b, const Binding&) { out.push_back(TapOn(b, "sticker")); });
}

}  // namespace sb
