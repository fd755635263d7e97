/*
 * Decides what happens when a piece touches a slot with the same tag: food is consumed and counted
 * down in LevelHandler, a lid closes the box. OnTriggerEnter2D leads to PlaceFood or CloseLid; the
 * last piece of a kind leads on to AllObjectsPlaced, which freezes the tray and slides it away,
 * and then to BringNextTray. The slot's isPlaced, the level's counters and taskIndex, and
 * ButtonsPopTween::instance carry the state between these steps. If no further tray exists,
 * CloseWithoutLid puts the level into its closed state so that the stickers still appear.
 */
#include "levels/lunchbox/CollisionDetection.h"

#include <string>

#include "levels/lunchbox/ButtonsPopTween.h"
#include "levels/lunchbox/DragObjects.h"
#include "levels/lunchbox/FoodRows.h"
#include "levels/lunchbox/LevelHandler.h"
#include "levels/lunchbox/LunchboxCommon.h"
#include "platform/anim/Tween.h"
#include "platform/object/At.h"
#include "platform/object/GameObject.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/Sprite.h"
#include "platform/scene/World.h"

namespace sb {

namespace {
const Vec3 kTrayOnStage{0, -6, 0};
const Vec3 kTrayGone{-12, -6, 0};

void DestroyPiece(World& w, GameObject& piece) {
  if (auto* drag = piece.GetComponent<DragObjects>()) w.Destroy(drag);
  w.Destroy(&piece);
}

// The settling tween starts from the first one's completion, since both drive the same scale; the
// lid goes to 1.3 and then 1.0, 0.3 s each.
void ZoomAndSettle(Component& owner, float zoomed, float target) {
  DOScale(owner.gameObject(), zoomed, 0.3f)
      .SetEase(Ease::InOutSine)
      .OnComplete(&owner, [&owner, target] {
        DOScale(owner.gameObject(), target, 0.3f).SetEase(Ease::OutBounce);
      });
}
}  // namespace

void CollisionDetection::Start() {
  instance = this;
}

LevelHandler* CollisionDetection::Level(const char* action) {
  LevelHandler* level = LevelHandler::instance.Get();
  if (!level)
    world().log().Error("CollisionDetection: level \"" + LevelNameOf(gameObject()) +
                        "\" has no LevelHandler; " + action);
  return level;
}

void CollisionDetection::OnTriggerEnter2D(Collider2D& other) {
  if (isPlaced) return;
  GameObject& piece = other.gameObject();
  if (piece.tag != gameObject().tag) return;
  // A piece touching two matching slots in one frame is taken by the first of them only.
  if (!other.enabled() || piece.destroyPending()) return;
  // PlaceFood sets both PlacingHandler and isPlaced, so a slot takes one food at most; a refused
  // piece changes neither and the slot stays open.
  for (const FoodRow& row : kFoodRows) {
    if (isPlaced) break;
    if (PlacingHandler == 0 && piece.tag == row.tag) PlaceFood(row, piece, other);
  }
  if (!isPlaced && piece.tag == kLidTag) CloseLid(piece, other);
}

void CollisionDetection::PlaceFood(const FoodRow& row, GameObject& piece,
                                   Collider2D& pieceCollider) {
  // Without a level to count on, the piece is refused and glides home: nothing half-done.
  LevelHandler* level = Level("the piece was refused");
  if (!level) return;
  PlacingHandler = 1;
  if (ButtonsPopTween* tray = ButtonsPopTween::instance.Get())
    tray->RemoveItem(&piece);
  else
    world().log().Error("CollisionDetection: level \"" + LevelNameOf(gameObject()) +
                        "\" has no tray on stage (ButtonsPopTween)");
  DestroyPiece(world(), piece);
  isPlaced = true;
  // Off at once, so another slot touched in the same frame fails the enabled() check and does not
  // count the piece again.
  pieceCollider.SetEnabled(false);
  if (row.tag == "Berry")
    if (ButtonsPopTween* tray = ButtonsPopTween::instance.Get()) tray->RemoveItem(&gameObject());
  // row.counter is a pointer to a LevelHandler member, so one line serves whichever food the row
  // describes; a count of 1 drops to 0 and sends the tray away.
  int& counter = level->*row.counter;
  --counter;
  ObjectPlaced();
  if (counter == 0) AllObjectsPlaced();
  if (row.tag == "Donut" && level->isFirstLevel)
    if (GameObject* hand = level->HandIndication.Get()) hand->SetActive(false);
}

void CollisionDetection::CloseLid(GameObject& piece, Collider2D& pieceCollider) {
  LevelHandler* level = Level("the lid was refused");
  if (!level) return;
  DestroyPiece(world(), piece);
  if (auto* sr = GetComponent<SpriteRenderer>()) sr->color = Color::White();
  ZoomAndSettle(*this, 1.3f, 1.0f);
  isPlaced = true;
  pieceCollider.SetEnabled(false);
  if (auto* box = GetComponent<BoxCollider2D>()) box->SetEnabled(false);
  level->LidPlaced = true;
  if (GameObject* stickers = level->Stickers.Get()) stickers->SetActive(true);
  level->PlacingStickers = true;
}

void CollisionDetection::ObjectPlaced() {
  if (SoundOn(world()))
    if (auto* snd = PlacementSound.Get()) snd->Play();
  if (auto* sr = GetComponent<SpriteRenderer>()) sr->color = Color::White();
  if (auto* box = GetComponent<BoxCollider2D>()) box->SetEnabled(false);
  ZoomAndSettle(*this, ZoomedScale, TargetScale);
}

void CollisionDetection::AllObjectsPlaced() {
  LevelHandler* level = Level("the tray cannot change");
  if (!level) return;
  // The tray freezes before it slides, so leftover pieces cannot be dragged off it during the 1.5
  // s.
  if (ButtonsPopTween* tray = ButtonsPopTween::instance.Get()) tray->DisbaleDragComponent();
  const Handle<GameObject>* tray = At(level->trays, level->taskIndex);
  GameObject* onStage = tray ? tray->Get() : nullptr;
  if (!onStage) {
    world().log().Error("CollisionDetection: level \"" + LevelNameOf(gameObject()) +
                        "\" has no tray at index " + std::to_string(level->taskIndex));
    // The index still has to advance, or a missing tray would stop the level here.
    BringNextTray();
    return;
  }
  DOMove(*onStage, kTrayGone, 1.5f).SetEase(Ease::OutFlash).OnComplete(this, [this] {
    BringNextTray();
  });
}

void CollisionDetection::BringNextTray() {
  LevelHandler* level = Level("the next tray cannot come");
  if (!level) return;
  // Advanced before the lookup: with two trays, leaving index 0 brings index 1, and leaving index
  // 1 finds nothing and closes the box.
  ++level->taskIndex;
  const Handle<GameObject>* tray = At(level->trays, level->taskIndex);
  GameObject* next = tray ? tray->Get() : nullptr;
  if (!next) {
    CloseWithoutLid(*level, "has no tray after the one that just left");
    return;
  }
  // A handle, not the raw pointer, because the tray may be destroyed during the 1 s slide; the
  // callback then stops.
  Handle<GameObject> arriving(next);
  DOMove(*next, kTrayOnStage, 1.0f).SetEase(Ease::InFlash).OnComplete(this, [this, arriving] {
    GameObject* tray = arriving.Get();
    if (!tray) return;
    if (auto* pop = tray->GetComponent<ButtonsPopTween>()) pop->SetEnabled(true);
    if (auto* drag = tray->GetComponent<DragObjects>()) drag->SetEnabled(true);
    if (tray->tag == kLidTag)
      if (LevelHandler* lvl = Level("the lid slot cannot show")) lvl->TiffinFilled = true;
  });
}

// Sets LidPlaced and PlacingStickers and shows Stickers just as CloseLid does, so the sticker
// stage opens here too.
void CollisionDetection::CloseWithoutLid(LevelHandler& level, const char* why) {
  world().log().Error("CollisionDetection: level \"" + LevelNameOf(gameObject()) + "\" " + why +
                      "; the box closes without its lid tray");
  if (GameObject* lidSlot = level.TiffinLidPlacement.Get()) {
    lidSlot->SetActive(true);
    if (auto* sr = lidSlot->GetComponent<SpriteRenderer>()) sr->color = Color::White();
    // Marks the lid slot as filled, so OnTriggerEnter2D ignores pieces there and NextMoves does
    // not offer it.
    if (auto* slot = lidSlot->GetComponent<CollisionDetection>()) slot->isPlaced = true;
  }
  level.LidPlaced = true;
  if (GameObject* stickers = level.Stickers.Get()) stickers->SetActive(true);
  level.PlacingStickers = true;
}

// An empty slot waits for a piece of its own kind.
void CollisionDetection::NextMoves(std::vector<NextMove>& out) const {
  if (!isPlaced) DragObjects::MovesOnto(gameObject(), gameObject().tag, out);
}

}  // namespace sb
