#pragma once
// Every picture the renderer draws, made once and kept: colour emoji rendered through SDL2_ttf from
// the emoji font, drawn shapes, text labels in the rounded UI font, and uploads of raw RGBA
// textures (the painting canvas).
#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "platform/render/Sprite.h"
#include "platform/services/Log.h"
#include "platform/text/LabelFit.h"

namespace sb {

struct ArtTexture {
  SDL_Texture* tex = nullptr;
  int w = 0, h = 0;
  bool isShape = false;
  bool opaque = false;  // every pixel fully opaque: drawn without blending
};

struct FontFiles {
  std::string emoji;  // colour emoji font
  std::string ui;     // rounded font for labels
  // The installed fonts (environment SNACKBOX_EMOJI_FONT / SNACKBOX_UI_FONT override them).
  static FontFiles Find();
};

// A label font's measures (see LabelFit.h); the font is resized as it measures.
FontMetrics MetricsOf(TTF_Font* font);

class ArtCache {
 public:
  ArtCache(SDL_Renderer* r, const FontFiles& fonts, ILog* log);
  ~ArtCache();
  ArtCache(const ArtCache&) = delete;
  ArtCache& operator=(const ArtCache&) = delete;

  bool fontsReady() const { return emoji_ && ui_; }

  // An emoji, or a shape ("shape:circle") drawn for the given width / height ratio and about
  // `shortSidePx` pixels across its short side on screen. Unknown names draw as a circle (logged
  // once).
  const ArtTexture* Sprite(const std::string& name, float aspect = 1.0f, float shortSidePx = 128);
  // A label in its colour (emoji keep theirs), `px` pixels high, wrapped at `wrapPx` (0: none),
  // its lines aligned "left", "center" or "right".
  const ArtTexture* Text(const std::string& text, int px, int wrapPx, SDL_Color color,
                         const std::string& align = "center");
  // One glyph of the label font for labels of changing numbers (the level clock): drawn glyph by
  // glyph from this cache instead of a new texture for every value. nullptr when the font lacks
  // it. `advance` is set to the pen advance in pixels.
  const ArtTexture* Glyph(uint32_t codePoint, int px, SDL_Color color, int& advance);
  // The label font's measures, and the size a label is drawn at so that it fits its box of
  // `wrapPx` x `boxHeightPx` (see LabelFit.h); remembered per label.
  FontMetrics Metrics();
  int FittedSize(const std::string& text, int px, int wrapPx, int boxHeightPx);
  // Whether a label is a short line of digits and signs that Glyph can draw.
  static bool IsNumberLabel(const std::string& text);

  // The pixels of a texture, re-uploaded whenever its version changes.
  const ArtTexture* Pixels(const std::shared_ptr<Texture2D>& t);

  // A scene change makes the next scene's pictures a few a frame before it is shown: while a
  // limit is set, at most `n` new pictures are made (-1: no limit) and the getters give nullptr
  // for the rest, which madeAll() then tells.
  void LimitNewPictures(int n) {
    newLeft_ = n;
    refused_ = false;
  }
  bool madeAll() const { return !refused_; }

  // Forgets labels not drawn for a while, and uploads of textures that are gone.
  void EndFrame();
  size_t spriteCount() const { return sprites_.size(); }

 private:
  SDL_Surface* RenderLine(const std::string& line, int px, SDL_Color color);
  const ArtTexture* Shape(const std::string& shape, float aspect, float shortSidePx);
  const ArtTexture* Emoji(const std::string& name);
  const ArtTexture* Clip(const std::string& spec, float aspect, float shortSidePx);
  // A layer of a clipped picture: a shape, or an emoji fitted into the rectangle.
  std::vector<uint8_t> LayerPixels(const std::string& sprite, int w, int h);
  std::vector<uint8_t> DrawLayer(const std::string& sprite, int w, int h);
  ArtTexture Upload(SDL_Surface* s);

  SDL_Renderer* r_;
  ILog* log_;
  int newLeft_ = -1;
  bool refused_ = false;
  bool MayMake() {
    if (newLeft_ < 0) return true;
    if (newLeft_ == 0) {
      refused_ = true;
      return false;
    }
    --newLeft_;
    return true;
  }
  TTF_Font* emoji_ = nullptr;
  TTF_Font* ui_ = nullptr;
  struct SpriteEntry {
    ArtTexture art;
    uint64_t lastUsed = 0;
  };
  // Shapes, clipped pictures and emoji; the least recently drawn go first beyond kMaxSprites.
  std::map<std::string, SpriteEntry> sprites_;
  const ArtTexture* Keep(SpriteEntry& e) {
    e.lastUsed = frame_;
    return &e.art;
  }
  // Names that are no emoji: drawn as the circle, which may be dropped and made again.
  std::set<std::string> notEmoji_;
  ArtTexture plainRect_{nullptr, 1, 1, true};
  struct TextEntry {
    ArtTexture art;
    uint64_t lastUsed = 0;
  };
  std::map<std::string, TextEntry> texts_;
  struct GlyphEntry {
    ArtTexture art;
    int advance = 0;
    uint64_t lastUsed = 0;
  };
  std::map<std::tuple<uint32_t, int, uint32_t>, GlyphEntry> glyphs_;
  // Labels and glyphs kept at most; the least recently drawn go first beyond that.
  static constexpr size_t kMaxTexts = 256, kMaxGlyphs = 512, kMaxSprites = 512;
  std::map<std::string, int> fitted_;  // label and box -> its size; emptied when it grows large
  struct PixelEntry {
    std::weak_ptr<Texture2D> src;
    ArtTexture art;
    uint64_t version = ~0ull;
  };
  std::map<const Texture2D*, PixelEntry> pixels_;
  // Layers of clipped pictures by sprite and pixel size: the pieces of one picture repeat them.
  std::map<std::string, std::vector<uint8_t>> layers_;
  size_t layerBytes_ = 0;
  std::set<std::string> warned_;
  uint64_t frame_ = 0;
};

}  // namespace sb
