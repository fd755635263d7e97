#pragma once
// Keeps a button (or a row of them) out of the advertising banner's strip along the bottom of
// the screen: while a banner is shown the object is lifted just clear of it, and it goes back
// down when the banner hides. Works on UI elements and on scene objects with a sprite or
// collider; only the lift it added itself is ever taken away again.
#include <optional>

#include "platform/math/Math.h"
#include "platform/object/Component.h"

namespace sb {

class BannerClearance : public Component {
 public:
  float margin = 16;  // design pixels kept free above the strip

  void LateUpdate() override;

  float liftPixels() const { return liftPx_; }

 private:
  // Bottom edge in screen design pixels (origin bottom-left), without the lift added here.
  std::optional<float> RestingBottom() const;
  // Design pixels on screen to the object's local units, vertically.
  float PixelsToLocal(float px) const;

  float liftPx_ = 0;
};

}  // namespace sb
