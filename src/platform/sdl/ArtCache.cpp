#include "platform/sdl/ArtCache.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <vector>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "platform/sdl/ClipSprite.h"
#include "platform/sdl/ShapeRaster.h"

namespace sb {

namespace {

constexpr int kEmojiStrike = 109;  // the colour emoji font's only bitmap size

std::string FirstExisting(const char* env, std::initializer_list<const char*> candidates) {
  if (const char* e = std::getenv(env); e && *e && std::filesystem::exists(e)) return e;
  for (const char* c : candidates)
    if (std::filesystem::exists(c)) return c;
  return {};
}

// Decodes one UTF-8 code point at `i` (advancing it); invalid bytes read as U+FFFD.
uint32_t NextCodePoint(const std::string& s, size_t& i) {
  auto b = static_cast<unsigned char>(s[i]);
  int len = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
  if (len == 0 || i + size_t(len) > s.size()) {
    ++i;
    return 0xFFFD;
  }
  uint32_t cp = len == 1 ? b : len == 2 ? (b & 0x1F) : len == 3 ? (b & 0x0F) : (b & 0x07);
  for (int k = 1; k < len; ++k)
    cp = (cp << 6) | (static_cast<unsigned char>(s[i + size_t(k)]) & 0x3F);
  i += size_t(len);
  return cp;
}

bool JoinsEmoji(uint32_t cp) {
  return cp == 0x200D || cp == 0xFE0F || (cp >= 0x1F3FB && cp <= 0x1F3FF);
}

}  // namespace

FontFiles FontFiles::Find() {
  FontFiles f;
  f.emoji =
      FirstExisting("SNACKBOX_EMOJI_FONT", {"/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf"});
  f.ui =
      FirstExisting("SNACKBOX_UI_FONT", {"/usr/share/fonts/opentype/comic-neue/ComicNeue-Bold.otf",
                                         "/usr/share/fonts/truetype/comic-neue/ComicNeue-Bold.ttf",
                                         "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf",
                                         "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"});
  return f;
}

ArtCache::ArtCache(SDL_Renderer* r, const FontFiles& fonts, ILog* log) : r_(r), log_(log) {
#ifdef __GLIBC__
  // Pictures (and the driver's copies of them) come and go in blocks of tens to hundreds of
  // kilobytes. By default the allocator soon serves such blocks from its heap, where a freed one
  // stays resident behind a live neighbour; mapped on their own, they go back when freed.
  mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
  if (!TTF_WasInit()) TTF_Init();
  if (!fonts.emoji.empty()) emoji_ = TTF_OpenFont(fonts.emoji.c_str(), kEmojiStrike);
  if (!fonts.ui.empty()) ui_ = TTF_OpenFont(fonts.ui.c_str(), 48);
  if (!emoji_ && log_) log_->Warning("No colour emoji font found: emoji sprites draw as circles");
  if (!ui_ && log_) log_->Warning("No UI font found: labels are not drawn");
}

ArtCache::~ArtCache() {
  auto drop = [](ArtTexture& a) {
    if (a.tex) SDL_DestroyTexture(a.tex);
  };
  for (auto& [k, sizes] : sprites_)
    for (auto& [step, e] : sizes) drop(e.art);
  for (auto& [k, e] : texts_) drop(e.art);
  for (auto& [k, e] : glyphs_) drop(e.art);
  for (auto& [k, e] : pixels_) drop(e.art);
  if (emoji_) TTF_CloseFont(emoji_);
  if (ui_) TTF_CloseFont(ui_);
}

namespace {
// Whether a picture has no pixel that lets what is under it show through.
bool AllOpaque(SDL_Surface* s) {
  const SDL_PixelFormat* f = s->format;
  if (f->BytesPerPixel != 4 || !f->Amask || SDL_MUSTLOCK(s) || SDL_HasColorKey(s)) return false;
  for (int y = 0; y < s->h; ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) +
                                                      size_t(y) * size_t(s->pitch));
    for (int x = 0; x < s->w; ++x)
      if ((row[x] & f->Amask) != f->Amask) return false;
  }
  return true;
}
}  // namespace

