/*
 * Paints procedural pictures on a floating-point canvas and converts them to 8-bit textures.
 * MakePicture checks the request, looks for it in a cache, and on a miss hands a fresh PixelCanvas
 * to one painter. Painters layer their shapes back to front, so the order of the drawing steps
 * decides what covers what. Their randomness comes from the seed alone, through Noise and a
 * sequence of Dice rolls, so adding or moving one roll changes everything rolled after it.
 */
#include "platform/render/Picture.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>
#include <vector>

namespace sb {

namespace {

struct Rgb {
  float r, g, b;
};

// Scrambles the bits so that neighbouring inputs give unrelated results. The unsigned products
// wrap by design, and zero maps to zero.
uint32_t Hash(uint32_t x) {
  x ^= x >> 16;
  x *= 0x7feb352du;
  x ^= x >> 15;
  x *= 0x846ca68bu;
  x ^= x >> 16;
  return x;
}

// A small deterministic generator, so that pictures never depend on the game's random service.
class Dice {
 public:
  explicit Dice(uint32_t seed) : s_(Hash(seed + 0x9e3779b9u)) {}
  float Next() {  // 0..1
    s_ = Hash(s_ + 0x6d2b79f5u);
    // The top 24 bits fit a float exactly, so the largest result is 16777215/16777216 and 1 itself
    // is not returned.
    return float(s_ >> 8) / float(1u << 24);
  }
  float Range(float lo, float hi) { return lo + (hi - lo) * Next(); }

