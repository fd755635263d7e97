#include "levels/lunchbox/ButtonsPopTween.h"

#include <algorithm>

#include "levels/lunchbox/DragObjects.h"
#include "levels/lunchbox/FoodRows.h"
#include "platform/anim/Tween.h"
#include "platform/object/GameObject.h"
#include "platform/physics/Physics2D.h"

namespace sb {

namespace {
void SetDraggable(GameObject& piece, bool on) {
  if (auto* drag = piece.GetComponent<DragObjects>()) drag->SetEnabled(on);
  if (auto* box = piece.GetComponent<BoxCollider2D>()) box->SetEnabled(on);
}
}  // namespace

void ButtonsPopTween::Start() {
  instance = this;
  StartAnimations();
}

void ButtonsPopTween::StartAnimations() {
  StopAllCoroutines();
  frozen_ = false;
  StartCoroutine(PopIn());
}

bool ButtonsPopTween::IsLid(const GameObject& o) const {
  return o.tag == kLidTag;
}

Sequence ButtonsPopTween::PopIn() {
  for (const Handle<GameObject>& h : items)
    if (GameObject* o = h.Get()) {
      if (IsLid(*o))
        DOScale(*o, 0.2f, fadetime).SetEase(Ease::OutElastic);
      else
        DOScale(*o, 0.5f, 0.25f).SetEase(Ease::OutElastic);
    }
  // Pieces placed meanwhile leave `items` under this walk, so each frame it takes the first
  // listed piece it has not popped yet instead of keeping an index into the list.
  std::vector<Handle<GameObject>> popped;
  while (!frozen_) {
    GameObject* next = nullptr;
    for (const Handle<GameObject>& h : items) {
      GameObject* o = h.Get();
      if (!o || o->destroyPending()) continue;
      bool seen = std::any_of(popped.begin(), popped.end(),
                              [o](const Handle<GameObject>& p) { return p.Get() == o; });
      if (!seen) {
        next = o;
        break;
      }
    }
    if (!next) break;
    popped.emplace_back(next);
    if (IsLid(*next))
      DOScale(*next, 0.6f, fadetime).SetEase(Ease::OutBounce);
    else
      DOScale(*next, 1.0f, 0.25f).SetEase(Ease::OutBounce);
    SetDraggable(*next, true);
    co_await WaitSeconds{0};
  }
}

void ButtonsPopTween::DisbaleDragComponent() {
  // A walk still popping pieces in must not make them draggable again.
  frozen_ = true;
  for (const Handle<GameObject>& h : items)
    if (GameObject* o = h.Get()) SetDraggable(*o, false);
}

void ButtonsPopTween::RemoveItem(const GameObject* piece) {
  std::erase_if(items, [piece](const Handle<GameObject>& h) { return !h || h.Get() == piece; });
}

}  // namespace sb
