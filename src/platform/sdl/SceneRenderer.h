#pragma once
// Draws a world the way the window shows it: the world's sprites, lines and effects through the
// orthographic camera (by sorting layer, then order in layer), then every UI canvas on top, then
// the advertising placeholder when there is one. All of it goes through a View that maps the
// 1080x1920 design screen into the output (letterboxed in a window, 1:1 for screenshots).
#include <SDL2/SDL.h>

#include <memory>
#include <vector>

#include "platform/math/Math.h"
#include "platform/sdl/ArtCache.h"
#include "platform/sdl/DrawList.h"

namespace sb {

class World;
class GameObject;
class AdPlaceholder;

struct View {
  float scale = 1, offX = 0, offY = 0;
  int outW = 1080, outH = 1920;

  // The largest 9:16 area centred in a window of w x h pixels.
  static View Letterbox(int w, int h);
  // Design screen point (bottom-left origin, y up) to output pixels (top-left origin, y down).
  SDL_FPoint ToPixels(Vec2 design) const;
  Vec2 ToDesign(float px, float py) const;
  bool Inside(float px, float py) const;
};

// Where a quad is cut along one of its edges: fractions of the edge from 0 to 1, each with its
// texture coordinate.
struct EdgeCuts {
  static constexpr int kMax = 48;
  float at[kMax], uv[kMax];
  int n = 0;
  void Add(float a, float t) {
    if (n < kMax) at[n] = a, uv[n++] = t;
  }
};

class SceneRenderer {
 public:
  SceneRenderer(SDL_Renderer* r, ArtCache& art);
  void Draw(const World& w, const View& v, const AdPlaceholder* ads = nullptr);
  // Makes the pictures of a scene built but not yet shown (its UI canvases), at most
  // `maxNewPictures` of them, drawing nothing; true once every one it needs is made.
  bool Prepare(const World& w, const std::vector<std::unique_ptr<GameObject>>& roots, const View& v,
               int maxNewPictures);
  // The same, one picture at a time until `ms` milliseconds of this frame are spent (at least one
  // picture is made when any is missing): the window's scene changes.
  bool PrepareFor(const World& w, const std::vector<std::unique_ptr<GameObject>>& roots,
                  const View& v, double ms);
  static constexpr double kPrepareMsPerFrame = 4;
  // What the last Draw sent to the renderer and what it left out.
  const DrawList::Stats& stats() const { return list_.stats(); }

 private:
  struct Quad {
    SDL_FPoint p[4];  // top-left, top-right, bottom-right, bottom-left
  };
  // True when the points' bounding box lies wholly outside the output.
  bool OffOutput(const SDL_FPoint* p, int n) const;
  // A picture over a quad; `fill` keeps only its left part (an image's fill amount). Nine-slice
  // pictures keep their corners at the size they were made for and stretch their middle.
  void DrawQuad(const ArtTexture* tex, const Quad& q, float u0, float v0, float u1, float v1,
                SDL_Color c, float fill = 1);
  void DrawGrid(const ArtTexture* tex, const Quad& q, EdgeCuts across, EdgeCuts down, SDL_Color c);
  // Output pixels along an edge of one piece of a turned quad.
  static constexpr float kMaxTurnedPiece = 128;
  std::vector<SDL_Vertex> quadVertices_;  // reused by every quad, so drawing allocates nothing
  std::vector<int> quadIndices_;
  DrawList list_;
  void DrawWorld(const World& w);
  void DrawSprite(const World& w, const GameObject& o, const class SpriteRenderer& s);
  void DrawShine(const Quad& q, const ArtTexture* tex, float u0, float v0, float u1, float v1,
                 const class ShinyEffect& sh, float t, float alpha);
  void DrawLine(const World& w, const class LineRenderer& l);
  void DrawMesh(const World& w, const GameObject& o, const class MeshRenderer& m);
  void DrawParticles(const World& w, const GameObject& o, const class ParticleSystem& p);
  void DrawCanvas(const World& w, const GameObject& o, float alpha);
  void DrawUIElement(const World& w, const GameObject& o, float alpha);
  void DrawAds(const AdPlaceholder& ads);
  // A short line of digits drawn from cached glyphs; false when it must be drawn as one picture.
  // `k` is the glyphs' size on screen against their pixels.
  bool DrawNumberLabel(const std::string& text, Vec2 center, Vec2 size, int px, int wrap,
                       SDL_Color c, const char* align, float rot, float k = 1);
  void DrawBanner(float height);
  void DrawLabel(const std::string& text, Vec2 center, Vec2 size, int fontSize, SDL_Color c,
                 const char* align = "center", float rotationDeg = 0, float scale = 1);
  SDL_FPoint WorldToPixels(const World& w, Vec3 p) const;
  Quad RectQuad(Vec2 center, Vec2 size, float rotationDeg) const;  // design pixels

  SDL_Renderer* r_;
  ArtCache& art_;
  // SDL's software renderer, whose pixels cost the CPU: opaque draws skip blending and plain
  // rectangles are filled. A graphics driver draws every pixel alike, and a software one
  // (llvmpipe) compiles a shader for each new blend state, so there every draw blends as one.
  bool software_ = false;
  View v_;
  bool dry_ = false;  // preparing: pictures are made, nothing is drawn
};

SDL_Color ToSdl(Color c, float alphaMul = 1);

}  // namespace sb