ArtTexture ArtCache::Upload(SDL_Surface* s) {
  ArtTexture a;
  if (!s) return a;
  a.opaque = AllOpaque(s);
  a.tex = SDL_CreateTextureFromSurface(r_, s);
  a.w = s->w;
  a.h = s->h;
  if (a.tex) {
    SDL_SetTextureBlendMode(a.tex, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(a.tex, SDL_ScaleModeLinear);
  }
  SDL_FreeSurface(s);
  return a;
}

const ArtTexture* ArtCache::Sprite(const std::string& name, float aspect, float shortSidePx) {
  if (name.rfind("shape:", 0) == 0) return Shape(name.substr(6), aspect, shortSidePx);
  if (name.rfind("clip:", 0) == 0) return Clip(name.substr(5), aspect, shortSidePx);
  return Emoji(name, shortSidePx);
}

namespace {

// Sizes go in steps of a quarter octave from 8 pixels up: a picture is made at most 19 % larger
// than it is drawn, and a size that moves a little (a pulse, a wobble) keeps its picture.
int StepOf(float px) {
  px = std::isfinite(px) ? std::clamp(px, 8.0f, 2048.0f) : 8.0f;
  return int(std::ceil(4.0f * std::log2(px) - 1e-3f));
}

int SideOf(int step) {
  return int(std::lround(std::exp2(float(step) / 4.0f)));
}

// Ratios within 6 % share one picture (stretching that little does not show).
int RatioBucket(float aspect) {
  aspect = std::clamp(std::isfinite(aspect) && aspect > 0 ? aspect : 1.0f, 1.0f / 12, 12.0f);
  return static_cast<int>(std::lround(std::log(aspect) / std::log(1.06f)));
}

// The pixels of a picture of a ratio bucket whose short side is `side`; its long side at most 2048.
void SizeOf(int bucket, int side, int& w, int& h) {
  float a = std::pow(1.06f, float(bucket));
  float longRatio = std::max(a, 1.0f / a);
  side = std::max(1, std::min(side, int(2048 / longRatio)));
  w = a >= 1 ? int(std::lround(side * a)) : side;
  h = a >= 1 ? side : int(std::lround(side / a));
}

SDL_Surface* SurfaceFrom(const std::vector<uint8_t>& px, int w, int h) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  if (!s) return nullptr;
  for (int y = 0; y < h; ++y)
    std::memcpy(static_cast<uint8_t*>(s->pixels) + size_t(y) * size_t(s->pitch),
                &px[size_t(y) * size_t(w) * 4], size_t(w) * 4);
  return s;
}

}  // namespace

ArtCache::SpriteEntry* ArtCache::Find(const std::string& family, int step, float px) {
  auto f = sprites_.find(family);
  if (f == sprites_.end()) return nullptr;
  auto it = f->second.lower_bound(step);
  // None made for this size up to twice it.
  if (it == f->second.end() || it->second.art.madeFor > 2 * std::max(px, 8.0f)) return nullptr;
  return &it->second;
}

const ArtTexture* ArtCache::Store(const std::string& family, int step, const ArtTexture& art) {
  SpriteEntry& e = sprites_[family][step];
  if (e.art.tex) SDL_DestroyTexture(e.art.tex);
  e = SpriteEntry{art, frame_, {}};
  return Keep(e);
}

const ArtTexture* ArtCache::Clip(const std::string& spec, float aspect, float shortSidePx) {
  const int bucket = RatioBucket(aspect), step = StepOf(shortSidePx);
  const std::string family = "clip:" + spec + "@" + std::to_string(bucket);
  if (SpriteEntry* e = Find(family, step, shortSidePx)) return Keep(*e);
  if (!MayMake()) return nullptr;
  std::optional<ClipSpec> parsed = ParseClipSpec(spec);
  if (!parsed) {
    if (warned_.insert(family).second && log_)
      log_->Warning("Clipped picture \"" + spec.substr(0, 60) +
                    "\" is malformed: drawn as a rectangle");
    parsed = ClipSpec{"rect", {}};
  }
  int w = 0, h = 0;
  SizeOf(bucket, SideOf(step), w, h);
  std::vector<uint8_t> px = ComposeClip(
      *parsed, w, h,
      [this](const std::string& sprite, int lw, int lh) { return LayerPixels(sprite, lw, lh); });
  SDL_Surface* s = SurfaceFrom(px, w, h);
  if (!s) return nullptr;
  ArtTexture art = Upload(s);
  art.isShape = true;  // fills its box, like a shape
  art.madeFor = float(std::min(w, h));
  return Store(family, step, art);
}

