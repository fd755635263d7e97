// `snackbox-icon DIR SIZE...`: the program's icon, drawn from the splash scene's own art (its cream
// card, sun and hill, and the lunch box from the emoji font) into DIR/SIZExSIZE/apps/snackbox.png
// for each size, the layout of an icon theme. The build runs it, so the icon follows the art.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <SDL2/SDL_ttf.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/sdl/ArtCache.h"
#include "platform/sdl/ClipSprite.h"
#include "platform/sdl/ShapeRaster.h"

namespace {

struct Rgba {
  std::vector<uint8_t> px;
  int w = 0, h = 0;
  uint8_t* at(int x, int y) { return &px[(size_t(y) * size_t(w) + size_t(x)) * 4]; }
};

struct Colour {
  uint8_t r, g, b;
};

// Straight-alpha "over" of `src` at (ox, oy), tinted (white shapes take the colour), its alpha
// scaled by the destination's own where `clip` is set (the hill stays inside the card).
void Over(Rgba& dst, const Rgba& src, int ox, int oy, Colour tint, bool clip = false) {
  for (int y = 0; y < src.h; ++y) {
    for (int x = 0; x < src.w; ++x) {
      int dx = ox + x, dy = oy + y;
      if (dx < 0 || dy < 0 || dx >= dst.w || dy >= dst.h) continue;
      const uint8_t* s = &src.px[(size_t(y) * size_t(src.w) + size_t(x)) * 4];
      uint8_t* d = dst.at(dx, dy);
      float sa = s[3] / 255.0f;
      if (clip) sa *= d[3] / 255.0f;
      if (sa <= 0) continue;
      float da = d[3] / 255.0f, oa = sa + da * (1 - sa);
      const uint8_t t[3] = {tint.r, tint.g, tint.b};
      for (int c = 0; c < 3; ++c) {
        float sc = s[c] * t[c] / 255.0f;
        d[c] = static_cast<uint8_t>(std::lround((sc * sa + d[c] * da * (1 - sa)) / oa));
      }
      d[3] = static_cast<uint8_t>(std::lround(oa * 255));
    }
  }
}

Rgba Shape(const char* name, int w, int h) {
  return {sb::RasterShape(name, w, h), w, h};
}

// The lunch box, `side` pixels across; empty without the emoji font.
Rgba LunchBox(int side) {
  sb::FontFiles fonts = sb::FontFiles::Find();
  TTF_Font* font = fonts.emoji.empty() ? nullptr : TTF_OpenFont(fonts.emoji.c_str(), 109);
  if (!font) return {};
  SDL_Surface* glyph = TTF_RenderUTF8_Blended(font, "\xF0\x9F\x8D\xB1", {255, 255, 255, 255});
  TTF_CloseFont(font);
  if (!glyph) return {};
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(glyph, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(glyph);
  if (!rgba) return {};
  Rgba out{sb::ScalePixels(static_cast<const uint8_t*>(rgba->pixels), rgba->w, rgba->h, rgba->pitch,
                           side, side),
           side, side};
  SDL_FreeSurface(rgba);
  return out;
}

// Empty without the emoji font: an icon without its lunch box is no icon of this game.
Rgba Master(int n) {
  Rgba icon{std::vector<uint8_t>(size_t(n) * size_t(n) * 4, 0), n, n};
  Over(icon, Shape("roundrect", n, n), 0, 0, {0xff, 0xf3, 0xc4});
  Over(icon, Shape("circle", n * 2 / 5, n * 2 / 5), n / 12, n / 12, {0xff, 0xe0, 0x82}, true);
  Over(icon, Shape("circle", n * 3 / 2, n * 3 / 4), -n / 4, n * 3 / 4, {0xae, 0xd5, 0x81}, true);
  Rgba box = LunchBox(n * 7 / 10);
  if (box.px.empty()) return {};
  Over(icon, box, (n - box.w) / 2, (n - box.h) / 2 + n / 20, {255, 255, 255});
  return icon;
}

// Halving steps keep every source pixel in the average; one last bilinear step lands on the size.
Rgba Downscale(Rgba img, int side) {
  while (img.w / 2 >= side) {
    int w = img.w / 2, h = img.h / 2;
    img = {sb::ScalePixels(img.px.data(), img.w, img.h, img.w * 4, w, h), w, h};
  }
  if (img.w != side)
    img = {sb::ScalePixels(img.px.data(), img.w, img.h, img.w * 4, side, side), side, side};
  return img;
}

bool SavePng(const Rgba& img, const std::filesystem::path& file) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, img.w, img.h, 32, SDL_PIXELFORMAT_RGBA32);
  if (!s) return false;
  for (int y = 0; y < img.h; ++y)
    std::memcpy(static_cast<uint8_t*>(s->pixels) + size_t(y) * size_t(s->pitch),
                &img.px[size_t(y) * size_t(img.w) * 4], size_t(img.w) * 4);
  bool ok = IMG_SavePNG(s, file.c_str()) == 0;
  SDL_FreeSurface(s);
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: snackbox-icon DIR SIZE...\n");
    return 2;
  }
  std::vector<int> sizes;
  for (int i = 2; i < argc; ++i) {
    int s = 0;
    auto [p, ec] = std::from_chars(argv[i], argv[i] + std::strlen(argv[i]), s);
    if (ec != std::errc() || *p != '\0' || s < 1 || s > 1024) {
      std::fprintf(stderr, "snackbox-icon: \"%s\" is not a size from 1 to 1024\n", argv[i]);
      return 2;
    }
    sizes.push_back(s);
  }
  if (TTF_Init() != 0) {
    std::fprintf(stderr, "snackbox-icon: %s\n", TTF_GetError());
    return 1;
  }
  Rgba master = Master(1024);
  TTF_Quit();
  if (master.px.empty()) {
    std::fprintf(stderr, "snackbox-icon: no colour emoji font to draw the lunch box with\n");
    return 1;
  }
  for (int side : sizes) {
    std::filesystem::path dir = std::filesystem::path(argv[1]) /
                                (std::to_string(side) + "x" + std::to_string(side)) / "apps";
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (!SavePng(Downscale(master, side), dir / "snackbox.png")) {
      std::fprintf(stderr, "snackbox-icon: cannot write %s: %s\n", (dir / "snackbox.png").c_str(),
                   IMG_GetError());
      return 1;
    }
  }
  return 0;
}
