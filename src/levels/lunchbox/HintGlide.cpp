/*
 * Starts the glide afresh whenever the object is shown and kills it when hidden, so loops do not
 * pile up.
 */
#include "levels/lunchbox/HintGlide.h"

#include "platform/anim/Tween.h"
#include "platform/object/GameObject.h"

namespace sb {

void HintGlide::OnEnable() {
  gameObject().SetLocalPosition(from);
  DOLocalMove(gameObject(), to, duration).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Restart);
}

void HintGlide::OnDisable() {
  DOKill(gameObject());
}

}  // namespace sb
