#pragma once
// What a brush position does on the painting canvas.

namespace sb {

enum class DrawMode {
  Default = 0,
  CustomBrush = 1,
  FloodFill = 2,
  Pattern = 3,
  ShapeLines = 4,
  Eraser = 5
};

}  // namespace sb
