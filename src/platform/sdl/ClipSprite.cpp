/*
 * Builds cut-out pictures from a text of the form "mask|sprite@x,y,w,h@#rrggbb|...". ParseClipSpec
 * turns the text into a mask and layers, whose rectangles are fractions of the picture.
 * ComposeClip blends the layers in order, taking their pixels from the caller's draw function, and
 * then cuts the result with the mask's raster. ScalePixels and ShrinkPixels resize RGBA pixels on
 * their own; the second halves a large picture first and leaves the last step to the first.
 */
#include "platform/sdl/ClipSprite.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/sdl/ShapeRaster.h"

namespace sb {

namespace {

// Empty pieces are kept, and there is always at least one: "a||b" gives three, "" gives one.
// Callers rely on this when they read parts[0]. The pieces point into `s`.
std::vector<std::string_view> Split(std::string_view s, char sep) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  while (true) {
    size_t end = s.find(sep, start);
    parts.push_back(s.substr(start, end == std::string_view::npos ? end : end - start));
    if (end == std::string_view::npos) return parts;
    start = end + 1;
  }
}

// The copy gives strtof its terminating zero. The number must reach the end of the text, so "1.5x"
// fails, as do infinities and NaN.
bool ParseFloat(std::string_view s, float& out) {
  std::string t(s);
  if (t.empty()) return false;
  char* end = nullptr;
  out = std::strtof(t.c_str(), &end);
  return end == t.c_str() + t.size() && std::isfinite(out);
}

bool ParseHexColour(std::string_view s, uint8_t rgba[4]) {
  if (s.size() < 2 || s[0] != '#' || (s.size() != 7 && s.size() != 9)) return false;
  rgba[3] = 255;
  // Each pair of digits fills one channel: "#ff8000" gives 255, 128, 0 and leaves alpha at 255,
  // while nine characters set alpha too.
  for (size_t i = 1, k = 0; i < s.size(); i += 2, ++k) {
    int v = 0;
    for (size_t j = i; j < i + 2; ++j) {
      char c = s[j];
      int d = c >= '0' && c <= '9'   ? c - '0'
              : c >= 'a' && c <= 'f' ? c - 'a' + 10
              : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                     : -1;
      if (d < 0) return false;
      v = v * 16 + d;
    }
    rgba[k] = static_cast<uint8_t>(v);
  }
  return true;
}

std::optional<ClipLayer> ParseLayer(std::string_view s) {
  auto parts = Split(s, '@');
  if (parts.size() < 2 || parts.size() > 3 || parts[0].empty()) return std::nullopt;
  ClipLayer l;
  l.sprite = std::string(parts[0]);
  auto nums = Split(parts[1], ',');
  // The size must be positive, but x and y may be negative or above 1: ComposeClip clips what
  // sticks out.
  if (nums.size() != 4 || !ParseFloat(nums[0], l.x) || !ParseFloat(nums[1], l.y) ||
      !ParseFloat(nums[2], l.w) || !ParseFloat(nums[3], l.h) || l.w <= 0 || l.h <= 0)
    return std::nullopt;
  if (parts.size() == 3 && !ParseHexColour(parts[2], l.rgba)) return std::nullopt;
  return l;
}

}  // namespace

std::optional<ClipSpec> ParseClipSpec(std::string_view text) {
  auto parts = Split(text, '|');
  ClipSpec spec;
  std::string_view mask = parts[0];
  if (mask.substr(0, 6) == "shape:") mask.remove_prefix(6);
  if (!IsShapeName(mask)) return std::nullopt;
  spec.mask = std::string(mask);
  for (size_t i = 1; i < parts.size(); ++i) {
    // One bad layer rejects the whole text. A mask with no layers is accepted and composes to a
    // fully transparent picture.
    auto layer = ParseLayer(parts[i]);
    if (!layer) return std::nullopt;
    spec.layers.push_back(std::move(*layer));
  }
  return spec;
}

