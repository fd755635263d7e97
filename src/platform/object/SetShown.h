#pragma once
// Shows or hides a referenced object; nothing when the reference is empty.
#include "platform/object/GameObject.h"
#include "platform/object/Handle.h"

namespace sb {

inline void SetShown(const Handle<GameObject>& o, bool on) {
  if (GameObject* g = o.Get()) g->SetActive(on);
}

}  // namespace sb
