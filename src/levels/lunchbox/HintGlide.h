#pragma once
// A hint that shows the move to make: while shown, the object (the tutorial's pointing hand)
// glides from `from` to `to` (local positions) again and again.
#include "platform/math/Math.h"
#include "platform/object/Component.h"

namespace sb {

class HintGlide : public Component {
 public:
  Vec3 from{};
  Vec3 to{};
  float duration = 1.5f;

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace sb
