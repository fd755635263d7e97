#include "platform/sdl/ShapeRaster.h"

#include <algorithm>
#include <cmath>

namespace sb {

namespace {

struct P {
  float x, y;
};
P operator-(P a, P b) {
  return {a.x - b.x, a.y - b.y};
}
P operator*(P a, float s) {
  return {a.x * s, a.y * s};
}
float Dot(P a, P b) {
  return a.x * b.x + a.y * b.y;
}
float Len(P a) {
  return std::sqrt(Dot(a, a));
}

float SdRoundBox(P p, P half, float r) {
  P q{std::fabs(p.x) - half.x + r, std::fabs(p.y) - half.y + r};
  P outside{std::max(q.x, 0.0f), std::max(q.y, 0.0f)};
  return Len(outside) + std::min(std::max(q.x, q.y), 0.0f) - r;
}

float SdEllipseApprox(P p, P radii) {
  float k = Len({p.x / radii.x, p.y / radii.y});
  return (k - 1.0f) * std::min(radii.x, radii.y);
}

// Signed distance to a closed polygon (negative inside).
float SdPolygon(P p, const std::vector<P>& v) {
  float d = Dot(p - v[0], p - v[0]);
  float s = 1.0f;
  for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
    P e = v[j] - v[i], w = p - v[i];
    float t = std::clamp(Dot(w, e) / Dot(e, e), 0.0f, 1.0f);
    P b = w - e * t;
    d = std::min(d, Dot(b, b));
    bool c1 = p.y >= v[i].y, c2 = p.y<v[j].y, c3 = e.x * w.y> e.y * w.x;
    if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
  }
  return s * std::sqrt(d);
}

// A heart in unit space: the point at (0, 0), lobes near y = 1.
float SdHeart(P p) {
  p.x = std::fabs(p.x);
  if (p.y + p.x > 1.0f) return Len(p - P{0.25f, 0.75f}) - std::sqrt(2.0f) / 4.0f;
  float m = 0.5f * std::max(p.x + p.y, 0.0f);
  float a = Dot(p - P{0, 1}, p - P{0, 1});
  float b = Dot(p - P{m, m}, p - P{m, m});
  return std::sqrt(std::min(a, b)) * (p.x - p.y > 0 ? 1.0f : -1.0f);
}

// Jigsaw piece outlines: "jigsaw:TRBL", one sign per edge (top, right, bottom, left): '+' a
// tab sticking out, '-' a blank cut in, '0' a flat border edge. The body fills the middle of the
// box and each tab reaches into the margin around it, so neighbours with opposite signs fit.
constexpr float kJigsawMargin = 0.2f;  // of the box, on each side

bool ParseJigsawEdges(std::string_view s, char edges[4]) {
  constexpr std::string_view kPrefix = "jigsaw:";
  if (s.substr(0, kPrefix.size()) != kPrefix || s.size() != kPrefix.size() + 4) return false;
  for (size_t i = 0; i < 4; ++i) {
    edges[i] = s[kPrefix.size() + i];
    if (edges[i] != '+' && edges[i] != '-' && edges[i] != '0') return false;
  }
  return true;
}

float SdBox(P p, P centre, P half) {
  return SdRoundBox(p - centre, half, 0.0f);
}

// Polynomial smooth minimum: joins a knob to its neck and the neck to the body without a crease.
float SmoothMin(float a, float b, float k) {
  float h = std::clamp(0.5f + 0.5f * (b - a) / k, 0.0f, 1.0f);
  return b + (a - b) * h - k * h * (1 - h);
}

// `p` relative to the box centre, y down; pixels.
float SdJigsaw(P p, const char edges[4], float hw, float hh) {
  const P body{hw * (1 - 2 * kJigsawMargin), hh * (1 - 2 * kJigsawMargin)};
  const float side = 2 * std::min(body.x, body.y);
  // The knob's head sits clear of the edge on a narrower neck; all of it stays in the margin.
  const float radius = 0.125f * side, reach = 0.18f * side, neck = 0.075f * side;
  const float soft = 0.04f * side;
  float d = SdBox(p, {0, 0}, body);
  // Outward directions of the top, right, bottom and left edges.
  const P out[4] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
  for (int i = 0; i < 4; ++i) {
    if (edges[i] == '0') continue;
    const P n = out[i];
    const float edge = n.x != 0 ? body.x : body.y;
    // A blank is the neighbour's knob, mirrored into this piece.
    const float dir = edges[i] == '+' ? 1.0f : -1.0f;
    const P head = n * (edge + dir * reach);
    const P neckCentre = n * (edge + dir * reach * 0.5f);
    const float along = reach * 0.5f + soft;
    const P neckHalf = n.x != 0 ? P{along, neck} : P{neck, along};
    const float knob = SmoothMin(Len(p - head) - radius, SdBox(p, neckCentre, neckHalf), soft);
    d = edges[i] == '+' ? SmoothMin(d, knob, soft) : std::max(d, -knob);
  }
  return d;
}

}  // namespace

