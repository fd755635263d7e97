#pragma once
// A UI layer laid out on the map in world units times `pixelsPerUnit`: it follows the camera so
// its buttons stay on their places of the map while the view pans, and it is drawn over the map
// like any other UI.
#include "platform/math/Math.h"
#include "platform/object/Component.h"

namespace sb {

class MapPanLayer : public Component {
 public:
  void Start() override { Follow(); }
  void LateUpdate() override { Follow(); }

  // Design pixels per world unit at the camera's current size.
  float pixelsPerUnit() const;
  // The map point (world units) under an element of this layer.
  Vec2 MapPointOf(const GameObject& element) const;

 private:
  void Follow();
};

}  // namespace sb
