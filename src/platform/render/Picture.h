#pragma once
// Pictures drawn by the game's own rasteriser into CPU-readable textures, for meshes and brushes:
//   "dirt"       mud and dust: soft blobs, streaks and splashes, opaque enough to hide what is
//                behind it
//   "landscape"  a sunny picture: sky, sun, rainbow, hills, a house and flowers (fully opaque)
//   "frost"      pale frosted glass, partly see-through
//   "softbrush"  a round brush whose alpha fades towards its rim
//   "solid"      every pixel `color`
// The same name, size, seed and colour always give the same pixels.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/math/Math.h"
#include "platform/render/Sprite.h"

namespace sb {

struct PictureSpec {
  std::string kind;
  int width = 64, height = 64;
  uint32_t seed = 1;
  Color color = Color::White();
};

bool IsPictureKind(const std::string& kind);
// nullptr for an unknown kind or a size outside 1..4096.
std::shared_ptr<Texture2D> MakePicture(const PictureSpec& spec);

}  // namespace sb
