#pragma once
// Pictures cut out by a shape ("clip:MASK|LAYER|..."; see SpriteRenderer::sprite): the layers
// are drawn in order into the box, then everything outside the mask goes and the mask's rim
// darkens the edge, so a cut-out reads as one piece with a thin outline.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sb {

struct ClipLayer {
  std::string sprite;
  float x = 0, y = 0, w = 1, h = 1;  // fractions of the box, top-left origin
  uint8_t rgba[4] = {255, 255, 255, 255};
};

struct ClipSpec {
  std::string mask;  // a shape name without "shape:"
  std::vector<ClipLayer> layers;
};

// The text after "clip:"; nothing when the mask is not a shape or a layer is malformed.
std::optional<ClipSpec> ParseClipSpec(std::string_view text);

// White RGBA pixels of a layer's sprite at exactly `w` x `h`, rows from the top (the caller
// tints them). Empty when the sprite cannot be drawn: the layer is left out.
using ClipLayerPixels =
    std::function<std::vector<uint8_t>(const std::string& sprite, int w, int h)>;

// `w` x `h` RGBA pixels, rows from the top.
std::vector<uint8_t> ComposeClip(const ClipSpec& spec, int w, int h, const ClipLayerPixels& draw);

// Resamples RGBA pixels (bilinear) to a new size.
std::vector<uint8_t> ScalePixels(const uint8_t* src, int sw, int sh, int pitch, int dw, int dh);
// The same for a smaller size, halving by 2 x 2 averages first while it is more than twice the
// target, so that every source pixel counts (bilinear alone skips most of them).
std::vector<uint8_t> ShrinkPixels(const uint8_t* src, int sw, int sh, int pitch, int dw, int dh);

}  // namespace sb
