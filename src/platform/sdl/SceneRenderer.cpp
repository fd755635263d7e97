#include "platform/sdl/SceneRenderer.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

#include "platform/render/Effects.h"
#include "platform/render/Mesh.h"
#include "platform/render/Sprite.h"
#include "platform/scene/World.h"
#include "platform/sdl/AdPlaceholder.h"
#include "platform/ui/UI.h"

namespace sb {

namespace {

constexpr float kW = Camera::kDesignWidth, kH = Camera::kDesignHeight;

bool Drawable(const Component& c) {
  return c.enabled();
}

Vec2 Rotate(Vec2 p, float deg) {
  float a = deg * kDeg2Rad, c = std::cos(a), s = std::sin(a);
  return {p.x * c - p.y * s, p.x * s + p.y * c};
}

Color Mul(Color a, Color b) {
  return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

}  // namespace

SDL_Color ToSdl(Color c, float alphaMul) {
  auto b = [](float f) { return static_cast<Uint8>(std::lround(Clamp01(f) * 255.0f)); };
  return {b(c.r), b(c.g), b(c.b), b(c.a * alphaMul)};
}

View View::Letterbox(int w, int h) {
  View v;
  v.outW = w;
  v.outH = h;
  v.scale = std::min(float(w) / kW, float(h) / kH);
  v.offX = (float(w) - kW * v.scale) * 0.5f;
  v.offY = (float(h) - kH * v.scale) * 0.5f;
  return v;
}

SDL_FPoint View::ToPixels(Vec2 d) const {
  return {offX + d.x * scale, offY + (kH - d.y) * scale};
}

Vec2 View::ToDesign(float px, float py) const {
  return {(px - offX) / scale, kH - (py - offY) / scale};
}

bool View::Inside(float px, float py) const {
  Vec2 d = ToDesign(px, py);
  return d.x >= 0 && d.x <= kW && d.y >= 0 && d.y <= kH;
}

SceneRenderer::SceneRenderer(SDL_Renderer* r, ArtCache& art) : r_(r), art_(art) {
  SDL_RendererInfo info;
  software_ = r && SDL_GetRendererInfo(r, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

SDL_FPoint SceneRenderer::WorldToPixels(const World& w, Vec3 p) const {
  return v_.ToPixels(w.camera.WorldToScreenPoint(p).xy());
}

SceneRenderer::Quad SceneRenderer::RectQuad(Vec2 c, Vec2 size, float rot) const {
  Vec2 h = size * 0.5f;
  Vec2 local[4] = {{-h.x, h.y}, {h.x, h.y}, {h.x, -h.y}, {-h.x, -h.y}};
  Quad q;
  for (int i = 0; i < 4; ++i) q.p[i] = v_.ToPixels(c + Rotate(local[i], rot));
  return q;
}

bool SceneRenderer::OffOutput(const SDL_FPoint* p, int n) const {
  float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
  for (int i = 1; i < n; ++i) {
    x0 = std::min(x0, p[i].x);
    x1 = std::max(x1, p[i].x);
    y0 = std::min(y0, p[i].y);
    y1 = std::max(y1, p[i].y);
  }
  return x1 < 0 || y1 < 0 || x0 > float(v_.outW) || y0 > float(v_.outH);
}

namespace {

using Cuts = EdgeCuts;

// Cuts an edge of `length` output pixels into pieces of at most `piece` pixels (at most 16 to a
// span), the texture coordinates following linearly within each span.
Cuts Refine(const Cuts& c, float length, float piece) {
  Cuts out;
  for (int i = 0; i + 1 < c.n; ++i) {
    const float span = (c.at[i + 1] - c.at[i]) * length;
    const int pieces = std::clamp(int(std::ceil(span / piece)), 1, 16);
    for (int k = 0; k < pieces; ++k) {
      const float f = float(k) / float(pieces);
      out.Add(Lerp(c.at[i], c.at[i + 1], f), Lerp(c.uv[i], c.uv[i + 1], f));
    }
  }
  if (c.n > 0) out.Add(c.at[c.n - 1], c.uv[c.n - 1]);
  return out;
}

// The cuts up to `end` (a fraction of the edge), the last one moved there.
Cuts ClipAt(const Cuts& c, float end) {
  Cuts out;
  for (int i = 0; i < c.n; ++i) {
    if (c.at[i] >= end) {
      if (i > 0) {
        const float f = (end - c.at[i - 1]) / std::max(1e-6f, c.at[i] - c.at[i - 1]);
        out.Add(end, Lerp(c.uv[i - 1], c.uv[i], f));
      }
      return out;
    }
    out.Add(c.at[i], c.uv[i]);
  }
  return out;
}

// A nine-slice edge: the corners take `corner` of the edge and `texCorner` of the picture.
Cuts NineCuts(float corner, float texCorner, float t0, float t1) {
  Cuts c;
  corner = std::min(corner, 0.5f);
  c.Add(0, t0);
  c.Add(corner, Lerp(t0, t1, texCorner));
  c.Add(1 - corner, Lerp(t0, t1, 1 - texCorner));
  c.Add(1, t1);
  return c;
}

}  // namespace

void SceneRenderer::DrawQuad(const ArtTexture* tex, const Quad& q, float u0, float v0, float u1,
                             float v1, SDL_Color c, float fill) {
  if (c.a == 0 || fill <= 0 || dry_) return;
  EdgeCuts across, down;
  if (tex && tex->slice > 0 && tex->w > 0 && tex->h > 0) {
    // The corners on screen are as large as they were made, scaled with the short side.
    const float w = std::hypot(q.p[1].x - q.p[0].x, q.p[1].y - q.p[0].y);
    const float h = std::hypot(q.p[3].x - q.p[0].x, q.p[3].y - q.p[0].y);
    if (w < 1e-3f || h < 1e-3f) return;
    const float corner = float(tex->slice) * std::min(w, h) / std::max(1.0f, tex->madeFor);
    across = NineCuts(corner / w, float(tex->slice) / float(tex->w), u0, u1);
    down = NineCuts(corner / h, float(tex->slice) / float(tex->h), v0, v1);
  } else {
    across.Add(0, u0);
    across.Add(1, u1);
    down.Add(0, v0);
    down.Add(1, v1);
  }
  if (fill < 1) across = ClipAt(across, fill);
  DrawGrid(tex, q, across, down, c);
}

void SceneRenderer::DrawGrid(const ArtTexture* tex, const Quad& q, EdgeCuts across, EdgeCuts down,
                             SDL_Color c) {
  // A large scene (the level map) is mostly out of view; the software renderer would still
  // walk every quad.
  if (across.n < 2 || down.n < 2 || OffOutput(q.p, 4)) return;
  // The quad is a parallelogram: points and texture coordinates vary linearly across it.
  const SDL_FPoint ax{q.p[1].x - q.p[0].x, q.p[1].y - q.p[0].y};
  const SDL_FPoint dn{q.p[3].x - q.p[0].x, q.p[3].y - q.p[0].y};
  // SDL's software renderer (headless screenshots) smears the texture of a large turned
  // triangle into streaks; cut such a quad into pieces small enough to draw true.
  const bool turned = std::fabs(ax.y) > 0.5f || std::fabs(dn.x) > 0.5f;
  if (turned) {
    across = Refine(across, std::hypot(ax.x, ax.y), kMaxTurnedPiece);
    down = Refine(down, std::hypot(dn.x, dn.y), kMaxTurnedPiece);
  }
  std::vector<SDL_Vertex>& vx = quadVertices_;
  std::vector<int>& idx = quadIndices_;
  vx.clear();
  idx.clear();
  for (int r = 0; r < down.n; ++r)
    for (int k = 0; k < across.n; ++k) {
      const float s = across.at[k], t = down.at[r];
      SDL_FPoint p{q.p[0].x + ax.x * s + dn.x * t, q.p[0].y + ax.y * s + dn.y * t};
      // The software renderer copies an upright piece as a rectangle of whole pixels: pieces
      // cut at fractions would leave a pixel's seam between them.
      if (!turned && across.n * down.n > 4) p = {std::round(p.x), std::round(p.y)};
      vx.push_back({p, c, {across.uv[k], down.uv[r]}});
    }
  // The middle of an unturned nine-slice card with an opaque inside is a draw of its own: an
  // opaque rectangle that hides what is under it.
  const bool solidMiddle = tex && tex->slice > 0 && tex->middleOpaque && !turned && c.a == 255 &&
                           across.n == 4 && down.n == 4;
  for (int r = 0; r + 1 < down.n; ++r)
    for (int k = 0; k + 1 < across.n; ++k) {
      if (across.at[k + 1] <= across.at[k] || down.at[r + 1] <= down.at[r]) continue;
      if (solidMiddle && r == 1 && k == 1) continue;
      const int a = r * across.n + k, b = a + 1, d = a + across.n, e = d + 1;
      idx.insert(idx.end(), {a, b, e, a, e, d});
    }
  SDL_Texture* t = tex ? tex->tex : nullptr;
  if (solidMiddle && across.at[2] > across.at[1] && down.at[2] > down.at[1]) {
    const SDL_Vertex mid[4] = {vx[5], vx[6], vx[10], vx[9]};
    static const int kMid[6] = {0, 1, 2, 0, 2, 3};
    list_.Add(t, software_ ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND, mid, 4, kMid, 6, true);
  }
  if (idx.empty()) return;
  // An opaque colour or picture needs no blending, and an unturned one hides what is under it.
  const bool opaque = c.a == 255 && (!t || tex->opaque);
  const SDL_BlendMode mode = opaque && software_ ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
  const SDL_FPoint &tl = vx.front().position, &br = vx.back().position;
  if (software_ && !t && !turned && q.p[0].y == q.p[1].y && q.p[0].x == q.p[3].x &&
      q.p[1].x == q.p[2].x && q.p[3].y == q.p[2].y) {
    // Its corners as the two triangles would have them, so that it covers the same pixels.
    list_.AddRect({tl.x, tl.y, br.x - tl.x, br.y - tl.y}, c, mode, opaque);
    return;
  }
  list_.Add(t, mode, vx.data(), int(vx.size()), idx.data(), int(idx.size()), opaque && !turned);
}

void SceneRenderer::Draw(const World& w, const View& v, const AdPlaceholder* ads) {
  v_ = v;
  art_.SetScene(w.sceneLoads());
  list_.Begin(v_.outW, v_.outH);
  SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);
  const SDL_Color bg = ToSdl(w.camera.background);
  // A full-screen quad costs the software renderer a blended pass over every pixel; where the
  // design area fills the output and the background is opaque, the clear alone paints it.
  const bool noBars = v_.offX <= 0 && v_.offY <= 0;
  if (bg.a == 255 && noBars && software_) {
    // As a draw of the list, so that a full-screen picture over it (the loading panel) spares it.
    list_.AddRect({0, 0, float(v_.outW), float(v_.outH)}, bg, SDL_BLENDMODE_NONE, true);
  } else if (bg.a == 255 && noBars) {
    SDL_SetRenderDrawColor(r_, bg.r, bg.g, bg.b, 255);
    SDL_RenderClear(r_);
  } else {
    SDL_SetRenderDrawColor(r_, 32, 34, 52, 255);  // letterbox bars
    SDL_RenderClear(r_);
    Quad screen = RectQuad({kW * 0.5f, kH * 0.5f}, {kW, kH}, 0);
    DrawQuad(nullptr, screen, 0, 0, 1, 1, bg);
  }

  DrawWorld(w);

  // Canvases by sorting order, each in hierarchy order (a stable sort keeps scene order).
  std::vector<std::pair<const GameObject*, int>> canvases;
  std::function<void(const GameObject&)> find = [&](const GameObject& o) {
    if (o.isTemplate() || !o.activeSelf()) return;
    if (auto* c = o.GetComponent<Canvas>(); c && c->enabled()) {
      canvases.emplace_back(&o, c->sortingOrder);
      return;
    }
    for (auto& ch : o.children()) find(*ch);
  };
  for (auto& r : w.roots()) find(*r);
  std::stable_sort(canvases.begin(), canvases.end(),
                   [](auto& a, auto& b) { return a.second < b.second; });
  for (auto& [o, order] : canvases) DrawCanvas(w, *o, 1.0f);

  // Headless screenshots have no placeholder but may record a banner: its strip is drawn too,
  // so a picture shows what the banner covers.
  if (ads)
    DrawAds(*ads);
  else if (w.services.ads && w.services.ads->BannerHeight() > 0)
    DrawBanner(w.services.ads->BannerHeight());
  list_.Flush(r_);
  art_.EndFrame();  // after the flush: it may free pictures the list still draws
}

bool SceneRenderer::Prepare(const World& w, const std::vector<std::unique_ptr<GameObject>>& roots,
                            const View& v, int maxNewPictures) {
  const View shown = v_;
  v_ = v;
  dry_ = true;
  art_.LimitNewPictures(maxNewPictures);
  std::function<void(const GameObject&)> find = [&](const GameObject& o) {
    if (o.isTemplate() || !o.activeSelf()) return;
    if (auto* c = o.GetComponent<Canvas>(); c && c->enabled()) {
      DrawCanvas(w, o, 1.0f);
      return;
    }
    for (auto& ch : o.children()) find(*ch);
  };
  for (auto& r : roots) find(*r);
  const bool all = art_.madeAll();
  art_.LimitNewPictures(-1);
  dry_ = false;
  v_ = shown;
  return all;
}

bool SceneRenderer::PrepareFor(const World& w,
                               const std::vector<std::unique_ptr<GameObject>>& roots, const View& v,
                               double ms) {
  const auto start = std::chrono::steady_clock::now();
  for (;;) {
    if (Prepare(w, roots, v, 1)) return true;
    std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
    if (spent.count() >= ms) return false;
  }
}

// ---------------------------------------------------------------------------------------------
// World

void SceneRenderer::DrawWorld(const World& w) {
  struct Item {
    int layer, order;
    size_t seq;
    const GameObject* obj;
    const Component* comp;
  };
  std::vector<Item> items;
  std::vector<std::pair<const GameObject*, const ParticleSystem*>> particles;
  std::function<void(const GameObject&)> walk = [&](const GameObject& o) {
    if (o.isTemplate() || !o.activeSelf()) return;
    if (o.GetComponent<Canvas>()) return;  // drawn with the UI
    for (auto& c : o.components()) {
      if (!Drawable(*c)) continue;
      if (auto* s = dynamic_cast<const SpriteRenderer*>(c.get()))
        items.push_back(
            {SortingLayerIndex(s->sortingLayerName), s->sortingOrder, items.size(), &o, s});
      else if (auto* m = dynamic_cast<const MeshRenderer*>(c.get()))
        items.push_back(
            {SortingLayerIndex(m->sortingLayerName), m->sortingOrder, items.size(), &o, m});
      else if (auto* l = dynamic_cast<const LineRenderer*>(c.get()))
        items.push_back(
            {SortingLayerIndex(l->sortingLayerName), l->sortingOrder, items.size(), &o, l});
      else if (auto* p = dynamic_cast<const ParticleSystem*>(c.get()))
        particles.emplace_back(&o, p);
    }
    for (auto& ch : o.children()) walk(*ch);
  };
  for (auto& r : w.roots()) walk(*r);
  std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
    if (a.layer != b.layer) return a.layer < b.layer;
    if (a.order != b.order) return a.order < b.order;
    return a.seq < b.seq;
  });
  for (auto& it : items) {
    if (auto* s = dynamic_cast<const SpriteRenderer*>(it.comp))
      DrawSprite(w, *it.obj, *s);
    else if (auto* m = dynamic_cast<const MeshRenderer*>(it.comp))
      DrawMesh(w, *it.obj, *m);
    else
      DrawLine(w, *static_cast<const LineRenderer*>(it.comp));
  }
  for (auto& [o, p] : particles) DrawParticles(w, *o, *p);
}

void SceneRenderer::DrawSprite(const World& w, const GameObject& o, const SpriteRenderer& s) {
  Color tint = Mul(s.color, s.materialColor);
  Vec2 size = s.size;
  Vec3 ls = o.lossyScale();
  const float t = float(w.time.time());

  const ArtTexture* tex = nullptr;
  float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
  if (s.texture) {
    tex = art_.Pixels(s.texture);
    v0 = 1;  // bottom-up rows
    v1 = 0;
  } else if (!s.sprite.empty()) {
    float aspect = std::fabs(size.x * ls.x) / std::max(1e-4f, std::fabs(size.y * ls.y));
    float unit = kH / (2 * std::max(1e-3f, w.camera.orthographicSize)) * v_.scale;
    tex = art_.Sprite(s.sprite, aspect,
                      std::min(std::fabs(size.x * ls.x), std::fabs(size.y * ls.y)) * unit);
    if (tex && !tex->isShape && tex->h > 0) {  // emoji keep their own proportions
      float a = float(tex->w) / float(tex->h);
      if (size.x / size.y > a)
        size.x = size.y * a;
      else
        size.y = size.x / a;
    }
  }
  if (!tex) return;  // no picture, or one that could not be made
  if (s.flipX) std::swap(u0, u1);

  Vec2 squash{1, 1};
  if (auto* j = o.GetComponent<JellyEffect>(); j && j->enabled()) {
    float k = j->amplitude * std::sin(t * j->frequency * 2 * kPi);
    squash = {1 + k, 1 - k};
  }
  Vec2 h{size.x * 0.5f * squash.x, size.y * 0.5f * squash.y};
  Vec3 local[4] = {{-h.x, h.y, 0}, {h.x, h.y, 0}, {h.x, -h.y, 0}, {-h.x, -h.y, 0}};
  Quad q;
  for (int i = 0; i < 4; ++i) q.p[i] = WorldToPixels(w, o.TransformPoint(local[i]));
  DrawQuad(tex, q, u0, v0, u1, v1, ToSdl(tint));

  if (auto* sh = o.GetComponent<ShinyEffect>(); sh && sh->enabled())
    DrawShine(q, tex, u0, v0, u1, v1, *sh, t, tint.a);
}

void SceneRenderer::DrawMesh(const World& w, const GameObject& o, const MeshRenderer& m) {
  auto* filter = o.GetComponent<MeshFilter>();
  if (!filter) return;  // nothing to draw without a mesh
  const ArtTexture* tex = nullptr;
  if (auto t = m.material.GetTexture("_MainTex")) tex = art_.Pixels(t);
  auto v = filter->vertices();  // bottom-left, top-left, top-right, bottom-right
  Quad q;
  const int order[4] = {1, 2, 3, 0};  // the quad's top-left first
  for (int i = 0; i < 4; ++i) q.p[i] = WorldToPixels(w, o.TransformPoint(v[size_t(order[i])]));
  // Texture rows are bottom-up: v = 1 is the top edge.
  DrawQuad(tex, q, 0, 1, 1, 0, ToSdl(m.material.color));
}

void SceneRenderer::DrawShine(const Quad& q, const ArtTexture* tex, float u0, float v0, float u1,
                              float v1, const ShinyEffect& sh, float t, float alpha) {
  if (!tex || dry_) return;
  // A slanted glint sweeps across every two seconds (at speed 1), then rests. It is the sprite's
  // own picture added over itself, so it lights only the sprite, never the space around it.
  float phase = std::fmod(t * std::max(0.01f, sh.speed), 2.0f) * 1.5f - 0.5f;
  const float half = 0.12f, slant = 0.3f;
  const float offs[5] = {-1, -0.5f, 0, 0.5f, 1};
  const float gain[5] = {0, 0.6f, 1, 0.6f, 0};
  SDL_Color c = ToSdl(sh.color, alpha);
  std::vector<SDL_Vertex> vx;
  auto at = [&](float u, float v) {
    SDL_FPoint top{q.p[0].x + (q.p[1].x - q.p[0].x) * u, q.p[0].y + (q.p[1].y - q.p[0].y) * u};
    SDL_FPoint bot{q.p[3].x + (q.p[2].x - q.p[3].x) * u, q.p[3].y + (q.p[2].y - q.p[3].y) * u};
    return SDL_FPoint{top.x + (bot.x - top.x) * v, top.y + (bot.y - top.y) * v};
  };
  for (int k = 0; k < 5; ++k) {
    float ut = Clamp01(phase + offs[k] * half + slant * 0.5f),
          ub = Clamp01(phase + offs[k] * half - slant * 0.5f);
    SDL_Color ck{c.r, c.g, c.b, static_cast<Uint8>(c.a * gain[k])};
    vx.push_back({at(ut, 0), ck, {Lerp(u0, u1, ut), v0}});
    vx.push_back({at(ub, 1), ck, {Lerp(u0, u1, ub), v1}});
  }
  std::vector<int> idx;
  for (int k = 0; k < 4; ++k) {
    int a = k * 2;
    idx.insert(idx.end(), {a, a + 2, a + 1, a + 1, a + 2, a + 3});
  }
  // A plain rectangle is all white, so the untextured glint is the same.
  list_.Add(tex->tex, SDL_BLENDMODE_ADD, vx.data(), int(vx.size()), idx.data(), int(idx.size()),
            false);
}

void SceneRenderer::DrawLine(const World& w, const LineRenderer& l) {
  SDL_FPoint a = WorldToPixels(w, l.start), b = WorldToPixels(w, l.end);
  float dx = b.x - a.x, dy = b.y - a.y, len = std::sqrt(dx * dx + dy * dy);
  if (len < 1e-3f) return;
  float unit =
      kH / (2 * std::max(1e-3f, w.camera.orthographicSize)) * v_.scale;  // pixels per world unit
  float nx = -dy / len, ny = dx / len;
  float ha = l.startWidth * unit * 0.5f, hb = l.endWidth * unit * 0.5f;
  SDL_Color ca = ToSdl(l.startColor), cb = ToSdl(l.endColor);
  SDL_Vertex vx[4] = {{{a.x + nx * ha, a.y + ny * ha}, ca, {0, 0}},
                      {{b.x + nx * hb, b.y + ny * hb}, cb, {0, 0}},
                      {{b.x - nx * hb, b.y - ny * hb}, cb, {0, 0}},
                      {{a.x - nx * ha, a.y - ny * ha}, ca, {0, 0}}};
  const SDL_FPoint corners[4] = {vx[0].position, vx[1].position, vx[2].position, vx[3].position};
  if (OffOutput(corners, 4)) return;
  static const int idx[6] = {0, 1, 2, 0, 2, 3};
  list_.Add(nullptr, SDL_BLENDMODE_BLEND, vx, 4, idx, 6, false);
}

void SceneRenderer::DrawParticles(const World& w, const GameObject& o, const ParticleSystem& p) {
  if (!p.isPlaying()) return;
  float t = float(w.time.time() - p.startedAt());
  float dur = std::max(0.05f, p.duration);
  float k = Clamp01(t / dur);
  float unit = kH / (2 * std::max(1e-3f, w.camera.orthographicSize)) * v_.scale;
  const ArtTexture* tex =
      art_.Sprite(p.sprite.empty() ? "shape:star" : p.sprite, 1.0f, p.size * unit);
  Vec3 origin = o.position();
  for (int i = 0; i < p.count; ++i) {
    // Fixed directions per particle (golden angle) with a spread of speeds: the same burst looks
    // the same every time, in screenshots too.
    float ang = float(i) * 2.39996f + float(p.playCount()) * 0.7f;
    float hash =
        std::sin(float(i) * 12.9898f + 78.233f) * 43758.5453f;  // a cheap per-particle hash
    float spread = 0.45f + 0.55f * (hash - std::floor(hash));
    float dist = p.speed * spread * t * (1.0f - 0.35f * k);
    Vec3 pos = origin + Vec3{std::cos(ang) * dist, std::sin(ang) * dist - 0.8f * t * t, 0};
    float sz = p.size * (1.0f - 0.5f * k);
    float rot = (i % 2 ? 1.0f : -1.0f) * t * 120.0f;
    Quad q;
    Vec2 h{sz * 0.5f, sz * 0.5f};
    Vec2 local[4] = {{-h.x, h.y}, {h.x, h.y}, {h.x, -h.y}, {-h.x, -h.y}};
    for (int c = 0; c < 4; ++c) {
      Vec2 r = Rotate(local[c], rot);
      q.p[c] = WorldToPixels(w, pos + Vec3{r.x, r.y, 0});
    }
    DrawQuad(tex, q, 0, 0, 1, 1, ToSdl(p.color, 1.0f - k * k));
  }
}

// ---------------------------------------------------------------------------------------------
// UI

void SceneRenderer::DrawCanvas(const World& w, const GameObject& o, float alpha) {
  if (o.isTemplate() || !o.activeSelf()) return;
  if (auto* g = o.GetComponent<CanvasGroup>(); g && g->enabled()) alpha *= Clamp01(g->alpha);
  if (alpha <= 0.001f) return;
  DrawUIElement(w, o, alpha);
  for (auto& ch : o.children()) DrawCanvas(w, *ch, alpha);
}

void SceneRenderer::DrawUIElement(const World& w, const GameObject& o, float alpha) {
  auto* rt = o.GetComponent<RectTransform>();
  if (!rt) return;
  Rect rc = rt->rect();
  Vec2 center = rc.center() + Vec2{kW * 0.5f, kH * 0.5f};
  Vec2 size = rc.size();
  float rot = o.eulerAngles().z;

  auto* sel = o.GetComponent<Selectable>();
  bool disabled = sel && sel->enabled() && !sel->IsInteractable();
  bool pressed = false;
  if (sel && !disabled && w.input.GetMouseButton())
    pressed = w.UIHit(w.input.mousePosition().xy()) == &o;

  if (auto* img = o.GetComponent<Image>(); img && img->enabled()) {
    Color c = img->color;
    if (disabled) {  // washed out and grey: clearly not pressable
      float grey = (c.r + c.g + c.b) / 3.0f;
      c = {Lerp(c.r, grey, 0.7f) * 0.8f, Lerp(c.g, grey, 0.7f) * 0.8f, Lerp(c.b, grey, 0.7f) * 0.8f,
           c.a * 0.6f};
    } else if (pressed) {
      c = {c.r * 0.82f, c.g * 0.82f, c.b * 0.82f, c.a};
    }
    Vec2 drawSize = size;
    const ArtTexture* tex = nullptr;
    if (!img->sprite.empty()) {
      tex = art_.Sprite(img->sprite, size.x / std::max(1e-3f, size.y),
                        std::min(size.x, size.y) * v_.scale);
      if (tex && !tex->isShape && tex->h > 0) {
        float a = float(tex->w) / float(tex->h);
        if (drawSize.x / drawSize.y > a)
          drawSize.x = drawSize.y * a;
        else
          drawSize.y = drawSize.x / a;
      }
    }
    if (auto* j = o.GetComponent<JellyEffect>(); j && j->enabled()) {
      // The same squash and stretch as on world sprites, kept standing on its base.
      float k = j->amplitude * std::sin(float(w.time.time()) * j->frequency * 2 * kPi);
      Vec2 squashed{drawSize.x * (1 + k), drawSize.y * (1 - k)};
      center = center + Rotate({0, (squashed.y - drawSize.y) * 0.5f}, rot);
      drawSize = squashed;
    }
    // Fill from the left: the left part of the rectangle and of the picture.
    DrawQuad(tex, RectQuad(center, drawSize, rot), 0, 0, 1, 1, ToSdl(c, alpha),
             Clamp01(img->fillAmount));
  }

  if (auto* tg = o.GetComponent<Toggle>(); tg && tg->enabled()) {
    // A switch at the right end of the toggle's rectangle.
    float th = std::min(size.y * 0.62f, size.x * 0.3f), tw = th * 1.8f;
    Vec2 tc = center + Rotate({size.x * 0.5f - tw * 0.5f - th * 0.15f, 0}, rot);
    Color track = tg->isOn ? Color{0.36f, 0.79f, 0.42f, 1} : Color{0.72f, 0.72f, 0.78f, 1};
    if (disabled) track.a = 0.5f;
    DrawQuad(art_.Sprite("shape:roundrect", tw / th, th * v_.scale), RectQuad(tc, {tw, th}, rot), 0,
             0, 1, 1, ToSdl(track, alpha));
    Vec2 kc = tc + Rotate({(tg->isOn ? 1.0f : -1.0f) * (tw - th) * 0.5f, 0}, rot);
    DrawQuad(art_.Sprite("shape:circle", 1, th * v_.scale),
             RectQuad(kc, {th * 0.84f, th * 0.84f}, rot), 0, 0, 1, 1, ToSdl(Color::White(), alpha));
  }

  if (auto* sb = o.GetComponent<Scrollbar>(); sb && sb->enabled()) {
    float len = sb->vertical ? size.y : size.x;
    float hl = len * 0.25f;
    float pos = (Clamp01(sb->value) - 0.5f) * (len - hl);
    Vec2 hc = center + Rotate(sb->vertical ? Vec2{0, pos} : Vec2{pos, 0}, rot);
    Vec2 hs = sb->vertical ? Vec2{size.x, hl} : Vec2{hl, size.y};
    DrawQuad(art_.Sprite("shape:roundrect", size.x / std::max(1.0f, size.y),
                         std::min(size.x, size.y) * v_.scale),
             RectQuad(center, size, rot), 0, 0, 1, 1, ToSdl({0.2f, 0.2f, 0.3f, 0.25f}, alpha));
    DrawQuad(art_.Sprite("shape:roundrect", hs.x / std::max(1.0f, hs.y),
                         std::min(hs.x, hs.y) * v_.scale),
             RectQuad(hc, hs, rot), 0, 0, 1, 1, ToSdl({1, 1, 1, disabled ? 0.5f : 0.95f}, alpha));
  }

  if (auto* txt = o.GetComponent<Text>(); txt && txt->enabled() && !txt->text.empty()) {
    Color c = txt->color;
    if (disabled) c.a *= 0.6f;
    // Labels grow and shrink with their panel (a pop-up scaling in from 0 hides its text too).
    float s = std::fabs(o.lossyScale().y);
    if (s > 1e-3f)
      DrawLabel(txt->text, center, size, txt->fontSize, ToSdl(c, alpha), txt->alignment.c_str(),
                rot, s);
  }
}

void SceneRenderer::DrawLabel(const std::string& text, Vec2 center, Vec2 size, int fontSize,
                              SDL_Color c, const char* align, float rot, float scale) {
  // A label scaling in or out is drawn from the picture of the next size up on a ladder of
  // quarter octaves, shrunk to fit: a pop-in makes a few pictures, not one a frame. Its box is
  // measured at that size too, so its lines break as they do at rest.
  float made = scale;
  if (std::fabs(scale - 1) > 1e-3f && scale > 0)
    made = std::exp2(std::ceil(4 * std::log2(scale) - 1e-3f) / 4);
  const float k = scale / made;  // the picture's size on screen against its pixels
  int px = std::max(4, int(std::lround(fontSize * made * v_.scale)));
  int wrap = std::max(0, int(size.x / k * v_.scale));
  if (ArtCache::IsNumberLabel(text) &&
      DrawNumberLabel(text, center, size, px, wrap, c, align, rot, k))
    return;
  px = art_.FittedSize(text, px, wrap, int(size.y / k * v_.scale));
  const ArtTexture* t = art_.Text(text, px, wrap, c, align);
  if (!t || t->w <= 0) return;
  Vec2 ts{t->w / v_.scale * k, t->h / v_.scale * k};  // back in design pixels
  float dx = 0;
  std::string a(align);
  if (a == "left")
    dx = -(size.x - ts.x) * 0.5f;
  else if (a == "right")
    dx = (size.x - ts.x) * 0.5f;
  Vec2 tc = center + Rotate({dx, 0}, rot);
  DrawQuad(t, RectQuad(tc, ts, rot), 0, 0, 1, 1, {255, 255, 255, c.a});
}

bool SceneRenderer::DrawNumberLabel(const std::string& text, Vec2 center, Vec2 size, int px,
                                    int wrap, SDL_Color c, const char* align, float rot, float k) {
  struct Piece {
    const ArtTexture* art;
    int x;
  };
  Piece pieces[16];
  int n = 0, pen = 0, height = 0;
  for (char ch : text) {
    int advance = 0;
    const ArtTexture* g = art_.Glyph(static_cast<unsigned char>(ch), px, c, advance);
    if (advance <= 0) return false;  // the font lacks it: the whole label goes as one picture
    if (g) {
      pieces[n++] = {g, pen};
      height = std::max(height, g->h);
    }
    pen += advance;
  }
  if (wrap > 0 && pen > wrap) return false;  // it would wrap
  float scale = v_.scale / k;                // output pixels of the glyphs per design pixel
  Vec2 ts{pen / scale, height / scale};      // the line's size in design pixels
  float dx = 0;
  std::string a(align);
  if (a == "left")
    dx = -(size.x - ts.x) * 0.5f;
  else if (a == "right")
    dx = (size.x - ts.x) * 0.5f;
  for (int i = 0; i < n; ++i) {
    const ArtTexture* g = pieces[i].art;
    Vec2 gs{g->w / scale, g->h / scale};
    // From the line's left edge to the glyph's centre, then turned with the label.
    Vec2 off{dx - ts.x * 0.5f + pieces[i].x / scale + gs.x * 0.5f, (ts.y - gs.y) * 0.5f};
    DrawQuad(g, RectQuad(center + Rotate(off, rot), gs, rot), 0, 0, 1, 1, {255, 255, 255, c.a});
  }
  return true;
}

// ---------------------------------------------------------------------------------------------
// The advertising placeholder: grey and striped, nothing like the game's own colours.

void SceneRenderer::DrawBanner(float h) {
  DrawQuad(nullptr, RectQuad({kW * 0.5f, h * 0.5f}, {kW, h}, 0), 0, 0, 1, 1, {70, 70, 78, 255});
  for (int i = 0; i < 12; ++i)
    DrawQuad(nullptr, RectQuad({45.0f + i * 90.0f, h * 0.5f}, {30, h}, 20), 0, 0, 1, 1,
             {86, 86, 96, 255});
  DrawLabel("Advertisement placeholder - not part of the game", {kW * 0.5f, h * 0.5f}, {kW - 40, h},
            40, {235, 235, 240, 255});
}

void SceneRenderer::DrawAds(const AdPlaceholder& ads) {
  if (ads.bannerShown()) DrawBanner(ads.BannerHeight());
  if (ads.cardShown()) {
    DrawQuad(nullptr, RectQuad({kW * 0.5f, kH * 0.5f}, {kW, kH}, 0), 0, 0, 1, 1, {10, 10, 20, 170});
    Vec2 c{kW * 0.5f, kH * 0.5f};
    DrawQuad(art_.Sprite("shape:roundrect", 860.0f / 1000.0f, 860 * v_.scale),
             RectQuad(c, {860, 1000}, 0), 0, 0, 1, 1, {225, 225, 232, 255});
    DrawLabel("Advertisement placeholder", c + Vec2{0, 330}, {780, 120}, 64, {60, 60, 70, 255});
    DrawLabel("This card stands in for an advertisement. It is not part of the game.",
              c + Vec2{0, 80}, {720, 300}, 48, {60, 60, 70, 255});
    int left = int(std::ceil(ads.cardSecondsLeft()));
    DrawLabel("Tap anywhere to close (closes by itself in " + std::to_string(left) + " s)",
              c + Vec2{0, -300}, {720, 160}, 40, {90, 90, 100, 255});
  }
}

}  // namespace sb
