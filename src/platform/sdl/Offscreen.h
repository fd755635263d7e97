#pragma once
// The renderer drawing into memory through SDL's software renderer: screenshots of headless runs
// and pixel checks in tests, with no window and no display.
#include <SDL2/SDL.h>

#include <memory>
#include <string>

#include "platform/sdl/ArtCache.h"
#include "platform/sdl/SceneRenderer.h"
#include "platform/services/Log.h"
#include "platform/services/Services.h"

namespace sb {

class World;

class OffscreenRenderer : public IScreen {
 public:
  explicit OffscreenRenderer(ILog* log, int width = 1080, int height = 1920);
  ~OffscreenRenderer() override;
  OffscreenRenderer(const OffscreenRenderer&) = delete;
  OffscreenRenderer& operator=(const OffscreenRenderer&) = delete;

  bool ok() const { return renderer_ != nullptr; }
  // Draws the world; the pixels stay in surface() until the next call.
  void Render(const World& w);
  bool SavePng(const World& w, const std::string& file, std::string& error);
  SDL_Surface* surface() const { return surface_; }
  // The colour at an output pixel (top-left origin), after the last Render.
  SDL_Color PixelAt(int x, int y) const;
  const View& view() const { return view_; }
  // Render now and read a design-screen rectangle (the game's own snapshots).
  bool ReadPixels(const World& w, int x, int y, int width, int height,
                  std::vector<uint8_t>& rgba) override;
  ArtCache* art() const { return art_.get(); }
  // What the last Render drew and what it left out as hidden.
  const DrawList::Stats& drawStats() const { return scene_->stats(); }

 private:
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<ArtCache> art_;
  std::unique_ptr<SceneRenderer> scene_;
  View view_;
};

}  // namespace sb
