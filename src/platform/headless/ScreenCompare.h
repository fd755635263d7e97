#pragma once
// Compares a screenshot with a reference picture the way a person glancing at both would: both
// shrunk to a small picture (box averages), then the share of its pixels whose colour moved by
// more than a tolerance. Clouds drifting or a hand pulsing change a few per cent of the picture;
// a level drawn off screen or a view shifted by a step changes most of it.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace sb {

// 8-bit RGB, rows top to bottom.
struct SmallPicture {
  int width = 0, height = 0;
  std::vector<uint8_t> rgb;
};

// Box-averages an RGBA picture (rows `pitch` bytes apart) over `factor` x `factor` blocks; a
// partial block at the right or bottom edge is left out.
SmallPicture ShrinkRgba(const uint8_t* rgba, int width, int height, size_t pitch, int factor);

struct PictureDifference {
  bool sameSize = false;
  float changedShare = 1;  // 0..1 of the pixels
  SmallPicture map;        // the reference in grey, changed pixels in red
};

// A pixel counts as changed when one of its channels differs by more than `tolerance` (0..255).
PictureDifference ComparePictures(const SmallPicture& got, const SmallPicture& want, int tolerance);

}  // namespace sb
