#pragma once
// Listens to the canvas's measure and does nothing with it: its subscription is what lets the
// canvas complete its task.
#include "platform/object/Component.h"

namespace sb {

class terynaam : public Component {
 public:
  void OnEnable() override;
  void OnDisable() override;
  void koibnaam(float /*per*/) {}
};

}  // namespace sb