 private:
  uint32_t s_;
};

// Smooth value noise in 0..1 with cells of `cell` pixels.
float Noise(uint32_t seed, float x, float y, float cell) {
  x /= cell;
  y /= cell;
  // floor, unlike a plain cast, also rounds negative positions down, which keeps fx and fy within
  // 0..1. For x = 60 and cell = 48 the scaled x is 1.25, so ix = 1 and fx = 0.25.
  int ix = int(std::floor(x)), iy = int(std::floor(y));
  float fx = x - float(ix), fy = y - float(iy);
  // The value of a lattice corner depends only on the seed and the corner's coordinates, so cells
  // that share a corner agree on it and join without a seam.
  auto at = [&](int a, int b) {
    return float(Hash(seed ^ Hash(uint32_t(a) * 73856093u ^ uint32_t(b) * 19349663u)) & 0xffff) /
           65535.0f;
  };
  // Smoothstep weights have zero slope at both ends, which hides creases along cell borders; fx =
  // 0.25 becomes 0.15625.
  float sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
  float top = Lerp(at(ix, iy), at(ix + 1, iy), sx);
  float bot = Lerp(at(ix, iy + 1), at(ix + 1, iy + 1), sx);
  return Lerp(top, bot, sy);
}

// Pixels hold straight colour, not multiplied by alpha, and start fully transparent. Row 0 is the
// bottom row, as in Texture2D.
class PixelCanvas {
 public:
  PixelCanvas(int w, int h) : w_(w), h_(h), px_(size_t(w) * size_t(h), {0, 0, 0, 0}) {}
  int w() const { return w_; }
  int h() const { return h_; }
  // Blends `c` with coverage `a` (0..1) over pixel (x, y); y = 0 is the bottom row.
  void Blend(int x, int y, Rgb c, float a) {
    // Drops pixels off the canvas, so callers need no clipping of their own for correctness; the
    // clamped loops below merely save work.
    if (x < 0 || y < 0 || x >= w_ || y >= h_ || a <= 0) return;
    Color& p = px_[size_t(y) * size_t(w_) + size_t(x)];
    a = std::min(a, 1.0f);
    // Source-over blending for straight alpha, hence the division by the combined alpha. Coverage
    // 0.5 over an alpha of 0.5 gives 0.75, and the new colour then weighs 0.5 / 0.75, or two
    // thirds.
    float out = a + p.a * (1 - a);
    if (out <= 0) return;
    p.r = (c.r * a + p.r * p.a * (1 - a)) / out;
    p.g = (c.g * a + p.g * p.a * (1 - a)) / out;
    p.b = (c.b * a + p.b * p.a * (1 - a)) / out;
    p.a = out;
  }
  void Fill(Rgb c, float a) {
    for (int y = 0; y < h_; ++y)
      for (int x = 0; x < w_; ++x) Blend(x, y, c, a);
  }
  // A disc with a soft rim of `soft` pixels.
  void Disc(float cx, float cy, float r, Rgb c, float a, float soft = 1.5f) {
    int x0 = int(cx - r - soft), x1 = int(cx + r + soft) + 1;
    int y0 = int(cy - r - soft), y1 = int(cy + r + soft) + 1;
    for (int y = std::max(0, y0); y <= std::min(h_ - 1, y1); ++y)
      for (int x = std::max(0, x0); x <= std::min(w_ - 1, x1); ++x) {
        float d = std::hypot(float(x) + 0.5f - cx, float(y) + 0.5f - cy);
        // Coverage is one half exactly at the radius and fades over `soft` pixels around it: with
        // r = 10 and soft = 2 it is full at distance 9 and gone at 11. The lower limit on the
        // divisor allows a soft of 0.
        Blend(x, y, c, a * Clamp01((r + soft * 0.5f - d) / std::max(soft, 0.01f)));
      }
  }
  // A thick segment with round ends.
  void Segment(Vec2 p, Vec2 q, float r, Rgb c, float a) {
    int x0 = int(std::min(p.x, q.x) - r - 2), x1 = int(std::max(p.x, q.x) + r + 2);
    int y0 = int(std::min(p.y, q.y) - r - 2), y1 = int(std::max(p.y, q.y) + r + 2);
    Vec2 d = q - p;
    // The lower limit keeps the division below defined when p and q coincide; the segment is then
    // drawn as a dot.
    float len2 = std::max(1e-4f, d.x * d.x + d.y * d.y);
    for (int y = std::max(0, y0); y <= std::min(h_ - 1, y1); ++y)
      for (int x = std::max(0, x0); x <= std::min(w_ - 1, x1); ++x) {
        Vec2 m{float(x) + 0.5f - p.x, float(y) + 0.5f - p.y};
        // t marks the point of the segment nearest to the pixel. Clamping it to 0..1 makes pixels
        // beyond an end measure to that end, which rounds it off.
        float t = Clamp01((m.x * d.x + m.y * d.y) / len2);
        float dist = std::hypot(m.x - d.x * t, m.y - d.y * t);
        // Coverage falls from full at r - 0.25 to none at r + 0.75, inside the margin of 2 pixels
        // taken above.
        Blend(x, y, c, a * Clamp01(r + 0.75f - dist));
      }
  }
  // A filled triangle (the house roof).
  void Triangle(Vec2 a, Vec2 b, Vec2 c, Rgb col) {
    // Twice the signed area of p, q and the point; its sign tells on which side of the edge the
    // point lies.
    auto edge = [](Vec2 p, Vec2 q, float x, float y) {
      return (q.x - p.x) * (y - p.y) - (q.y - p.y) * (x - p.x);
    };
    int x0 = int(std::min({a.x, b.x, c.x})), x1 = int(std::max({a.x, b.x, c.x})) + 1;
    int y0 = int(std::min({a.y, b.y, c.y})), y1 = int(std::max({a.y, b.y, c.y})) + 1;
    float area = edge(a, b, c.x, c.y);
    for (int y = std::max(0, y0); y <= std::min(h_ - 1, y1); ++y)
      for (int x = std::max(0, x0); x <= std::min(w_ - 1, x1); ++x) {
        float fx = float(x) + 0.5f, fy = float(y) + 0.5f;
        float e0 = edge(a, b, fx, fy), e1 = edge(b, c, fx, fy), e2 = edge(c, a, fx, fy);
        // A pixel is inside when its centre lies on the same side of all three edges. The sign of
        // the area picks that side, so corners may be given in either winding.
        bool in = area > 0 ? (e0 >= 0 && e1 >= 0 && e2 >= 0) : (e0 <= 0 && e1 <= 0 && e2 <= 0);
        if (in) Blend(x, y, col, 1);
      }
  }
  void Box(float x0, float y0, float x1, float y1, Rgb c) {
    // The far edges are exclusive and both ends are cut to whole pixels, so boxes sharing an edge
    // meet without gap or overlap: one ending at 2.7 stops after pixel 1, and one starting there
    // begins at 2.
    for (int y = std::max(0, int(y0)); y < std::min(h_, int(y1)); ++y)
      for (int x = std::max(0, int(x0)); x < std::min(w_, int(x1)); ++x) Blend(x, y, c, 1);
  }
  // Unchecked, unlike Blend: x and y must lie on the canvas.
  Color& At(int x, int y) { return px_[size_t(y) * size_t(w_) + size_t(x)]; }

