/*
 * Takes one toy from pick-up to its spot or back. A press reveals the target, raises the sorting
 * orders and fixes the home position; a release compares collider bounds, then either counts the
 * toy on DragDropLevelHandling and tweens it to the target, or glides it home. The toy's own
 * collider doubles as state: it is off while the toy is placed or travelling. A release under
 * pause is finished later by Update.
 */
#include "levels/lunchbox/DragToys.h"

#include "levels/lunchbox/DragDropLevelHandling.h"
#include "levels/lunchbox/LunchboxCommon.h"
#include "platform/anim/Tween.h"
#include "platform/object/GameObject.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/Sprite.h"
#include "platform/scene/World.h"

namespace sb {

namespace {
// Null covers both a missing child and a child without a sprite, so callers need a single check.
SpriteRenderer* ChildSprite(const GameObject& o, size_t i) {
  GameObject* c = o.GetChild(i);
  return c ? c->GetComponent<SpriteRenderer>() : nullptr;
}
}  // namespace

void DragToys::Start() {
  stop = true;
  isTutorialDrag = true;
  childSortingInd.clear();
  Location = gameObject().position();
  if (auto* sr = GetComponent<SpriteRenderer>()) {
    mySortingOrdder = sr->sortingOrder;
    // Children without a sprite keep a slot so that indices stay those of the children.
    for (size_t i = 0; i < gameObject().childCount(); ++i) {
      auto* csr = ChildSprite(gameObject(), i);
      childSortingInd.push_back(csr ? csr->sortingOrder : 0);
    }
  }
}

void DragToys::OnMouseDown() {
  if (GamePaused()) return;
  if (GameObject* target = myMainObj.Get()) target->SetActive(true);
  stop = true;
  if (!isTutorialDrag) return;
  offset = gameObject().position() - PointerWorldPoint(world(), screenPoint.z);
  if (auto* sr = GetComponent<SpriteRenderer>()) {
    // Raised relative to the current value: 3 becomes 18. SortChanged later writes back the values
    // saved in Start, not a subtraction.
    sr->sortingOrder += 15;
    for (size_t i = 0; i < gameObject().childCount(); ++i)
      if (auto* csr = ChildSprite(gameObject(), i)) csr->sortingOrder += 5;
  }
  ActionDownEvent.Invoke();
  // Only the first press sets home, replacing the position from Start. Later presses keep it, so
  // picking the toy up elsewhere does not move its home.
  if (!positionSet) {
    positionSet = true;
    Location = gameObject().position();
  }
}

void DragToys::OnMouseDrag() {
  // Under the pause dialog the finger moves over the dialog, not the level.
  if (GamePaused() || !(stop && isTutorialDrag)) return;
  gameObject().SetPosition(PointerWorldPoint(world(), screenPoint.z) + offset);
  ActionMoveEvent.Invoke();
}

void DragToys::OnMouseUp() {
  // A toy let go under the pause dialog is not placed there: it stays where it was held and
  // goes home once the game resumes.
  if (GamePaused()) {
    homeAfterPause_ = true;
    return;
  }
  GameObject* target = myMainObj.Get();
  if (target) target->SetActive(false);
  auto* col = GetComponent<Collider2D>();
  auto* targetCol = target ? target->GetComponent<Collider2D>() : nullptr;
  // Any overlap of the two bounding boxes is enough; the centres need not meet. If the target or
  // its collider is missing, the toy counts as missed and goes home.
  if (col && targetCol && col->bounds().Intersects(targetCol->bounds())) {
    // Must come before the check at the end of this method, which reads an enabled collider as
    // "not placed" and would send the toy home.
    col->SetEnabled(false);
    world().log().Info("placed");
    auto* sr = GetComponent<SpriteRenderer>();
    auto* tsr = target->GetComponent<SpriteRenderer>();
    if (sr && tsr) sr->sortingOrder = tsr->sortingOrder;
    // Counted at release, not on arrival, so the level can finish while the last toy is still
    // travelling.
    if (auto* level = DragDropLevelHandling::instance.Get())
      ++level->ItemsPlaced;
    else
      world().log().Error("DragToys: level \"" + LevelNameOf(gameObject()) +
                          "\" has no DragDropLevelHandling; the toy \"" + gameObject().name +
                          "\" was placed but not counted");
    // Speed-based, so 20 is units per second: 10 units take half a second.
    DOMove(gameObject(), target->position(), 20.0f)
        .SetSpeedBased()
        .SetEase(Ease::Linear)
        .OnComplete(this, [this] { gameObject().SetParent(nullptr, true); });
  }
  ActionUpEvent.Invoke();
  if (col && col->enabled()) GlideHome();
}

void DragToys::Update() {
  // Waits for the pause to end, then completes the postponed release once. It takes the way home
  // without testing for overlap, even if the toy was held over its spot.
  if (!homeAfterPause_ || GamePaused()) return;
  homeAfterPause_ = false;
  if (GameObject* target = myMainObj.Get()) target->SetActive(false);
  auto* col = GetComponent<Collider2D>();
  if (col && col->enabled()) GlideHome();
}

void DragToys::GlideHome() {
  // Off during the flight so that the toy cannot be picked up halfway; the completion callback
  // turns it on again before restoring the sorting orders.
  if (auto* col = GetComponent<Collider2D>()) col->SetEnabled(false);
  DOMove(gameObject(), Location, 20.0f)
      .SetSpeedBased()
      .SetEase(Ease::Linear)
      .OnComplete(this, [this] {
        if (auto* c = GetComponent<Collider2D>()) c->SetEnabled(true);
        SortChanged();
      });
}

void DragToys::SortChanged() {
  auto* sr = GetComponent<SpriteRenderer>();
  if (!sr) return;
  sr->sortingOrder = mySortingOrdder;
  // Both limits matter: children may have been added or removed since Start recorded their orders.
  for (size_t i = 0; i < gameObject().childCount() && i < childSortingInd.size(); ++i)
    if (auto* csr = ChildSprite(gameObject(), i)) csr->sortingOrder = childSortingInd[i];
}

// A toy waits to go onto its own spot; a placed toy's collider is off, and so is one gliding
// home.
void DragToys::NextMoves(std::vector<NextMove>& out) const {
  const GameObject* spot = myMainObj.Get();
  if (spot && TakesPresses(gameObject()))
    out.push_back(DragTo(gameObject(), spot->position(), "toy " + gameObject().name));
}

}  // namespace sb
