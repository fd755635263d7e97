#pragma once
// Module render: world-space drawing data (sprites, textures, sorting), the camera and screen
// effects. Headers include math and object; the pixels themselves are drawn by a backend.
//
// World-space drawing data: sprites, textures and their sorting.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/math/Math.h"
#include "platform/object/Component.h"

namespace sb {

// 8-bit RGBA pixels, rows bottom-up (texture coordinate v = 0 is row 0). The renderer uploads
// them when `version` changes: only the rows marked since the last upload when Apply was given a
// row range, the whole picture otherwise. Always readable on the CPU.
class Texture2D {
 public:
  Texture2D(int w, int h) : width(w), height(h), pixels(size_t(w) * size_t(h) * 4, 0) {}
  int width, height;
  std::vector<uint8_t> pixels;
  bool filterPoint = false;
  bool wrapClamp = true;
  uint64_t version = 0;  // bump after changing pixels ("apply")
  void Apply() {
    ++version;
    dirtyAll_ = true;
  }
  // Only rows first..last (inclusive) changed since the last apply; ranges add up until the
  // renderer has taken them.
  void ApplyRows(int first, int last) {
    ++version;
    first = std::max(first, 0);
    last = std::min(last, height - 1);
    if (first > last) return;
    dirtyFirst_ = std::min(dirtyFirst_, first);
    dirtyLast_ = std::max(dirtyLast_, last);
  }
  // What the renderer must upload: [first, last] rows, or all of them. Clears the record.
  struct Dirty {
    bool all;
    int first, last;
  };
  Dirty TakeDirty() {
    Dirty d{dirtyAll_, dirtyFirst_, dirtyLast_};
    dirtyAll_ = false;
    dirtyFirst_ = INT32_MAX;
    dirtyLast_ = -1;
    return d;
  }

 private:
  bool dirtyAll_ = true;
  int dirtyFirst_ = INT32_MAX, dirtyLast_ = -1;
};

// Sorting layers, back to front.
const std::vector<std::string>& SortingLayers();
int SortingLayerIndex(const std::string& name);  // unknown names sort as "Default"

class SpriteRenderer : public Component {
 public:
  // An emoji ("🍩") or a drawn shape: "shape:rect", "shape:roundrect", "shape:circle",
  // "shape:ring", "shape:star", "shape:heart", "shape:triangle", "shape:outline" (a rounded
  // outline), "shape:jigsaw:TRBL" (a puzzle piece; per edge '+' tab, '-' blank, '0' flat).
  // Shapes take their colour from `color`.
  // "clip:MASK|LAYER|LAYER..." draws a small picture cut out by a shape: each layer is
  // "SPRITE@x,y,w,h" or "SPRITE@x,y,w,h@#rrggbb[aa]" with the rectangle in fractions of the
  // sprite's box (top-left origin, y down); emoji keep their proportions inside their rectangle.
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