std::vector<uint8_t> ArtCache::LayerPixels(const std::string& sprite, int w, int h) {
  const std::string key = sprite + "@" + std::to_string(w) + "x" + std::to_string(h);
  layersUsed_ = frame_;
  if (auto it = layers_.find(key); it != layers_.end()) return it->second;
  // Only ever a picture or two are cut at a time; a cap keeps a stream of new ones in bounds.
  if (layerBytes_ > (size_t(8) << 20)) {
    layers_.clear();
    layerBytes_ = 0;
  }
  std::vector<uint8_t>& px = layers_[key] = DrawLayer(sprite, w, h);
  layerBytes_ += px.size();
  return px;
}

std::vector<uint8_t> ArtCache::DrawLayer(const std::string& sprite, int w, int h) {
  if (sprite.rfind("shape:", 0) == 0) return RasterShape(sprite.substr(6), w, h);
  if (!emoji_) return {};
  size_t i = 0;
  if (!TTF_GlyphIsProvided32(emoji_, NextCodePoint(sprite, i))) return {};
  SDL_Surface* glyph = EmojiStrike(sprite);
  if (!glyph) return {};
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(glyph, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(glyph);
  if (!rgba) return {};
  // Emoji keep their proportions, centred in the rectangle.
  float a = float(rgba->w) / float(std::max(1, rgba->h));
  int fw = w, fh = h;
  if (float(w) / float(h) > a)
    fw = std::max(1, int(std::lround(float(h) * a)));
  else
    fh = std::max(1, int(std::lround(float(w) / a)));
  std::vector<uint8_t> fitted =
      ScalePixels(static_cast<const uint8_t*>(rgba->pixels), rgba->w, rgba->h, rgba->pitch, fw, fh);
  SDL_FreeSurface(rgba);
  std::vector<uint8_t> out(size_t(w) * size_t(h) * 4, 0);
  int ox = (w - fw) / 2, oy = (h - fh) / 2;
  for (int y = 0; y < fh; ++y)
    std::memcpy(&out[(size_t(y + oy) * size_t(w) + size_t(ox)) * 4],
                &fitted[size_t(y) * size_t(fw) * 4], size_t(fw) * 4);
  return out;
}

const ArtTexture* ArtCache::Shape(const std::string& shape, float aspect, float shortSidePx) {
  // A plain rectangle rasterises to nothing but opaque white: it is drawn untextured.
  if (shape == "rect") return &plainRect_;
  const int step = StepOf(shortSidePx);
  if (IsStretchable(shape)) {
    // One picture serves every length of a rounded card at this thickness.
    const std::string family = "shape:" + shape;
    if (SpriteEntry* e = Find(family, step, shortSidePx)) return Keep(*e);
    if (!MayMake()) return nullptr;
    const int side = SideOf(step);
    NineSlice n = RasterNineSlice(shape, side);
    if (!n.pixels.empty()) {
      const int across = n.corner * 2 + NineSlice::kMiddle;
      SDL_Surface* s = SurfaceFrom(n.pixels, across, across);
      if (!s) return nullptr;
      ArtTexture art = Upload(s);
      art.isShape = true;
      art.slice = n.corner;
      art.madeFor = float(side);
      const size_t middle = (size_t(across / 2) * size_t(across) + size_t(across / 2)) * 4 + 3;
      art.middleOpaque = n.pixels[middle] == 255;
      return Store(family, step, art);
    }
    // Too small for its corners to leave a middle: a whole picture, as other shapes.
  }
  const int bucket = RatioBucket(aspect);
  const std::string family = "shape:" + shape + "@" + std::to_string(bucket);
  if (SpriteEntry* e = Find(family, step, shortSidePx)) return Keep(*e);
  if (!MayMake()) return nullptr;
  if (!IsShapeName(shape) && warned_.insert(family).second && log_)
    log_->Warning("Unknown shape \"" + shape + "\": drawn as a rectangle");
  int w = 0, h = 0;
  SizeOf(bucket, SideOf(step), w, h);
  SDL_Surface* s = SurfaceFrom(RasterShape(shape, w, h), w, h);
  if (!s) return nullptr;
  ArtTexture art = Upload(s);
  art.isShape = true;
  art.madeFor = float(std::min(w, h));
  return Store(family, step, art);
}

SDL_Surface* ArtCache::EmojiStrike(const std::string& name) {
  if (!emoji_ || name.empty()) return nullptr;
  size_t i = 0;
  if (!TTF_GlyphIsProvided32(emoji_, NextCodePoint(name, i))) return nullptr;
  SDL_Surface* s = TTF_RenderUTF8_Blended(emoji_, name.c_str(), {255, 255, 255, 255});
  // The font keeps every glyph it drew (a full-colour picture each); ours are kept as textures,
  // so its copies only cost memory. Setting the size empties them.
  TTF_SetFontSize(emoji_, kEmojiStrike);
  return s;
}

const ArtTexture* ArtCache::Emoji(const std::string& name, float shortSidePx) {
  if (notEmoji_.count(name)) return Shape("circle", 1.0f, shortSidePx);
  int step = StepOf(shortSidePx);
  // Drawn at the font's own size or larger, the font's picture is as sharp as it gets.
  if (auto it = strikeSteps_.find(name); it != strikeSteps_.end())
    step = std::min(step, it->second);
  if (SpriteEntry* e = Find(name, step, shortSidePx)) return Keep(*e);
  if (!MayMake()) return nullptr;
  SDL_Surface* s = EmojiStrike(name);
  if (!s) {
    if (warned_.insert(name).second && log_)
      log_->Warning("Sprite \"" + name + "\" is neither an emoji nor a shape: drawn as a circle");
    notEmoji_.insert(name);
    return Shape("circle", 1.0f, shortSidePx);
  }
  const int strikeShort = std::min(s->w, s->h), strikeStep = StepOf(float(strikeShort));
  strikeSteps_[name] = strikeStep;
  if (step >= strikeStep) {
    if (SpriteEntry* e = Find(name, strikeStep, shortSidePx)) {
      SDL_FreeSurface(s);
      return Keep(*e);
    }
    ArtTexture art = Upload(s);
    art.madeFor = float(strikeShort);
    return Store(name, strikeStep, art);
  }
  // Smaller than the font draws it: shrunk here, once, so the renderer never samples a picture
  // several times its size on screen.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(s);
  if (!rgba) return nullptr;
  const float k = float(SideOf(step)) / float(strikeShort);
  const int w = std::max(1, int(std::lround(float(rgba->w) * k)));
  const int h = std::max(1, int(std::lround(float(rgba->h) * k)));
  std::vector<uint8_t> px =
      ShrinkPixels(static_cast<const uint8_t*>(rgba->pixels), rgba->w, rgba->h, rgba->pitch, w, h);
  SDL_FreeSurface(rgba);
  SDL_Surface* small = SurfaceFrom(px, w, h);
  if (!small) return nullptr;
  ArtTexture art = Upload(small);
  art.madeFor = float(std::min(w, h));
  return Store(name, step, art);
}

SDL_Surface* ArtCache::RenderLine(const std::string& line, int px, SDL_Color color) {
  // Split into runs the UI font can draw and runs of emoji; draw each, then join them.
  struct Run {
    std::string text;
    bool emoji;
  };
  std::vector<Run> runs;
  for (size_t i = 0; i < line.size();) {
    size_t start = i;
    uint32_t cp = NextCodePoint(line, i);
    bool isEmoji = emoji_ && !TTF_GlyphIsProvided32(ui_, cp) && TTF_GlyphIsProvided32(emoji_, cp);
    if (JoinsEmoji(cp) && !runs.empty() && runs.back().emoji) isEmoji = true;
    if (runs.empty() || runs.back().emoji != isEmoji) runs.push_back({"", isEmoji});
    runs.back().text.append(line, start, i - start);
  }
  TTF_SetFontSize(ui_, px);
  std::vector<SDL_Surface*> parts;
  int total = 0, height = TTF_FontHeight(ui_);
  for (auto& run : runs) {
    SDL_Surface* s = TTF_RenderUTF8_Blended(run.emoji ? emoji_ : ui_, run.text.c_str(), color);
    if (run.emoji) TTF_SetFontSize(emoji_, kEmojiStrike);  // empties the font's glyph copies
    if (!s) continue;
    if (run.emoji) {  // scale the fixed-size emoji strike to the label's height
      int h = std::max(1, int(px * 1.05f));
      int w = std::max(1, s->w * h / std::max(1, s->h));
      SDL_Surface* scaled = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
      SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);
      SDL_Rect dst{0, 0, w, h};
      SDL_BlitScaled(s, nullptr, scaled, &dst);
      SDL_FreeSurface(s);
      s = scaled;
    }
    total += s->w;
    height = std::max(height, s->h);
    parts.push_back(s);
  }
  if (parts.empty()) return nullptr;
  if (parts.size() == 1) return parts[0];
  SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, total, height, 32, SDL_PIXELFORMAT_RGBA32);
  int x = 0;
  for (SDL_Surface* s : parts) {
    SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);
    SDL_Rect dst{x, (height - s->h) / 2, s->w, s->h};
    SDL_BlitSurface(s, nullptr, out, &dst);
    x += s->w;
    SDL_FreeSurface(s);
  }
  return out;
}

