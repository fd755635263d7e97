#pragma once
// Moves its object sideways with a one-finger slide, within a fixed band.
#include "platform/input/Input.h"
#include "platform/object/Component.h"

namespace sb {

class LeftRightSwipe : public Component {
 public:
  float speed = 0.01f;  // world units per screen pixel of finger movement
  Touch touch;

  void Update() override;

 private:
  float MinX = -2;
  float MaxX = 2;
};

}  // namespace sb
