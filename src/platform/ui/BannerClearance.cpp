/*
 * After the frame's updates, works out how far the object must rise to clear the banner and moves
 * it by the difference from the lift it already has. Moving by the difference keeps position
 * changes made elsewhere.
 */
#include "platform/ui/BannerClearance.h"

#include <algorithm>
#include <cmath>

#include "platform/object/GameObject.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/Sprite.h"
#include "platform/scene/World.h"
#include "platform/ui/UI.h"

namespace sb {

namespace {

bool OnCanvas(const GameObject& o) {
  return o.GetComponent<RectTransform>() && o.GetComponentInParent<Canvas>();
}

}  // namespace

std::optional<float> BannerClearance::RestingBottom() const {
  const GameObject& o = gameObject();
  float bottom = 0;
  if (OnCanvas(o)) {
    // Canvas pixels are design pixels with the origin at the middle of the screen.
    bottom = o.GetComponent<RectTransform>()->rect().min.y + Camera::kDesignHeight * 0.5f;
  } else {
    Rect r;
    if (auto* c = o.GetComponent<Collider2D>())
      r = c->bounds();
    else if (auto* s = o.GetComponent<SpriteRenderer>())
      r = s->bounds();
    else
      return std::nullopt;
    bottom = world().camera.WorldToScreenPoint({0, r.min.y, 0}).y;
  }
  // Taking the own lift off keeps the result steady. With a strip of 150, a margin of 16 and a
  // resting bottom of 100 the lift is 66; measured at 166 without this, the next frame would want
  // 0 and drop the object again.
  return bottom - liftPx_;
}

float BannerClearance::PixelsToLocal(float px) const {
  const GameObject& o = gameObject();
  float perPixel = 1;  // world or canvas units per design pixel
  if (!OnCanvas(o)) {
    const Camera& cam = world().camera;
    // The difference of two points one pixel apart cancels the camera's position and leaves its
    // scale.
    perPixel = cam.ScreenToWorldPoint({0, 1, 0}).y - cam.ScreenToWorldPoint({0, 0, 0}).y;
  }
  float parentScale = o.parent() ? std::fabs(o.parent()->lossyScale().y) : 1.0f;
  return parentScale > 1e-6f ? px * perPixel / parentScale : 0.0f;
}

void BannerClearance::LateUpdate() {
  IAds* ads = world().services.ads;
  float strip = ads ? ads->BannerHeight() : 0.0f;
  float want = 0;
  if (strip > 0)
    if (auto bottom = RestingBottom()) want = std::max(0.0f, strip + margin - *bottom);
  if (want == liftPx_) return;
  Vec3 p = gameObject().localPosition();
  p.y += PixelsToLocal(want - liftPx_);
  gameObject().SetLocalPosition(p);
  liftPx_ = want;
}

}  // namespace sb
