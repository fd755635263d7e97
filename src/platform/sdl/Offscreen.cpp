#include "platform/sdl/Offscreen.h"

#include <SDL2/SDL_image.h>

#include <cstring>
#include <filesystem>

#include "platform/sdl/ScreenReader.h"

namespace sb {

OffscreenRenderer::OffscreenRenderer(ILog* log, int width, int height) {
  // The format SDL gives the pictures it makes from surfaces, as a window's usually is too:
  // between two surfaces of one format SDL blends with its fast copies, between two formats it
  // converts every pixel one by one (a third of a busy frame).
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
  if (!renderer_) {
    if (log) log->Error(std::string("Offscreen renderer unavailable: ") + SDL_GetError());
    return;
  }
  art_ = std::make_unique<ArtCache>(renderer_, FontFiles::Find(), log);
  scene_ = std::make_unique<SceneRenderer>(renderer_, *art_);
  view_ = View::Letterbox(width, height);
}

OffscreenRenderer::~OffscreenRenderer() {
  scene_.reset();
  art_.reset();  // its textures belong to the renderer
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
}

void OffscreenRenderer::Render(const World& w) {
  if (!renderer_) return;
  scene_->Draw(w, view_);
  SDL_RenderPresent(renderer_);
}

bool OffscreenRenderer::SavePng(const World& w, const std::string& file, std::string& error) {
  if (!renderer_) {
    error = "no renderer";
    return false;
  }
  Render(w);
  std::error_code ec;
  std::filesystem::path p(file);
  if (p.has_parent_path()) std::filesystem::create_directories(p.parent_path(), ec);
  SDL_RWops* out = SDL_RWFromFile(file.c_str(), "wb");
  if (!out) {
    error = SDL_GetError();
    return false;
  }
  // The writer does not look at the last flush; closing does, so a full disk is not a success.
  bool saved = IMG_SavePNG_RW(surface_, out, 0) == 0;
  if (!saved) error = IMG_GetError();
  if (SDL_RWclose(out) != 0 && saved) {
    error = SDL_GetError();
    saved = false;
  }
  return saved;
}

bool OffscreenRenderer::ReadPixels(const World& w, int x, int y, int width, int height,
                                   std::vector<uint8_t>& rgba) {
  if (!renderer_) return false;
  scene_->Draw(w, view_);
  return ReadDesignRect(renderer_, view_, x, y, width, height, rgba);
}

SDL_Color OffscreenRenderer::PixelAt(int x, int y) const {
  if (!surface_ || x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return {0, 0, 0, 0};
  const auto* row =
      static_cast<const uint8_t*>(surface_->pixels) + size_t(y) * size_t(surface_->pitch);
  Uint32 pixel;
  std::memcpy(&pixel, row + size_t(x) * 4, sizeof pixel);
  SDL_Color c;
  SDL_GetRGBA(pixel, surface_->format, &c.r, &c.g, &c.b, &c.a);
  return c;
}

}  // namespace sb
