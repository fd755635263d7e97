/*
 * Fixes the back-to-front layer order and computes a sprite's world box.
 */
#include "platform/render/Sprite.h"

#include "platform/object/GameObject.h"

namespace sb {

const std::vector<std::string>& SortingLayers() {
  static const std::vector<std::string> layers = {"Background", "Default", "Foreground",
                                                  "DragLayer", "Top"};
  return layers;
}

int SortingLayerIndex(const std::string& name) {
  const auto& l = SortingLayers();
  for (size_t i = 0; i < l.size(); ++i)
    if (l[i] == name) return static_cast<int>(i);
  // The position of "Default" in the list above; change both together.
  return 1;
}

Rect SpriteRenderer::bounds() const {
  Vec2 c = gameObject().position().xy();
  Vec3 s = gameObject().lossyScale();
  // A mirrored object has a negative scale, which without fabs would swap the box's min and max.
  Vec2 half{std::fabs(size.x * s.x) * 0.5f, std::fabs(size.y * s.y) * 0.5f};
  return {c - half, c + half};
}

}  // namespace sb