std::vector<uint8_t> ScalePixels(const uint8_t* src, int sw, int sh, int pitch, int dw, int dh) {
  // Input that cannot be read gives a transparent picture of the size asked for; a negative side
  // counts as 0.
  std::vector<uint8_t> out(size_t(std::max(dw, 0)) * size_t(std::max(dh, 0)) * 4, 0);
  if (!src || sw <= 0 || sh <= 0 || dw <= 0 || dh <= 0) return out;
  for (int y = 0; y < dh; ++y) {
    // Pixel centres are mapped, not corners: from 4 rows to 2, row 0 lands at 0.5, halfway between
    // source rows 0 and 1. The clamp keeps the border rows inside the source when enlarging.
    float fy = std::clamp((y + 0.5f) * float(sh) / float(dh) - 0.5f, 0.0f, float(sh - 1));
    int y0 = int(fy), y1 = std::min(y0 + 1, sh - 1);
    float ty = fy - float(y0);
    for (int x = 0; x < dw; ++x) {
      float fx = std::clamp((x + 0.5f) * float(sw) / float(dw) - 0.5f, 0.0f, float(sw - 1));
      int x0 = int(fx), x1 = std::min(x0 + 1, sw - 1);
      float tx = fx - float(x0);
      const uint8_t* p[4] = {src + size_t(y0) * size_t(pitch) + size_t(x0) * 4,
                             src + size_t(y0) * size_t(pitch) + size_t(x1) * 4,
                             src + size_t(y1) * size_t(pitch) + size_t(x0) * 4,
                             src + size_t(y1) * size_t(pitch) + size_t(x1) * 4};
      float wgt[4] = {(1 - tx) * (1 - ty), tx * (1 - ty), (1 - tx) * ty, tx * ty};
      // Colours are weighted by alpha so transparent texels do not darken the edges.
      float a = 0, c[3] = {0, 0, 0};
      for (int k = 0; k < 4; ++k) {
        float pa = wgt[k] * p[k][3];
        a += pa;
        for (int ch = 0; ch < 3; ++ch) c[ch] += pa * p[k][ch];
      }
      uint8_t* o = &out[(size_t(y) * size_t(dw) + size_t(x)) * 4];
      // Where all four texels are transparent the colour stays 0, which also avoids dividing by
      // zero.
      if (a > 0)
        for (int ch = 0; ch < 3; ++ch) o[ch] = static_cast<uint8_t>(std::lround(c[ch] / a));
      o[3] = static_cast<uint8_t>(std::lround(std::min(a, 255.0f)));
    }
  }
  return out;
}