const ArtTexture* ArtCache::Text(const std::string& text, int px, int wrapPx, SDL_Color color,
                                 const std::string& align) {
  if (!ui_ || text.empty()) return nullptr;
  px = std::clamp(px, 4, 400);
  color.a = 255;
  char rgb[16];
  std::snprintf(rgb, sizeof rgb, "%02x%02x%02x", color.r, color.g, color.b);
  std::string key =
      std::to_string(px) + "|" + std::to_string(wrapPx) + "|" + rgb + "|" + align + "|" + text;
  if (auto it = texts_.find(key); it != texts_.end()) {
    it->second.lastUsed = frame_;
    it->second.holders.Add(scene_);
    return &it->second.art;
  }
  if (!MayMake()) return nullptr;
  bool plain = true;
  for (size_t i = 0; i < text.size();) {
    uint32_t cp = NextCodePoint(text, i);
    if (cp != '\n' && !TTF_GlyphIsProvided32(ui_, cp)) plain = false;
  }
  SDL_Surface* s = nullptr;
  TTF_SetFontSize(ui_, px);
  TTF_SetFontWrappedAlign(ui_, align == "left"    ? TTF_WRAPPED_ALIGN_LEFT
                               : align == "right" ? TTF_WRAPPED_ALIGN_RIGHT
                                                  : TTF_WRAPPED_ALIGN_CENTER);
  if (plain) {
    s = wrapPx > 0 ? TTF_RenderUTF8_Blended_Wrapped(ui_, text.c_str(), color, Uint32(wrapPx))
                   : TTF_RenderUTF8_Blended(ui_, text.c_str(), color);
  } else {
    // Lines with emoji: one run-joined line per text line, stacked.
    std::vector<SDL_Surface*> lines;
    size_t start = 0;
    while (start <= text.size()) {
      size_t end = text.find('\n', start);
      if (end == std::string::npos) end = text.size();
      std::string line = text.substr(start, end - start);
      if (SDL_Surface* l = line.empty() ? nullptr : RenderLine(line, px, color)) lines.push_back(l);
      start = end + 1;
    }
    int w = 0, h = 0;
    for (auto* l : lines) {
      w = std::max(w, l->w);
      h += l->h;
    }
    if (w > 0) {
      s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
      int y = 0;
      for (auto* l : lines) {
        SDL_SetSurfaceBlendMode(l, SDL_BLENDMODE_NONE);
        int x = align == "left" ? 0 : align == "right" ? w - l->w : (w - l->w) / 2;
        SDL_Rect dst{x, y, l->w, l->h};
        SDL_BlitSurface(l, nullptr, s, &dst);
        y += l->h;
      }
    }
    for (auto* l : lines) SDL_FreeSurface(l);
  }
  if (!s) return nullptr;
  TextEntry e{Upload(s), frame_, {}};
  e.holders.Add(scene_);
  return &(texts_[key] = e).art;
}

