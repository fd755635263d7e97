#pragma once
// Every level opens with its story card. Tests about what follows it load the scene without
// the card (right after the load, before the first frame), so their timings stay those of a
// level that begins on its first frame.
#include "platform/headless/HeadlessGame.h"
#include "platform/object/StartEvent.h"

namespace sb::test {

inline void SkipStoryCard(HeadlessGame& g) {
  if (GameObject* o = g.Find("GameManager"))
    if (auto* e = o->GetComponent<StartEvent>()) e->SetEnabled(false);
}

}  // namespace sb::test
