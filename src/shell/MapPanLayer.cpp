/*
 * Slides a screen-space layer against the camera so that it pans with the world, converting
 * between world units and pixels.
 */
#include "shell/MapPanLayer.h"

#include <algorithm>

#include "platform/object/GameObject.h"
#include "platform/scene/World.h"

namespace sb {

float MapPanLayer::pixelsPerUnit() const {
  const Camera& cam = world().camera;
  // orthographicSize is half the view's height: 1080 pixels at size 5 give 108 per unit. The floor
  // keeps a zero size from dividing by zero.
  return float(cam.screenHeight()) / (2 * std::max(1e-3f, cam.orthographicSize));
}

Vec2 MapPanLayer::MapPointOf(const GameObject& element) const {
  // Measured from the layer itself, so panning the layer and its elements together does not change
  // the result.
  const Vec3 offset = element.position() - gameObject().position();
  return Vec2{offset.x, offset.y} * (1 / pixelsPerUnit());
}

void MapPanLayer::Follow() {
  const Vec3 cam = world().camera.position;
  const float ppu = pixelsPerUnit();
  Vec3 p = gameObject().localPosition();
  gameObject().SetLocalPosition({-cam.x * ppu, -cam.y * ppu, p.z});
}

}  // namespace sb
