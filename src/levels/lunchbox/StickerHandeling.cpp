/*
 * Grows the object to ZoomedScale over a quarter second, then, once that tween completes, bounces
 * it to TargetScale.
 */
#include "levels/lunchbox/StickerHandeling.h"

#include "platform/anim/Tween.h"
#include "platform/object/GameObject.h"

namespace sb {

void StickerHandeling::Start() {
  instance = this;
}

void StickerHandeling::TweenSticker() {
  DOScale(gameObject(), ZoomedScale, 0.25f).SetEase(Ease::InOutSine).OnComplete(this, [this] {
    DOScale(gameObject(), TargetScale, 0.25f).SetEase(Ease::OutBounce);
  });
}

}  // namespace sb