FontMetrics MetricsOf(TTF_Font* font) {
  FontMetrics m;
  m.width = [font](std::string_view line, int px) -> float {
    if (!font) return 0;
    TTF_SetFontSize(font, std::clamp(px, 4, 400));
    int w = 0, h = 0;
    std::string s(line);
    return TTF_SizeUTF8(font, s.c_str(), &w, &h) == 0 ? float(w) : 0.0f;
  };
  m.lineHeight = [font](int px) -> float {
    if (!font) return 0;
    TTF_SetFontSize(font, std::clamp(px, 4, 400));
    return float(TTF_FontLineSkip(font));
  };
  return m;
}

FontMetrics ArtCache::Metrics() {
  return MetricsOf(ui_);
}

int ArtCache::FittedSize(const std::string& text, int px, int wrapPx, int boxHeightPx) {
  if (!ui_ || wrapPx <= 0) return px;
  std::string key = std::to_string(px) + "|" + std::to_string(wrapPx) + "|" +
                    std::to_string(boxHeightPx) + "|" + text;
  if (auto it = fitted_.find(key); it != fitted_.end()) return it->second;
  if (fitted_.size() > 2048) fitted_.clear();
  int size = FitFontSize(text, px, float(wrapPx), float(boxHeightPx), Metrics());
  return fitted_[key] = size;
}

