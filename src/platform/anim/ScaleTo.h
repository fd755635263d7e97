#pragma once
// Tweens a referenced object's uniform scale; nothing when the reference is empty.
#include "platform/anim/Ease.h"
#include "platform/object/GameObject.h"
#include "platform/object/Handle.h"

namespace sb {

void ScaleTo(const Handle<GameObject>& o, float to, float duration, Ease ease);

}  // namespace sb
