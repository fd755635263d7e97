#pragma once
// The mini-game's controller. isLandedFromGP tells it the player came from the gameplay scene
// (set just before the gameplay scene loads it; cleared by the main menu).
#include "platform/object/Component.h"

namespace sb {

class CatchItemsManager : public Component {
 public:
  static inline bool isLandedFromGP = false;
};

}  // namespace sb
