/*
 * Chains two scale tweens through their completion callbacks, the second restarting the whole
 * cycle.
 */
#include "levels/lunchbox/PulseLoop.h"

#include "platform/anim/Tween.h"
#include "platform/object/Component.h"
#include "platform/object/GameObject.h"
#include "platform/object/Handle.h"

namespace sb {

void StartPulseLoop(Component& owner, GameObject& button) {
  // The callbacks hold a handle, not the reference, because the button may be gone by then; a
  // failed lookup ends the chain.
  Handle<GameObject> btn(button);
  Component* o = &owner;
  DOScale(button, 0.5f, 0.7f).SetEase(Ease::InOutSine).OnComplete(o, [o, btn] {
    GameObject* b = btn.Get();
    if (!b) return;
    DOScale(*b, 1.0f, 0.7f).SetEase(Ease::OutBounce).OnComplete(o, [o, btn] {
      if (GameObject* again = btn.Get()) StartPulseLoop(*o, *again);
    });
  });
}

}  // namespace sb
