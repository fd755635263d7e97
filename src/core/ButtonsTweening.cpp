/*
 * Grows the items to full scale in turn, from a coroutine that Start and every StartAnimations
 * call launch anew.
 */
#include "core/ButtonsTweening.h"

#include "platform/anim/Tween.h"
#include "platform/object/GameObject.h"

namespace sb {

void ButtonsTweening::Start() {
  instance = this;
  StartCoroutine(ItemsAnimation());
}

void ButtonsTweening::StartAnimations() {
  StartCoroutine(ItemsAnimation());
}

Sequence ButtonsTweening::ItemsAnimation() {
  co_await WaitSeconds{1.5f};
  for (auto& item : items) {
    if (GameObject* o = item.Get()) DOScale(*o, 1.0f, fadetime).SetEase(Ease::OutBounce);
    // Waited even after a missing item: the third starts about 1.5 + 2 * 0.15 = 1.8 s in.
    co_await WaitSeconds{0.15f};
  }
}

}  // namespace sb
