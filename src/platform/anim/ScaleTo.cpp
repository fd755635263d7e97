/*
 * Starts an eased DOScale on the referenced object, setting the ease explicitly.
 */
#include "platform/anim/ScaleTo.h"

#include "platform/anim/Tween.h"

namespace sb {

void ScaleTo(const Handle<GameObject>& o, float to, float duration, Ease ease) {
  if (GameObject* g = o.Get()) DOScale(*g, to, duration).SetEase(ease);
}

}  // namespace sb