  std::shared_ptr<Texture2D> ToTexture() const {
    auto t = std::make_shared<Texture2D>(w_, h_);
    // Clamps before scaling, so the rounded value fits a byte; 0.5 becomes 128.
    auto b = [](float f) { return uint8_t(std::lround(Clamp01(f) * 255.0f)); };
    for (size_t i = 0; i < px_.size(); ++i) {
      t->pixels[i * 4 + 0] = b(px_[i].r);
      t->pixels[i * 4 + 1] = b(px_[i].g);
      t->pixels[i * 4 + 2] = b(px_[i].b);
      t->pixels[i * 4 + 3] = b(px_[i].a);
    }
    t->Apply();
    return t;
  }

 private:
  int w_, h_;
  std::vector<Color> px_;
};

Rgb Shade(Rgb c, float k) {
  return {Clamp01(c.r * k), Clamp01(c.g * k), Clamp01(c.b * k)};
}

void DrawDirt(PixelCanvas& c, uint32_t seed) {
  const Rgb mud{0.47f, 0.33f, 0.2f}, dust{0.66f, 0.56f, 0.42f}, dark{0.3f, 0.2f, 0.12f};
  // A base coat with a grain of its own, thick everywhere so nothing shows through.
  for (int y = 0; y < c.h(); ++y)
    for (int x = 0; x < c.w(); ++x) {
      // The weights add up to 1, so n stays in 0..1 and the coat's alpha between 0.94 and 1.
      float n = Noise(seed, float(x), float(y), 48) * 0.6f +
                Noise(seed + 7, float(x), float(y), 9) * 0.4f;
      Rgb col{Lerp(mud.r, dust.r, n), Lerp(mud.g, dust.g, n), Lerp(mud.b, dust.b, n)};
      c.Blend(x, y, col, 0.94f + 0.06f * n);
    }
  Dice d(seed);
  // Sizes below are fractions of the shorter side, so the marks grow with the picture.
  float s = float(std::min(c.w(), c.h()));
  // Soft blobs of wet mud and dry dust.
  for (int i = 0; i < 26; ++i) {
    float cx = d.Range(0, float(c.w())), cy = d.Range(0, float(c.h()));
    float r = d.Range(0.05f, 0.16f) * s;
    c.Disc(cx, cy, r, d.Next() < 0.5f ? Shade(mud, 0.8f) : dust, d.Range(0.5f, 0.85f), r * 0.6f);
  }
  // Streaks where dirty water ran down.
  for (int i = 0; i < 14; ++i) {
    Vec2 p{d.Range(0, float(c.w())), d.Range(float(c.h()) * 0.3f, float(c.h()))};
    // Rows count upwards, so subtracting from y makes the streak run down.
    Vec2 q{p.x + d.Range(-0.08f, 0.08f) * s, p.y - d.Range(0.15f, 0.45f) * float(c.h())};
    c.Segment(p, q, d.Range(0.008f, 0.02f) * s, dark, d.Range(0.35f, 0.6f));
  }
  // Splashes: a drop with a ring of droplets.
  for (int i = 0; i < 10; ++i) {
    float cx = d.Range(0, float(c.w())), cy = d.Range(0, float(c.h()));
    float r = d.Range(0.025f, 0.05f) * s;
    c.Disc(cx, cy, r, dark, 0.85f, 2);
    for (int k = 0; k < 7; ++k) {
      float ang = d.Range(0, 2 * kPi), dist = r * d.Range(1.4f, 2.6f);
      c.Disc(cx + std::cos(ang) * dist, cy + std::sin(ang) * dist, r * d.Range(0.15f, 0.35f), dark,
             0.85f, 1.5f);
    }
  }
}

// The seed moves only the clouds and flowers; everything else follows from the canvas size.
void DrawLandscape(PixelCanvas& c, uint32_t seed) {
  float W = float(c.w()), H = float(c.h()), s = std::min(W, H);
  for (int y = 0; y < c.h(); ++y) {  // sky, lighter near the hills
    float t = float(y) / H;
    c.Box(0, float(y), W, float(y) + 1, {Lerp(0.75f, 0.35f, t), Lerp(0.9f, 0.65f, t), 1.0f});
  }
  // Rainbow arcs.
  const Rgb bands[6] = {{0.93f, 0.26f, 0.24f}, {1, 0.6f, 0.15f},     {1, 0.9f, 0.2f},
                        {0.35f, 0.78f, 0.3f},  {0.25f, 0.5f, 0.95f}, {0.55f, 0.3f, 0.8f}};
  Vec2 rc{W * 0.5f, H * 0.38f};
  float r0 = s * 0.62f, bw = s * 0.045f;
  for (int y = 0; y < c.h(); ++y)
    for (int x = 0; x < c.w(); ++x) {
      float d = std::hypot(float(x) - rc.x, float(y) - rc.y);
      int band = int((r0 - d) / bw);
      // The test d <= r0 is needed because the cast truncates towards zero: a pixel just outside
      // the arc would also get band 0 and thicken the outer stripe. With s = 1000, r0 is 620 and
      // bw 45, so d = 600 falls in band 0 and d = 560 in band 1.
      if (d <= r0 && band >= 0 && band < 6 && float(y) > rc.y) c.Blend(x, y, bands[band], 0.9f);
    }
  // Sun and a few clouds.
  c.Disc(W * 0.8f, H * 0.86f, s * 0.11f, {1, 0.85f, 0.2f}, 1, 2);
  Dice d(seed);
  for (int i = 0; i < 3; ++i) {
    float cx = d.Range(0.15f, 0.6f) * W, cy = d.Range(0.72f, 0.92f) * H;
    // Four puffs at -1.5, -0.5, 0.5 and 1.5 steps from the middle, the odd ones raised a little.
    for (int k = 0; k < 4; ++k)
      c.Disc(cx + float(k - 1.5f) * s * 0.06f, cy + (k % 2) * s * 0.03f, s * 0.055f, {1, 1, 1},
             0.95f, 2);
  }
  // Rolling hills.
  for (int x = 0; x < c.w(); ++x) {
    float fx = float(x) / W;
    // The back ridge stays within 0.31..0.41 of the height and the front one within 0.20..0.28, so
    // a strip of the back hill remains visible. The front must be painted second, as both columns
    // start at the bottom.
    float back = H * (0.36f + 0.05f * std::sin(fx * 5.0f + 1.0f));
    float front = H * (0.24f + 0.04f * std::sin(fx * 7.0f + 3.0f));
    c.Box(float(x), 0, float(x) + 1, back, {0.45f, 0.75f, 0.3f});
    c.Box(float(x), 0, float(x) + 1, front, {0.3f, 0.62f, 0.22f});
  }
  // A little house.
  float hx = W * 0.3f, hy = H * 0.24f, hw = s * 0.26f;
  c.Box(hx - hw * 0.5f, hy, hx + hw * 0.5f, hy + hw * 0.7f, {0.98f, 0.85f, 0.62f});
  c.Triangle({hx - hw * 0.62f, hy + hw * 0.7f}, {hx + hw * 0.62f, hy + hw * 0.7f},
             {hx, hy + hw * 1.15f}, {0.85f, 0.25f, 0.2f});
  c.Box(hx - hw * 0.1f, hy, hx + hw * 0.1f, hy + hw * 0.32f, {0.55f, 0.33f, 0.18f});
  c.Box(hx + hw * 0.18f, hy + hw * 0.35f, hx + hw * 0.38f, hy + hw * 0.55f, {0.55f, 0.8f, 1});
  // Flowers in the grass.
  const Rgb petals[3] = {{1, 0.4f, 0.6f}, {1, 0.95f, 0.3f}, {0.95f, 0.95f, 1}};
  for (int i = 0; i < 14; ++i) {
    // Flower centres reach at most 0.18 of the height, below the lowest point of the front hill.
    float fx = d.Range(0.05f, 0.95f) * W, fy = d.Range(0.03f, 0.18f) * H, r = s * 0.018f;
    for (int k = 0; k < 5; ++k) {
      float a = float(k) * 2 * kPi / 5;
      c.Disc(fx + std::cos(a) * r, fy + std::sin(a) * r, r * 0.8f, petals[i % 3], 1, 1);
    }
    c.Disc(fx, fy, r * 0.6f, {1, 0.7f, 0.1f}, 1, 1);
  }
}

void DrawFrost(PixelCanvas& c, uint32_t seed) {
  for (int y = 0; y < c.h(); ++y)
    for (int x = 0; x < c.w(); ++x) {
      float n = Noise(seed, float(x), float(y), 24) * 0.7f +
                Noise(seed + 3, float(x), float(y), 5) * 0.3f;
      c.Blend(x, y, {0.86f + 0.1f * n, 0.93f + 0.05f * n, 1}, 0.78f + 0.18f * n);
    }
  Dice d(seed);
  for (int i = 0; i < 18; ++i) {  // frost flowers
    Vec2 p{d.Range(0, float(c.w())), d.Range(0, float(c.h()))};
    for (int k = 0; k < 6; ++k) {
      // Spokes are 60 degrees apart, each turned by up to 0.3 radians, about 17 degrees, so they
      // keep their order. Lengths are in pixels and do not grow with the picture.
      float a = float(k) * kPi / 3 + d.Range(0, 0.3f), len = d.Range(8, 22);
      c.Segment(p, {p.x + std::cos(a) * len, p.y + std::sin(a) * len}, 1.2f, {1, 1, 1}, 0.8f);
    }
  }
}

void DrawSoftBrush(PixelCanvas& c, Color col) {
  float cx = float(c.w()) * 0.5f, cy = float(c.h()) * 0.5f, r = std::min(cx, cy);
  for (int y = 0; y < c.h(); ++y)
    for (int x = 0; x < c.w(); ++x) {
      float d = std::hypot(float(x) + 0.5f - cx, float(y) + 0.5f - cy) / std::max(r, 0.5f);
      float a = Clamp01(1 - d);
      Color& p = c.At(x, y);
      // Writes the pixel directly so that the colour is kept even where alpha is 0; Blend would
      // leave those pixels black, and smooth filtering could then darken the rim. Halfway to the
      // rim a is 0.5 and the alpha is half of the colour's own.
      p = {col.r, col.g, col.b, a * a * (3 - 2 * a) * col.a};
    }
}

}  // namespace

// Keep this list in step with the branches in MakePicture: a name added only here would be painted
// as a solid fill by the final else.
bool IsPictureKind(const std::string& kind) {
  return kind == "dirt" || kind == "landscape" || kind == "frost" || kind == "softbrush" ||
         kind == "solid";
}

std::shared_ptr<Texture2D> MakePicture(const PictureSpec& spec) {
  if (!IsPictureKind(spec.kind) || spec.width < 1 || spec.height < 1 || spec.width > 4096 ||
      spec.height > 4096)
    return nullptr;
  // A scene load draws the same few pictures again; each caller gets its own copy of the pixels.
  using Key = std::tuple<std::string, int, int, uint32_t, float, float, float, float>;
  static std::map<Key, std::shared_ptr<const Texture2D>> cache;
  // Every field of the spec takes part, even a colour or seed the kind ignores, so two "dirt"
  // requests differing only in colour are stored separately.
  Key key{spec.kind,    spec.width,   spec.height,  spec.seed,
          spec.color.r, spec.color.g, spec.color.b, spec.color.a};
  // The copy lets a caller paint on its texture without altering the cached one. It also carries
  // the mark for a full upload set by ToTexture.
  if (auto it = cache.find(key); it != cache.end()) return std::make_shared<Texture2D>(*it->second);
  PixelCanvas c(spec.width, spec.height);
  if (spec.kind == "dirt")
    DrawDirt(c, spec.seed);
  else if (spec.kind == "landscape")
    DrawLandscape(c, spec.seed);
  else if (spec.kind == "frost")
    DrawFrost(c, spec.seed);
  else if (spec.kind == "softbrush")
    DrawSoftBrush(c, spec.color);
  else
    c.Fill({spec.color.r, spec.color.g, spec.color.b}, spec.color.a);
  auto tex = c.ToTexture();
  // Checked before inserting, so the cache holds at most 33 pictures and is then emptied whole.
  // Textures already returned are copies and are unaffected.
  if (cache.size() > 32) cache.clear();
  cache[key] = tex;
  return std::make_shared<Texture2D>(*tex);
}

}  // namespace sb
