/*
 * Renders a world off screen, shrinks the result and judges it against a stored PNG, or stores it
 * as the new one. Check drives the whole path: render, convert to RGBA, shrink, then either save
 * and stop, or load the reference, compare and leave pictures behind on a mismatch. The load and
 * save helpers report failure through their return value and a text, which Check folds into its
 * message.
 */
#include "platform/sdl/ScreenCheck.h"

#include <SDL2/SDL_image.h>

#include <cstdio>
#include <cstring>

#include "platform/sdl/Offscreen.h"

namespace sb {

bool LoadSmallPicture(const std::filesystem::path& file, SmallPicture& out, std::string& error) {
  SDL_Surface* raw = IMG_Load(file.string().c_str());
  if (!raw) {
    error = IMG_GetError();
    return false;
  }
  SDL_Surface* rgb = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGB24, 0);
  SDL_FreeSurface(raw);
  if (!rgb) {
    error = SDL_GetError();
    return false;
  }
  out.width = rgb->w;
  out.height = rgb->h;
  // SDL may pad each surface row, so the rows are copied one by one into a tight buffer: at width
  // 90 a row has 270 bytes of colour while the pitch is 272.
  out.rgb.resize(size_t(rgb->w) * size_t(rgb->h) * 3);
  for (int y = 0; y < rgb->h; ++y)
    std::memcpy(&out.rgb[size_t(y) * size_t(rgb->w) * 3],
                static_cast<const uint8_t*>(rgb->pixels) + size_t(y) * size_t(rgb->pitch),
                size_t(rgb->w) * 3);
  SDL_FreeSurface(rgb);
  return true;
}

bool SaveSmallPicture(const std::filesystem::path& file, const SmallPicture& pic,
                      std::string& error) {
  if (pic.width <= 0 || pic.height <= 0) {
    error = "empty picture";
    return false;
  }
  // The error code keeps a failed folder creation from throwing; the missing folder then shows up
  // as a failed save below.
  std::error_code ec;
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
  // SDL only reads from the buffer; the surface never outlives this call.
  SDL_Surface* s =
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(pic.rgb.data()), pic.width,
                                         pic.height, 24, pic.width * 3, SDL_PIXELFORMAT_RGB24);
  if (!s) {
    error = SDL_GetError();
    return false;
  }
  const bool ok = IMG_SavePNG(s, file.string().c_str()) == 0;
  if (!ok) error = IMG_GetError();
  SDL_FreeSurface(s);
  return ok;
}

bool ScreenCheck::Check(OffscreenRenderer& screen, const World& w, const std::string& name,
                        std::string& message) const {
  if (!screen.ok()) {
    message = "no renderer";
    return false;
  }
  screen.Render(w);
  // The pictures are kept as r, g, b, a bytes, whatever the screen draws into.
  SDL_Surface* s = SDL_ConvertSurfaceFormat(screen.surface(), SDL_PIXELFORMAT_RGBA32, 0);
  if (!s) {
    message = std::string("cannot read the screen: ") + SDL_GetError();
    return false;
  }
  SmallPicture got =
      ShrinkRgba(static_cast<const uint8_t*>(s->pixels), s->w, s->h, size_t(s->pitch), kShrink);
  // The shrunk picture holds its own pixels, so the surface can go before the comparison.
  SDL_FreeSurface(s);
  const std::filesystem::path reference = references / (name + ".png");
  std::string err;
  // Rewriting comes before the reference is read, so a missing or outdated one is no obstacle.
  if (rewrite) {
    if (!SaveSmallPicture(reference, got, err)) {
      message = "could not write " + reference.string() + ": " + err;
      return false;
    }
    message = "wrote " + reference.string();
    return true;
  }
  SmallPicture want;
  const bool haveReference = LoadSmallPicture(reference, want, err);
  PictureDifference d;
  if (haveReference) d = ComparePictures(got, want, kTolerance);
  char share[64];
  std::snprintf(share, sizeof share, "%.4f of the picture changed (at most %.4f)",
                double(d.changedShare), double(kMaxChangedShare));
  // Both sizes must agree before the share counts. At 90x160 there are 14400 pixels, so about 1152
  // may change before the check fails.
  if (haveReference && d.sameSize && d.changedShare <= kMaxChangedShare) {
    message = share;
    return true;
  }
  // The route's picture, the reference and where they differ, side by side in one folder.
  const std::filesystem::path route = failures / (name + ".png");
  std::string written;
  // A picture that cannot be saved is left out of the list of written files; the message still
  // tells of the mismatch itself.
  auto save = [&](const std::filesystem::path& f, const SmallPicture& p) {
    std::string e;
    if (SaveSmallPicture(f, p, e)) written += (written.empty() ? "" : ", ") + f.string();
  };
  save(route, got);
  if (haveReference) {
    save(failures / (name + ".reference.png"), want);
    if (d.sameSize) save(failures / (name + ".difference.png"), d.map);
  }
  if (!haveReference)
    message = "no reference picture " + reference.string() + " (" + err + ")";
  else if (!d.sameSize)
    message = "the reference " + reference.string() + " has another size";
  else
    message = share;
  message += "; wrote " + (written.empty() ? std::string("nothing") : written) +
             "; after an intended change of art, run scripts/rewrite-journey-pictures.sh";
  return false;
}

}  // namespace sb
