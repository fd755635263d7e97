/*
 * Draws the world afresh and samples a rectangle of it at design resolution, whatever the size of
 * the output. SdlScreen fetches the current view, draws with it and hands the same view to
 * ReadDesignRect, which needs that one to find the right pixels. One block of output pixels is
 * read, then one sample per design pixel is picked from it.
 */
#include "platform/sdl/ScreenReader.h"

#include <algorithm>
#include <cmath>

#include "platform/render/Camera.h"

namespace sb {

bool ReadDesignRect(SDL_Renderer* r, const View& v, int x, int y, int w, int h,
                    std::vector<uint8_t>& rgba) {
  // Sized and cleared before any exit, so skipped pixels stay transparent. An empty rectangle
  // succeeds; a negative size or a null renderer fails.
  rgba.assign(size_t(std::max(w, 0)) * size_t(std::max(h, 0)) * 4, 0);
  if (!r || w <= 0 || h <= 0) return w >= 0 && h >= 0 && r;
  // The output pixels under the rectangle, read in one go.
  SDL_FPoint a = v.ToPixels({float(x), float(y + h)}), b = v.ToPixels({float(x + w), float(y)});
  int px0 = std::max(0, int(std::floor(a.x))), py0 = std::max(0, int(std::floor(a.y)));
  int px1 = std::min(v.outW, int(std::ceil(b.x))), py1 = std::min(v.outH, int(std::ceil(b.y)));
  if (px1 <= px0 || py1 <= py0) return true;
  int rw = px1 - px0, rh = py1 - py0;
  std::vector<uint8_t> out(size_t(rw) * size_t(rh) * 4);
  SDL_Rect rect{px0, py0, rw, rh};
  if (SDL_RenderReadPixels(r, &rect, SDL_PIXELFORMAT_RGBA32, out.data(), rw * 4) != 0) return false;
  for (int row = 0; row < h; ++row) {
    for (int col = 0; col < w; ++col) {
      // Samples are taken at pixel centres: at half scale with no offset, design x 4 and 5 map to
      // 2.25 and 2.75, both output column 2.
      Vec2 design{float(x + col) + 0.5f, float(y + row) + 0.5f};
      if (design.x < 0 || design.y < 0 || design.x > float(Camera::kDesignWidth) ||
          design.y > float(Camera::kDesignHeight))
        continue;
      SDL_FPoint p = v.ToPixels(design);
      int sx = int(p.x) - px0, sy = int(p.y) - py0;
      if (sx < 0 || sy < 0 || sx >= rw || sy >= rh) continue;
      const uint8_t* src = out.data() + (size_t(sy) * size_t(rw) + size_t(sx)) * 4;
      uint8_t* dst = rgba.data() + (size_t(row) * size_t(w) + size_t(col)) * 4;
      std::copy(src, src + 4, dst);
    }
  }
  return true;
}

bool SdlScreen::ReadPixels(const World& w, int x, int y, int width, int height,
                           std::vector<uint8_t>& rgba) {
  View v = view_();
  scene_.Draw(w, v);  // render now: the frame being built is what gets read
  return ReadDesignRect(r_, v, x, y, width, height, rgba);
}

}  // namespace sb
