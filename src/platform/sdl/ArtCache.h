#pragma once
// Every picture the renderer draws: colour emoji rendered through SDL2_ttf from the emoji font,
// drawn shapes, text labels in the rounded UI font, and uploads of raw RGBA textures (the painting
// canvas). Pictures are made at the pixel size they are drawn at (a new window size makes new
// ones), rounded cards are nine-slice pictures, and a picture lives as long as a scene that drew
// it: leaving a scene frees what only that scene drew.
#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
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
  // A nine-slice picture: its corners are `slice` texels square and were made for a shape
  // `madeFor` pixels across its short side; the middle row and column stretch. 0: a whole picture.
  int slice = 0;
  float madeFor = 0;
  bool middleOpaque = false;  // a nine-slice picture whose stretched middle is opaque
  bool opaque = false;        // every pixel fully opaque: drawn without blending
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

  // An emoji, or a shape ("shape:circle") drawn for the given width / height ratio and
  // `shortSidePx` pixels across its short side on screen. A picture made for between that size
  // and twice it is drawn as it is (a button pulsing or popping in does not make new ones); else
  // one is made, at most 19 % larger than drawn. Unknown names draw as a circle (logged once).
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

  // The scene the next pictures are drawn for (the world's count of scene loads). When it
  // changes, the pictures the scene left was showing in its last frame wait kGraceFrames for the
  // new scene to draw them too, and go if it did not; the others go at once. A picture drawn by
  // both stays.
  void SetScene(uint64_t scene);
  static constexpr uint64_t kGraceFrames = 30;

  // Forgets labels not drawn for a while, uploads of textures that are gone, and the pictures of
  // scenes left.
  void EndFrame();
  size_t spriteCount() const;
  struct Stats {
    size_t textures = 0, bytes = 0;
  };
  Stats stats() const;

 private:
  SDL_Surface* RenderLine(const std::string& line, int px, SDL_Color color);
  const ArtTexture* Shape(const std::string& shape, float aspect, float shortSidePx);
  const ArtTexture* Emoji(const std::string& name, float shortSidePx);
  const ArtTexture* Clip(const std::string& spec, float aspect, float shortSidePx);
  // The emoji font's picture of a name at its one size; nullptr when it has none.
  SDL_Surface* EmojiStrike(const std::string& name);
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
  // The scenes that drew a picture: it goes when the last of them is left.
  struct Holders {
    std::vector<uint64_t> scenes;
    void Add(uint64_t s) {
      if (std::find(scenes.begin(), scenes.end(), s) == scenes.end()) scenes.push_back(s);
    }
  };
  struct SpriteEntry {
    ArtTexture art;
    uint64_t lastUsed = 0;
    Holders holders;
  };
  // Shapes, clipped pictures and emoji: one family per picture and ratio, its sizes by step of
  // a quarter octave (see Sprite); the least recently drawn go first beyond kMaxSprites.
  std::map<std::string, std::map<int, SpriteEntry>> sprites_;
  // The smallest picture of a family made for `step` or above, if it is at most twice `px`;
  // nullptr when there is none.
  SpriteEntry* Find(const std::string& family, int step, float px);
  const ArtTexture* Keep(SpriteEntry& e) {
    e.lastUsed = frame_;
    e.holders.Add(scene_);
    return &e.art;
  }
  const ArtTexture* Store(const std::string& family, int step, const ArtTexture& art);
  uint64_t scene_ = 0;
  struct Leaving {
    uint64_t scene, freeAt;
  };
  std::vector<Leaving> leaving_;
  // Frees what no scene holds any more, after taking `scene` off every picture's holders.
  void Release(uint64_t scene);
  static constexpr uint64_t kNoScene = ~0ull;
  // Names that are no emoji: drawn as the circle, which may be dropped and made again.
  std::set<std::string> notEmoji_;
  // The size step of each emoji's picture as the font draws it: the largest worth making.
  std::map<std::string, int> strikeSteps_;
  ArtTexture plainRect_{nullptr, 1, 1, true};
  struct TextEntry {
    ArtTexture art;
    uint64_t lastUsed = 0;
    Holders holders;
  };
  std::map<std::string, TextEntry> texts_;
  struct GlyphEntry {
    ArtTexture art;
    int advance = 0;
    uint64_t lastUsed = 0;
    Holders holders;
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
  uint64_t layersUsed_ = 0;  // the last frame that cut a picture
  std::set<std::string> warned_;
  uint64_t frame_ = 0;
};

}  // namespace sb
