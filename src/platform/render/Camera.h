#pragma once
// The world camera: orthographic, looking down -z. Screen coordinates are pixels with the origin
// at the bottom-left, y up; the screen is always the 1080x1920 design resolution (the desktop
// window letterboxes it).
#include "platform/math/Math.h"

namespace sb {

class Camera {
 public:
  static constexpr int kDesignWidth = 1080;
  static constexpr int kDesignHeight = 1920;

  float orthographicSize = 10.0f;  // half the visible height in world units
  Vec3 position{0, 0, -10};
  Color background{0.55f, 0.82f, 0.96f, 1};

  int screenWidth() const { return kDesignWidth; }
  int screenHeight() const { return kDesignHeight; }
  float aspect() const { return float(kDesignWidth) / float(kDesignHeight); }
  float halfWidth() const { return orthographicSize * aspect(); }

  Vec3 ScreenToWorldPoint(Vec3 screen) const {
    float u = screen.x / float(kDesignWidth) - 0.5f, v = screen.y / float(kDesignHeight) - 0.5f;
    return {position.x + u * 2 * halfWidth(), position.y + v * 2 * orthographicSize,
            position.z + screen.z};
  }
  Vec3 WorldToScreenPoint(Vec3 world) const {
    float u = (world.x - position.x) / (2 * halfWidth()) + 0.5f;
    float v = (world.y - position.y) / (2 * orthographicSize) + 0.5f;
    return {u * float(kDesignWidth), v * float(kDesignHeight), world.z - position.z};
  }
  Ray ScreenPointToRay(Vec2 screen) const {
    Vec3 p = ScreenToWorldPoint({screen.x, screen.y, 0});
    return {{p.x, p.y, position.z}, {0, 0, 1}};
  }
};

}  // namespace sb