bool IsShapeName(std::string_view s) {
  char edges[4];
  if (ParseJigsawEdges(s, edges)) return true;
  for (std::string_view n :
       {"rect", "roundrect", "circle", "ring", "star", "heart", "triangle", "outline"})
    if (s == n) return true;
  return false;
}

namespace {

// `m` is half the short side the shape's corners and rim are measured against: the picture's
// own for a whole shape, the drawn shape's for a nine-slice picture.
std::vector<uint8_t> RasterShapeAt(std::string_view shape, int w, int h, float m) {
  w = std::max(w, 1);
  h = std::max(h, 1);
  std::vector<uint8_t> px(size_t(w) * size_t(h) * 4, 0);
  const float hw = w * 0.5f, hh = h * 0.5f;
  const float rim = std::max(1.5f, m * 0.07f);
  std::vector<P> poly;
  if (shape == "triangle") {
    poly = {{0, -hh}, {hw, hh}, {-hw, hh}};  // y grows downwards here: point at the top
  } else if (shape == "star") {
    for (int i = 0; i < 10; ++i) {
      float a = -3.14159265f / 2 + i * 3.14159265f / 5;
      float r = (i % 2 == 0) ? 1.0f : 0.45f;
      poly.push_back({std::cos(a) * hw * r, std::sin(a) * hh * r});
    }
  }
  char edges[4];
  const bool jigsaw = ParseJigsawEdges(shape, edges);
  // Puzzle pieces sit edge to edge: a thin rim is enough to tell them apart.
  const float rimWidth = jigsaw ? std::max(1.2f, m * 0.03f) : rim;
  bool thin = shape == "ring" || shape == "outline" || !IsShapeName(shape) || shape == "rect";
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      P p{x + 0.5f - hw, y + 0.5f - hh};
      float d;
      if (jigsaw)
        d = SdJigsaw(p, edges, hw, hh);
      else if (shape == "roundrect")
        d = SdRoundBox(p, {hw, hh}, m * 0.45f);
      else if (shape == "outline")
        d = std::fabs(SdRoundBox(p, {hw - m * 0.06f, hh - m * 0.06f}, m * 0.4f)) - m * 0.06f;
      else if (shape == "circle")
        d = SdEllipseApprox(p, {hw, hh});
      else if (shape == "ring")
        d = std::fabs(SdEllipseApprox(p, {hw - m * 0.09f, hh - m * 0.09f})) - m * 0.09f;
      else if (shape == "triangle" || shape == "star")
        d = SdPolygon(p, poly);
      else if (shape == "heart") {
        // Unit heart spans about x in [-0.6, 0.6], y in [-0.1, 1.1]; flip so the point is down.
        P u{p.x / hw * 0.62f, (hh - p.y) / hh * 0.6f - 0.08f};
        d = SdHeart(u) * m / 0.62f;
      } else
        d = SdRoundBox(p, {hw, hh}, 0.0f);
      float alpha = std::clamp(0.5f - d, 0.0f, 1.0f);
      if (alpha <= 0) continue;
      float shade = (!thin && d > -rimWidth) ? (jigsaw ? 0.55f : 0.8f) : 1.0f;
      uint8_t* o = &px[(size_t(y) * size_t(w) + size_t(x)) * 4];
      uint8_t c = static_cast<uint8_t>(std::lround(255 * shade));
      o[0] = o[1] = o[2] = c;
      o[3] = static_cast<uint8_t>(std::lround(255 * alpha));
    }
  }
  return px;
}

// How far a stretchable shape's corner reaches in from its edges, for a short side of 2m: the
// rounded corner's radius (the outline's band included), then two pixels of straight edge so
// that filtering at the seam reads the same pixels on both sides.
int CornerOf(std::string_view shape, float m) {
  float r = shape == "outline" ? m * 0.46f : m * 0.45f;
  return int(std::ceil(r)) + 2;
}

}  // namespace

std::vector<uint8_t> RasterShape(std::string_view shape, int w, int h) {
  return RasterShapeAt(shape, w, h, std::min(std::max(w, 1), std::max(h, 1)) * 0.5f);
}

bool IsStretchable(std::string_view shape) {
  return shape == "roundrect" || shape == "outline";
}

NineSlice RasterNineSlice(std::string_view shape, int shortSide) {
  NineSlice n;
  if (!IsStretchable(shape)) return n;
  const float m = float(std::max(shortSide, 1)) * 0.5f;
  n.corner = CornerOf(shape, m);
  const int side = n.corner * 2 + NineSlice::kMiddle;
  if (side > shortSide) return n;  // no room for a middle: drawn whole
  n.pixels = RasterShapeAt(shape, side, side, m);
  return n;
}

}  // namespace sb
