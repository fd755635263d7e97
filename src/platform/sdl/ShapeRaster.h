#pragma once
// Drawn shapes ("shape:roundrect", "shape:star"...) rasterised once into white RGBA pixels that the
// renderer tints with the sprite's colour. Edges are anti-aliased and carry a slightly darker rim,
// which gives boxes, trays and buttons the soft cartoon outline of the rest of the art.
#include <cstdint>
#include <string_view>
#include <vector>

namespace sb {

// Shape names without the "shape:" prefix; false for names that are not shapes.
bool IsShapeName(std::string_view shape);

// `w` x `h` pixels, rows from the top, 4 bytes each (r, g, b, a). Unknown shapes draw as "rect".
std::vector<uint8_t> RasterShape(std::string_view shape, int w, int h);

// Shapes whose middle is straight in both directions (rounded cards, outlines): drawn as a
// nine-slice picture whose corners are those of the shape at `shortSide` pixels across and whose
// middle row and column stretch to any length. False for the others.
bool IsStretchable(std::string_view shape);
struct NineSlice {
  int corner = 0;  // pixels of each corner square; the picture is corner * 2 + kMiddle across
  std::vector<uint8_t> pixels;
  static constexpr int kMiddle = 2;
};
// The nine-slice picture of a stretchable shape; empty pixels when the shape is too small for
// its corners to leave a middle (draw it whole instead).
NineSlice RasterNineSlice(std::string_view shape, int shortSide);

}  // namespace sb
