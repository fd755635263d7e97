#pragma once
// A frame's draws, kept in order until the frame is complete: what lies wholly under an opaque
// rectangle drawn later (a full-screen dialog backdrop, the loading panel) is left out, and
// neighbours of one picture and one blend mode go to the renderer as one call. SDL's software
// renderer, the path without a graphics driver, spends most of a frame on blended pixels, so
// every pixel not painted is time saved.
#include <SDL2/SDL.h>

#include <vector>

namespace sb {

class DrawList {
 public:
  struct Stats {
    int drawn = 0;    // draws that reached the renderer
    int hidden = 0;   // draws left out, wholly under an opaque rectangle drawn later
    int batches = 0;  // renderer calls they took
  };

  // Starts a frame drawn into an output of w x h pixels.
  void Begin(int outW, int outH);
  // One draw: triangles over `vertices` (indices into them). `covers` says that it paints every
  // pixel of its bounding box opaquely (an unturned rectangle of an opaque colour or picture, drawn
  // without blending), so that what lies under it need not be drawn.
  void Add(SDL_Texture* tex, SDL_BlendMode blend, const SDL_Vertex* vertices, int vertexCount,
           const int* indices, int indexCount, bool covers);
  // An unturned rectangle of one colour. SDL's software renderer fills it seven times faster than
  // the same two triangles (the same pixels: it rounds both alike).
  void AddRect(const SDL_FRect& rect, SDL_Color color, SDL_BlendMode blend, bool covers);
  // Sends the frame's draws to the renderer, leaving out the hidden ones.
  void Flush(SDL_Renderer* r);
  const Stats& stats() const { return stats_; }

 private:
  struct Box {
    float x0, y0, x1, y1;
  };
  struct Item {
    SDL_Texture* tex;
    SDL_BlendMode blend;
    int firstIndex, indexCount;  // none: a rectangle filled with `color`
    SDL_Color color;
    Box box;  // output pixels
    bool covers;
    bool hidden;
  };
  void MarkHidden();
  void Submit(SDL_Renderer* r, SDL_Texture* tex, SDL_BlendMode blend);

  int outW_ = 0, outH_ = 0;
  std::vector<SDL_Vertex> vertices_;  // kept from frame to frame, so a frame allocates nothing
  std::vector<int> indices_;
  std::vector<Item> items_;
  std::vector<Box> covers_;
  std::vector<int> batch_;
  Stats stats_;
};

}  // namespace sb
