#pragma once
// Module render: world-space drawing data (sprites, textures, sorting), the camera and screen
// effects. Headers include math and object; the pixels themselves are drawn by a backend.
//
// World-space drawing data: sprites, textures and their sorting.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/math/Math.h"
#include "platform/object/Component.h"

namespace sb {

// 8-bit RGBA pixels that the renderer uploads whole when `version` changes.
class Texture2D {
 public:
  Texture2D(int w, int h) : width(w), height(h), pixels(size_t(w) * size_t(h) * 4, 0) {}
  int width, height;
  std::vector<uint8_t> pixels;
  bool filterPoint = false;
  bool wrapClamp = true;
  uint64_t version = 0;  // bump after changing pixels ("apply")
  void Apply() { ++version; }
};

// Sorting layers, back to front.
const std::vector<std::string>& SortingLayers();
int SortingLayerIndex(const std::string& name);  // unknown names sort as "Default"

class SpriteRenderer : public Component {
 public:
  // An emoji ("🍩") or a drawn shape: "shape:rect", "shape:roundrect", "shape:circle",
  // "shape:ring", "shape:star", "shape:heart", "shape:triangle", "shape:outline" (a rounded
  // outline). Shapes take their colour from `color`.
  std::string sprite;
  Color color = Color::White();
  Color materialColor = Color::White();
  Vec2 size{1, 1};  // world units at scale 1
  std::string sortingLayerName = "Default";
  int sortingOrder = 0;
  bool flipX = false;
  // Optional pixels drawn instead of the sprite (the painting canvas).
  std::shared_ptr<Texture2D> texture;

  Rect bounds() const;
};

}  // namespace sb
