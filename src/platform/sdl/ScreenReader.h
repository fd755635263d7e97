#pragma once
// Reading back what a renderer shows, for snapshots the game takes of itself: the world is drawn
// through the renderer's view and the requested design-screen rectangle is sampled from it.
#include <SDL2/SDL.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/sdl/SceneRenderer.h"
#include "platform/services/Services.h"

namespace sb {

// Samples design rectangle (x, y, w, h; bottom-left origin) from what `r` holds, drawn through
// view `v`, into bottom-up RGBA rows. Off-screen parts stay transparent black.
bool ReadDesignRect(SDL_Renderer* r, const View& v, int x, int y, int w, int h,
                    std::vector<uint8_t>& rgba);

class SdlScreen : public IScreen {
 public:
  // `view` gives the view the output is drawn with at the moment of reading.
  SdlScreen(SDL_Renderer* r, SceneRenderer& scene, std::function<View()> view)
      : r_(r), scene_(scene), view_(std::move(view)) {}
  bool ReadPixels(const World& w, int x, int y, int width, int height,
                  std::vector<uint8_t>& rgba) override;

 private:
  SDL_Renderer* r_;
  SceneRenderer& scene_;
  std::function<View()> view_;
};

}  // namespace sb
