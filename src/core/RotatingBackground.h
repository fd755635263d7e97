#pragma once
// The sunburst behind a completion dialog: turns slowly for as long as it is shown.
#include "platform/object/Component.h"

namespace sb {

class RotatingBackground : public Component {
 public:
  float degreesPerSecond = 30;
  void Update() override;
};

}  // namespace sb
