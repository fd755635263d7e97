// The canvas's brushes: the round brush, the image brush, lines of stamps, erase stamps and the
// single-pixel helpers. Round and image stamps change only alpha and end in the coverage check.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "paint/PelmarMasking.h"
#include "platform/scene/World.h"

namespace sb {

// The index is that of the alpha byte itself (cell + 3), not of the pixel. Any paint alpha below
// 255 is its own target, so 0 wipes.
uint8_t PelmarMasking::TargetAlpha(size_t alphaIndex) const {
  if (paintColor.a != 255) return paintColor.a;
  // An opaque paint colour restores the picture; a canvas without one is simply made opaque.
  return alphaIndex < clearPixels.size() ? clearPixels[alphaIndex] : 255;
}

void PelmarMasking::DrawCircle(int x, int y) {
  const int size = brushSize;
  const int rowFirst = std::max(0, y - size), rowLast = std::min(texHeight - 1, y + size - 1);
  // The restore loop reads clearPixels at the canvas's own offsets without a bounds check, so it
  // runs only when both buffers are the same size; otherwise opaque paint writes 255.
  const bool restore = paintColor.a == 255 && clearPixels.size() == pixels.size();
  const uint8_t value = paintColor.a == 255 && !restore ? 255 : paintColor.a;
  uint8_t* px = pixels.data();
  const uint8_t* clear = clearPixels.data();
  int64_t delta = 0;
  // Clamping the rows also keeps the span_ index within 0..2*size-1, provided span_ was built for
  // the current brushSize. With y = 10 and size = 3, rows 7..12 read entries 0..5.
  for (int py = rowFirst; py <= rowLast; ++py) {
    // The disc's row: offsets -size..size-1 with dx^2 + dy^2 <= size^2.
    const int w = span_[size_t(py - y + size)];
    if (w < 0) continue;
    // The right edge stops at size - 1: x = 50, size = 3 and w = 3 cover columns 47..52.
    const int x0 = std::max(0, x - w), x1 = std::min(texWidth - 1, std::min(x + w, x + size - 1));
    if (x0 > x1) continue;
    // Both offsets point at alpha bytes, hence the inclusive loops. On a canvas 100 wide, row 2
    // and column 5 give 205 * 4 + 3 = 823.
    size_t a = (size_t(py) * size_t(texWidth) + size_t(x0)) * 4 + 3;
    const size_t end = a + size_t(x1 - x0) * 4;
    if (restore) {
      for (; a <= end; a += 4) {
        uint8_t nv = clear[a];
        delta += int64_t(nv == 0) - int64_t(px[a] == 0);
        px[a] = nv;
      }
    } else {
      const int64_t nz = value == 0;
      for (; a <= end; a += 4) {
        // Wiping a visible pixel adds 1, and one already clear adds 0, so overlapping stamps are
        // not counted twice.
        delta += nz - int64_t(px[a] == 0);
        px[a] = value;
      }
    }
  }
  // The count must be settled before the check below, which reads it and may end the task by
  // replacing the whole picture.
  transparent_ += delta;
  if (rowFirst <= rowLast) MarkRows(rowFirst, rowLast);
  ++stamps_;
  CheckAlphaPrecentage();
}

void PelmarMasking::DrawCustomBrush(int px, int py) {
  const int w = customBrushWidth, h = customBrushHeight;
  // The height must be strictly smaller because y0 is never below 1: a brush as tall as the canvas
  // would run one row past the end.
  const bool fits = w > 0 && h > 0 && w <= texWidth && h < texHeight &&
                    customBrushBytes.size() >= size_t(w) * size_t(h) * 4;
  if (!fits) {
    // A missing or oversized brush paints nothing rather than writing past the canvas.
    if (!brushWarned_) {
      world().log().Warning(
          "PelmarMasking: the image brush is missing or larger than the canvas; it paints "
          "nothing");
      brushWarned_ = true;
    }
    // A stamp that paints nothing still advances the countdown to the next measure.
    ++stamps_;
    CheckAlphaPrecentage();
    return;
  }
  int x0 = px - customBrushWidthHalf, y0 = py - customBrushWidthHalf;
  if (x0 < 0)
    x0 = 0;
  else if (x0 + w >= texWidth)
    x0 = texWidthMinusCustomBrushWidth;
  if (y0 < 1)
    y0 = 1;
  else if (y0 + h >= texHeight)
    y0 = texHeightMinusCustomBrushHeight;
  const bool restore = paintColor.a == 255;
  for (int r = 0; r < h; ++r) {
    const int cy = y0 + r;
    if (cy < 0 || cy >= texHeight) continue;
    for (int c = 0; c < w; ++c) {
      const int cx = x0 + c;
      if (cx < 0 || cx >= texWidth) continue;
      const uint8_t a = customBrushBytes[(size_t(c) + size_t(r) * size_t(w)) * 4 + 3];
      if (a == 0) continue;
      const size_t cell = (size_t(cx) + size_t(cy) * size_t(texWidth)) * 4;
      // The first byte of the mask's cell decides: only 1 lets paint through, and a cell beyond
      // the mask counts as locked.
      if (useLockArea && (cell >= lockMaskPixels.size() || lockMaskPixels[cell] != 1)) continue;
      float t = brushAlphaStrength * float(a) * 0.01f;
      // A strength above the target's reach stops at the target instead of wrapping the byte.
      t = std::min(t, 1.0f);
      const uint8_t target = restore ? TargetAlpha(cell + 3) : paintColor.a;
      const uint8_t cur = pixels[cell + 3];
      // With strength 0.01 and brush alpha 255, t is 0.0255; an alpha of 200 heading for 0 becomes
      // 194.9 and is stored as 194.
      float next = t * (float(target) - float(cur)) + float(cur);
      SetAlpha(cell + 3, uint8_t(std::clamp(int(next), 0, 255)));
    }
  }
  MarkRows(std::max(0, y0), std::min(texHeight - 1, y0 + h - 1));
  ++stamps_;
  CheckAlphaPrecentage();
}

// Walks from start to end one axis step at a time, stamping on every (brushSizeDiv4_ + 1)th point.
// With brushSizeDiv4_ at 6 the 7th and 14th points are stamped, so a line of fewer than seven
// points stamps nothing, and the end is stamped only when the count falls on it.
template <class Stamp>
void PelmarMasking::WalkLine(int x0, int y0, int x1, int y1, Stamp stamp) {
  const int dx = std::abs(x1 - x0), dy = std::abs(y1 - y0);
  const int sx = x1 > x0 ? 1 : -1, sy = y1 > y0 ? 1 : -1;
  int err = dx - dy, counter = 0;
  for (;;) {
    if (++counter > brushSizeDiv4_) {
      stamp(x0, y0);
      counter = 0;
    }
    if (x0 == x1 && y0 == y1) return;
    const int e2 = 2 * err;
    if (e2 > -dy) {
      err -= dy;
      x0 += sx;
    } else if (e2 < dx) {
      err += dx;
      y0 += sy;
    }
  }
}

// Each stamp is a full DrawCircle, so a long line can set off a measure, and even completion,
// partway along.
void PelmarMasking::DrawLine(int startX, int startY, int endX, int endY) {
  WalkLine(startX, startY, endX, endY, [this](int x, int y) { DrawCircle(x, y); });
}

void PelmarMasking::DrawLine(Vec2 start, Vec2 end) {
  DrawLine(int(start.x), int(start.y), int(end.x), int(end.y));
}

void PelmarMasking::DrawLineWithBrush(Vec2 start, Vec2 end) {
  WalkLine(int(start.x), int(start.y), int(end.x), int(end.y),
           [this](int x, int y) { DrawCustomBrush(x, y); });
}

// Copies colour back as well as alpha. SetAlpha keeps the transparent count right, but stamps_ and
// the measure's countdown do not move.
void PelmarMasking::EraseWithImage(int x, int y) {
  if (clearPixels.size() != pixels.size()) return;  // nothing to restore from
  const int size = brushSize;
  const int rowFirst = std::max(0, y - size), rowLast = std::min(texHeight - 1, y + size - 1);
  for (int py = rowFirst; py <= rowLast; ++py) {
    const int w = span_[size_t(py - y + size)];
    if (w < 0) continue;
    const int x0 = std::max(0, x - w), x1 = std::min(texWidth - 1, std::min(x + w, x + size - 1));
    for (int cx = x0; cx <= x1; ++cx) {
      const size_t cell = (size_t(py) * size_t(texWidth) + size_t(cx)) * 4;
      std::memcpy(&pixels[cell], &clearPixels[cell], 3);
      SetAlpha(cell + 3, clearPixels[cell + 3]);
    }
  }
  if (rowFirst <= rowLast) MarkRows(rowFirst, rowLast);
}

void PelmarMasking::EraseWithImageLine(Vec2 start, Vec2 end) {
  WalkLine(int(start.x), int(start.y), int(end.x), int(end.y),
           [this](int x, int y) { EraseWithImage(x, y); });
}

void PelmarMasking::DrawPoint(int x, int y) {
  if (x < 0 || y < 0 || x >= texWidth || y >= texHeight) return;
  DrawPoint((x + y * texWidth) * 4);
}

// Takes a byte offset, not a pixel number: (3, 2) on a canvas 100 wide arrives as 812.
void PelmarMasking::DrawPoint(int pixel) {
  if (pixel < 0 || size_t(pixel) + 4 > pixels.size()) return;
  const size_t p = size_t(pixel);
  if (p % 4 != 0) {  // straddles two pixels: write the bytes and count afresh
    std::memcpy(&pixels[p], &paintColor, 4);
    Recount();
    // The four bytes may cross into the next row: at width 100, offset 398 touches pixels 99 and
    // 100, in rows 0 and 1.
    MarkRows(int(p / 4) / std::max(texWidth, 1), int((p + 3) / 4) / std::max(texWidth, 1));
    return;
  }
  pixels[p] = paintColor.r;
  pixels[p + 1] = paintColor.g;
  pixels[p + 2] = paintColor.b;
  SetAlpha(p + 3, paintColor.a);
  const int row = int(p / 4) / std::max(texWidth, 1);
  MarkRows(row, row);
}

// Keeps only the low byte, so amount must stay within 0..1: going from 200 to 255 by 2 gives 310,
// which becomes 54.
uint8_t PelmarMasking::ByteLerp(uint8_t value1, uint8_t value2, float amount) {
  float v = (float(value2) - float(value1)) * amount + float(value1);
  return uint8_t(int64_t(v) & 0xff);
}

bool PelmarMasking::IsSameColor(Color32 a, uint8_t r, uint8_t g, uint8_t b) {
  return a.r == r && a.g == g && a.b == b;
}

}  // namespace sb