bool ArtCache::IsNumberLabel(const std::string& text) {
  if (text.empty() || text.size() > 16) return false;
  for (char ch : text)
    if (!std::strchr("0123456789:.,+-/% ", ch) || ch == '\0') return false;
  return true;
}

const ArtTexture* ArtCache::Glyph(uint32_t cp, int px, SDL_Color color, int& advance) {
  advance = 0;
  if (!ui_) return nullptr;
  px = std::clamp(px, 4, 400);
  uint32_t rgb = (uint32_t(color.r) << 16) | (uint32_t(color.g) << 8) | color.b;
  auto key = std::make_tuple(cp, px, rgb);
  if (auto it = glyphs_.find(key); it != glyphs_.end()) {
    it->second.lastUsed = frame_;
    it->second.holders.Add(scene_);
    advance = it->second.advance;
    return it->second.art.tex ? &it->second.art : nullptr;
  }
  if (!MayMake()) return nullptr;
  GlyphEntry e;
  e.lastUsed = frame_;
  e.holders.Add(scene_);
  TTF_SetFontSize(ui_, px);
  int minx = 0, maxx = 0, miny = 0, maxy = 0;
  if (TTF_GlyphIsProvided32(ui_, cp) &&
      TTF_GlyphMetrics32(ui_, cp, &minx, &maxx, &miny, &maxy, &e.advance) == 0) {
    color.a = 255;
    if (cp != ' ')
      if (SDL_Surface* s = TTF_RenderGlyph32_Blended(ui_, cp, color)) e.art = Upload(s);
  }
  advance = e.advance;
  GlyphEntry& stored = glyphs_[key] = e;
  return stored.art.tex ? &stored.art : nullptr;
}

