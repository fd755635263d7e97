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

}  // namespace sb
