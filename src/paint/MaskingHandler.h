#pragma once
// Keeps the canvas's last coverage measure while it is enabled.
#include "platform/object/Component.h"

namespace sb {

class MaskingHandler : public Component {
 public:
  float value = 0;
  void OnEnable() override;
  void OnDisable() override;
  void OnValueChange(float percentage) { value = percentage; }
};

}  // namespace sb