const ArtTexture* ArtCache::Pixels(const std::shared_ptr<Texture2D>& t) {
  if (!t || t->width <= 0 || t->height <= 0 ||
      t->pixels.size() < size_t(t->width) * size_t(t->height) * 4)
    return nullptr;
  PixelEntry& e = pixels_[t.get()];
  if (e.src.lock() != t) {  // a new texture at a reused address
    if (e.art.tex) SDL_DestroyTexture(e.art.tex);
    e = PixelEntry{};
    e.src = t;
  }
  if (!e.art.tex || e.art.w != t->width || e.art.h != t->height) {
    if (e.art.tex) SDL_DestroyTexture(e.art.tex);
    e.art.tex = SDL_CreateTexture(r_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, t->width,
                                  t->height);
    e.art.w = t->width;
    e.art.h = t->height;
    e.version = ~0ull;
    if (!e.art.tex) return nullptr;
    SDL_SetTextureBlendMode(e.art.tex, SDL_BLENDMODE_BLEND);
  }
  if (e.version != t->version) {
    SDL_SetTextureScaleMode(e.art.tex, t->filterPoint ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    // Rows are stored bottom-up (texture coordinate v = 0 is the bottom row); the texture is
    // uploaded as it is and the renderer flips v.
    // Only the rows a stroke changed go up when the texture says so; a fresh upload takes all.
    Texture2D::Dirty d = t->TakeDirty();
    const int pitch = t->width * 4;
    if (d.all || e.version == ~0ull) {
      SDL_UpdateTexture(e.art.tex, nullptr, t->pixels.data(), pitch);
    } else if (d.first <= d.last) {
      SDL_Rect rows{0, d.first, t->width, d.last - d.first + 1};
      SDL_UpdateTexture(e.art.tex, &rows, t->pixels.data() + size_t(d.first) * size_t(pitch),
                        pitch);
    }
    e.version = t->version;
  }
  return &e.art;
}

namespace {
// Drops the least recently used entries of a cache beyond `limit`, destroying their textures.
template <class Map>
void Bound(Map& m, size_t limit) {
  while (m.size() > limit) {
    auto oldest = m.begin();
    for (auto it = m.begin(); it != m.end(); ++it)
      if (it->second.lastUsed < oldest->second.lastUsed) oldest = it;
    if (oldest->second.art.tex) SDL_DestroyTexture(oldest->second.art.tex);
    m.erase(oldest);
  }
}

// Takes `scene` off every entry's holders; entries no scene holds any more go.
template <class Map>
void Unhold(Map& m, uint64_t scene) {
  for (auto it = m.begin(); it != m.end();) {
    std::erase(it->second.holders.scenes, scene);
    if (it->second.holders.scenes.empty()) {
      if (it->second.art.tex) SDL_DestroyTexture(it->second.art.tex);
      it = m.erase(it);
    } else {
      ++it;
    }
  }
}
}  // namespace

size_t ArtCache::spriteCount() const {
  size_t n = 0;
  for (auto& [k, sizes] : sprites_) n += sizes.size();
  return n;
}

ArtCache::Stats ArtCache::stats() const {
  Stats st;
  auto add = [&](const ArtTexture& a) {
    if (!a.tex) return;
    ++st.textures;
    st.bytes += size_t(a.w) * size_t(a.h) * 4;
  };
  for (auto& [k, sizes] : sprites_)
    for (auto& [step, e] : sizes) add(e.art);
  for (auto& [k, e] : texts_) add(e.art);
  for (auto& [k, e] : glyphs_) add(e.art);
  for (auto& [k, e] : pixels_) add(e.art);
  return st;
}

void ArtCache::SetScene(uint64_t scene) {
  if (scene == scene_) return;
  // What the scene left was not showing in its last frame (a dialog closed, the sizes a card
  // popped in through) is not what the next one opens with: it goes now.
  const uint64_t left = scene_;
  auto notShowing = [&](auto& entry) {
    if (entry.lastUsed + 1 < frame_) std::erase(entry.holders.scenes, left);
  };
  for (auto& [k, sizes] : sprites_)
    for (auto& [step, e] : sizes) notShowing(e);
  for (auto& [k, e] : texts_) notShowing(e);
  for (auto& [k, e] : glyphs_) notShowing(e);
  Release(kNoScene);
  leaving_.push_back({left, frame_ + kGraceFrames});
  scene_ = scene;
}

void ArtCache::Release(uint64_t scene) {
  for (auto f = sprites_.begin(); f != sprites_.end();) {
    Unhold(f->second, scene);
    f = f->second.empty() ? sprites_.erase(f) : std::next(f);
  }
  Unhold(texts_, scene);
  Unhold(glyphs_, scene);
  layers_.clear();
  layerBytes_ = 0;
#ifdef __GLIBC__
  // The freed pictures leave holes in the heap that the allocator keeps; give them back, so that
  // the next scene's pictures do not stack on top of the last one's.
  malloc_trim(0);
#endif
}

void ArtCache::EndFrame() {
  ++frame_;
  for (size_t i = 0; i < leaving_.size();) {
    if (leaving_[i].freeAt <= frame_) {
      uint64_t scene = leaving_[i].scene;
      leaving_.erase(leaving_.begin() + std::ptrdiff_t(i));
      Release(scene);
    } else {
      ++i;
    }
  }
  if (!layers_.empty() && layersUsed_ + 1 < frame_) {  // the pieces of a picture are all cut
    layers_.clear();
    layerBytes_ = 0;
  }
  Bound(texts_, kMaxTexts);
  Bound(glyphs_, kMaxGlyphs);
  while (spriteCount() > kMaxSprites) {
    // The least recently drawn picture of any family goes first.
    std::map<int, SpriteEntry>* family = nullptr;
    std::map<int, SpriteEntry>::iterator oldest;
    for (auto& [k, sizes] : sprites_)
      for (auto it = sizes.begin(); it != sizes.end(); ++it)
        if (!family || it->second.lastUsed < oldest->second.lastUsed) {
          family = &sizes;
          oldest = it;
        }
    if (oldest->second.art.tex) SDL_DestroyTexture(oldest->second.art.tex);
    family->erase(oldest);
    std::erase_if(sprites_, [](auto& f) { return f.second.empty(); });
  }
  for (auto it = texts_.begin(); it != texts_.end();) {
    if (frame_ - it->second.lastUsed > 300) {
      if (it->second.art.tex) SDL_DestroyTexture(it->second.art.tex);
      it = texts_.erase(it);
    } else {
      ++it;
    }
  }
  for (auto it = pixels_.begin(); it != pixels_.end();) {
    if (it->second.src.expired()) {
      if (it->second.art.tex) SDL_DestroyTexture(it->second.art.tex);
      it = pixels_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace sb