std::vector<uint8_t> ComposeClip(const ClipSpec& spec, int w, int h, const ClipLayerPixels& draw) {
  w = std::max(w, 1);
  h = std::max(h, 1);
  std::vector<float> acc(size_t(w) * size_t(h) * 4, 0.0f);  // premultiplied
  for (const ClipLayer& l : spec.layers) {
    // Fractions become pixels: on a picture 200 wide, x 0.25 and w 0.5 give 50 and 100. A very
    // thin layer still gets one pixel.
    int lx = int(std::lround(l.x * float(w))), ly = int(std::lround(l.y * float(h)));
    int lw = std::max(1, int(std::lround(l.w * float(w))));
    int lh = std::max(1, int(std::lround(l.h * float(h))));
    if (lx >= w || ly >= h || lx + lw <= 0 || ly + lh <= 0) continue;
    if (size_t(lw) * size_t(lh) > size_t(16) << 20) continue;  // a rectangle far too big to mean
    // A plain rectangle needs no pixels of its own: the background layers of a cut-out picture.
    const bool solid = l.sprite == "shape:rect";
    std::vector<uint8_t> px;
    if (!solid) {
      // Without a draw function, or when it returns too few pixels, the layer is left out and the
      // others still show.
      px = draw ? draw(l.sprite, lw, lh) : std::vector<uint8_t>{};
      if (px.size() < size_t(lw) * size_t(lh) * 4) continue;
    }
    static constexpr uint8_t kWhite[4] = {255, 255, 255, 255};
    for (int y = std::max(0, ly); y < std::min(h, ly + lh); ++y) {
      for (int x = std::max(0, lx); x < std::min(w, lx + lw); ++x) {
        const uint8_t* s = solid ? kWhite : &px[(size_t(y - ly) * size_t(lw) + size_t(x - lx)) * 4];
        float a = s[3] / 255.0f * l.rgba[3] / 255.0f;
        if (a <= 0) continue;
        float* d = &acc[(size_t(y) * size_t(w) + size_t(x)) * 4];
        // Later layers cover earlier ones. The sums hold colour already multiplied by alpha:
        // half-opaque over opaque gives alpha 0.5 + 1 * 0.5 = 1.
        for (int ch = 0; ch < 3; ++ch)
          d[ch] = s[ch] / 255.0f * l.rgba[ch] / 255.0f * a + d[ch] * (1 - a);
        d[3] = a + d[3] * (1 - a);
      }
    }
  }
  std::vector<uint8_t> mask = RasterShape(spec.mask, w, h);
  std::vector<uint8_t> out(size_t(w) * size_t(h) * 4, 0);
  for (size_t i = 0; i < size_t(w) * size_t(h); ++i) {
    const float* d = &acc[i * 4];
    // The mask's alpha cuts the picture and its red channel shades it. The shade is squared below,
    // so 0.5 leaves a quarter of the brightness.
    float m = mask[i * 4 + 3] / 255.0f, shade = mask[i * 4] / 255.0f;
    float a = d[3] * m;
    // This also guards the division by d[3], which undoes the multiplication by alpha.
    if (a <= 0) continue;
    for (int ch = 0; ch < 3; ++ch)
      out[i * 4 + size_t(ch)] = static_cast<uint8_t>(
          std::lround(std::clamp(d[ch] / d[3] * shade * shade, 0.0f, 1.0f) * 255));
    out[i * 4 + 3] = static_cast<uint8_t>(std::lround(a * 255));
  }
  return out;
}

// ScalePixels reads only four texels for a pixel, so shrinking far in one step would skip texels.
// Halving first lets them count: 128 to 20 goes through 64 and 32, then ScalePixels does the rest.
// Halving stops once either side is below twice its target.
std::vector<uint8_t> ShrinkPixels(const uint8_t* src, int sw, int sh, int pitch, int dw, int dh) {
  if (!src || sw <= 0 || sh <= 0 || dw <= 0 || dh <= 0)
    return ScalePixels(src, sw, sh, pitch, dw, dh);
  std::vector<uint8_t> half;
  while (sw >= 2 * dw && sh >= 2 * dh) {
    // An odd last row or column is dropped: 129 becomes 64.
    const int hw = sw / 2, hh = sh / 2;
    std::vector<uint8_t> next(size_t(hw) * size_t(hh) * 4);
    for (int y = 0; y < hh; ++y)
      for (int x = 0; x < hw; ++x) {
        // Colours weighted by alpha, as in ScalePixels.
        float a = 0, c[3] = {0, 0, 0};
        for (int k = 0; k < 4; ++k) {
          const uint8_t* p =
              src + size_t(2 * y + k / 2) * size_t(pitch) + size_t(2 * x + k % 2) * 4;
          a += p[3];
          for (int ch = 0; ch < 3; ++ch) c[ch] += float(p[3]) * p[ch];
        }
        uint8_t* o = &next[(size_t(y) * size_t(hw) + size_t(x)) * 4];
        for (int ch = 0; ch < 3; ++ch)
          o[ch] = a > 0 ? static_cast<uint8_t>(std::lround(c[ch] / a)) : 0;
        // The sum covers four texels, so one opaque texel among three clear ones gives alpha 64
        // but keeps its full colour.
        o[3] = static_cast<uint8_t>(std::lround(a / 4));
      }
    // Swapped only now because `src` may point into `half` while the loop reads it. The new rows
    // are packed, so the caller's pitch no longer applies.
    half.swap(next);
    src = half.data();
    sw = hw;
    sh = hh;
    pitch = hw * 4;
  }
  return ScalePixels(src, sw, sh, pitch, dw, dh);
}

}  // namespace sb
