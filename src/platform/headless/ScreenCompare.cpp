/*
 * Averages square blocks of an RGBA frame into a small RGB picture, then compares two such
 * pictures pixel by pixel. Input that cannot be shrunk yields an empty picture, and the comparison
 * refuses an empty or mismatched one by returning early with sameSize false and changedShare still
 * at 1.
 */
#include "platform/headless/ScreenCompare.h"

#include <algorithm>
#include <cstdlib>

namespace sb {

SmallPicture ShrinkRgba(const uint8_t* rgba, int width, int height, size_t pitch, int factor) {
  SmallPicture out;
  if (!rgba || factor < 1 || width < factor || height < factor) return out;
  out.width = width / factor;
  out.height = height / factor;
  out.rgb.assign(size_t(out.width) * size_t(out.height) * 3, 0);
  const uint32_t n = uint32_t(factor) * uint32_t(factor);
  for (int y = 0; y < out.height; ++y)
    for (int x = 0; x < out.width; ++x) {
      uint32_t sum[3] = {0, 0, 0};
      for (int dy = 0; dy < factor; ++dy) {
        const uint8_t* p = rgba + size_t(y * factor + dy) * pitch + size_t(x * factor) * 4;
        for (int dx = 0; dx < factor; ++dx, p += 4)
          for (int ch = 0; ch < 3; ++ch) sum[ch] += p[ch];
      }
      uint8_t* q = &out.rgb[(size_t(y) * size_t(out.width) + size_t(x)) * 3];
      // Adding n / 2 rounds to the nearest value: with factor 2, a sum of 7 gives (7 + 2) / 4 = 2,
      // not 1. Alpha is never summed.
      for (int ch = 0; ch < 3; ++ch) q[ch] = uint8_t((sum[ch] + n / 2) / n);
    }
  return out;
}

PictureDifference ComparePictures(const SmallPicture& got, const SmallPicture& want,
                                  int tolerance) {
  PictureDifference d;
  d.sameSize = got.width == want.width && got.height == want.height && got.width > 0 &&
               got.height > 0 && got.rgb.size() == want.rgb.size() &&
               got.rgb.size() == size_t(got.width) * size_t(got.height) * 3;
  if (!d.sameSize) return d;
  // The map starts as a copy of the reference, and each pixel is read from it before being
  // overwritten in place.
  d.map = want;
  size_t changed = 0;
  const size_t pixels = size_t(got.width) * size_t(got.height);
  for (size_t i = 0; i < pixels; ++i) {
    const uint8_t* a = &got.rgb[i * 3];
    uint8_t* m = &d.map.rgb[i * 3];
    int worst = 0;
    for (int ch = 0; ch < 3; ++ch) worst = std::max(worst, std::abs(int(a[ch]) - int(m[ch])));
    if (worst > tolerance) {
      ++changed;
      m[0] = 255, m[1] = 0, m[2] = 0;
    } else {
      // Faded grey, so that the red stands out and the scene can still be recognised.
      const uint8_t grey = uint8_t(160 + (int(m[0]) + int(m[1]) + int(m[2])) / 3 * 95 / 255);
      // Grey runs from 160 for black to 255 for white.
      m[0] = m[1] = m[2] = grey;
    }
  }
  d.changedShare = float(changed) / float(pixels);
  return d;
}

}  // namespace sb
