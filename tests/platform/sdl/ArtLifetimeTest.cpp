// The picture cache's sizes and lifetime: pictures made at the size they are drawn (again when the
// window changes size), rounded cards as nine-slice pictures that look like the whole shape, and
// pictures freed with the scenes that drew them unless another scene drew them too.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <fstream>

#include "../AssetFolderTest.h"
#include "platform/data/Registry.h"
#include "platform/examples/ExampleComponents.h"
#include "platform/headless/HeadlessGame.h"
#include "platform/sdl/Offscreen.h"
#include "platform/sdl/ShapeRaster.h"

namespace sb {
namespace {

namespace fs = std::filesystem;

// Two scenes that share a star; each has a picture and a label of its own.
constexpr const char* kSceneA = R"({"objects": [
  {"name": "Star", "components": [{"type": "SpriteRenderer", "fields": {"sprite": "shape:star", "size": [2, 2]}}]},
  {"name": "Heart", "position": [3, 0, 0], "components": [
    {"type": "SpriteRenderer", "fields": {"sprite": "shape:heart", "size": [2, 2]}}]},
  {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
    {"name": "Title", "position": [0, 500, 0], "components": [
      {"type": "RectTransform", "fields": {"sizeDelta": [600, 120]}},
      {"type": "Text", "fields": {"text": "Only in A", "fontSize": 60}}]}]}]})";
constexpr const char* kSceneB = R"({"objects": [
  {"name": "Star", "components": [{"type": "SpriteRenderer", "fields": {"sprite": "shape:star", "size": [2, 2]}}]},
  {"name": "Ring", "position": [-3, 0, 0], "components": [
    {"type": "SpriteRenderer", "fields": {"sprite": "shape:ring", "size": [2, 2]}}]}]})";
// A rounded card, upright, on the default background, over a small sprite.
constexpr const char* kCard = R"({"objects": [
  {"name": "Under", "components": [{"type": "SpriteRenderer", "fields": {"sprite": "shape:circle", "size": [0.5, 0.5]}}]},
  {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
    {"name": "Card", "position": [0.37, 0.61, 0], "scale": [1.013, 1.013, 1], "components": [
      {"type": "RectTransform", "fields": {"sizeDelta": [601, 303]}},
      {"type": "Image", "fields": {"sprite": "shape:roundrect", "color": "#ff0000"}}]}]}]})";

class ArtLifetime : public test::AssetFolderTest {
 protected:
  void SetUp() override {
    MakeFolder(R"({"scenes": [
      {"name": "A", "file": "scenes/A.json"}, {"name": "B", "file": "scenes/B.json"},
      {"name": "Card", "file": "scenes/Card.json"}]})");
    Write("scenes/A.json", kSceneA);
    Write("scenes/B.json", kSceneB);
    Write("scenes/Card.json", kCard);
    game = std::make_unique<HeadlessGame>(root);
  }

  MemoryLog log;
};

TEST_F(ArtLifetime, ASceneLeftFreesItsOwnPicturesAndKeepsTheSharedOnes) {
  OffscreenRenderer shot(&log, 540, 960);
  ASSERT_TRUE(shot.ok());
  ArtCache& art = *shot.art();
  ASSERT_TRUE(game->Load("A"));
  game->Frames(1);
  shot.Render(game->w());
  ASSERT_EQ(art.spriteCount(), 2u);  // the star and the heart
  const ArtCache::Stats inA = art.stats();
  ASSERT_EQ(inA.textures, 3u) << "the star, the heart and the title";
  // The star's picture as scene A drew it (54 pixels across at this window).
  SDL_Texture* star = art.Sprite("shape:star", 1, 54)->tex;

  ASSERT_TRUE(game->Load("B"));
  game->Frames(1);
  shot.Render(game->w());
  EXPECT_EQ(art.stats().textures, 4u) << "the last scene's pictures wait for the next to draw";
  for (uint64_t f = 0; f < ArtCache::kGraceFrames; ++f) shot.Render(game->w());
  EXPECT_EQ(art.spriteCount(), 2u) << "the star and the ring";
  EXPECT_EQ(art.stats().textures, 2u) << "the heart and the title went with scene A";
  EXPECT_EQ(art.Sprite("shape:star", 1, 54)->tex, star) << "drawn by both: not made again";

  // Leaving B for A again: B's own ring goes, the star stays, A's pictures are made anew.
  ASSERT_TRUE(game->Load("A"));
  game->Frames(1);
  for (uint64_t f = 0; f <= ArtCache::kGraceFrames; ++f) shot.Render(game->w());
  EXPECT_EQ(art.spriteCount(), 2u) << "the star and the heart";
  EXPECT_EQ(art.stats().textures, 3u);
  EXPECT_EQ(art.Sprite("shape:star", 1, 54)->tex, star);
}

TEST_F(ArtLifetime, PicturesAreMadeAtTheWindowsSizeAndAgainWhenItChanges) {
  ASSERT_TRUE(game->Load("B"));
  game->Frames(1);
  // One renderer whose output is the largest window; the view says how large it is drawn.
  SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, 1080, 1920, 32, SDL_PIXELFORMAT_RGBA32);
  ASSERT_TRUE(out);
  SDL_Renderer* r = SDL_CreateSoftwareRenderer(out);
  ASSERT_TRUE(r);
  {
    ArtCache art(r, FontFiles::Find(), &log);
    SceneRenderer scene(r, art);
    // Two world units are 2 / 10 of the screen's height: the star is 0.2 x 960 pixels across.
    scene.Draw(game->w(), View::Letterbox(540, 960));
    const size_t small = art.spriteCount();
    const ArtTexture* s = art.Sprite("shape:star", 1, 96);
    ASSERT_TRUE(s && s->tex);
    EXPECT_EQ(art.spriteCount(), small) << "the star was already made at the size it is drawn";
    EXPECT_GE(s->h, 96);
    EXPECT_LE(s->h, 96 * 1.19 + 1);

    scene.Draw(game->w(), View::Letterbox(1080, 1920));  // the window doubled
    EXPECT_EQ(art.spriteCount(), small * 2) << "every picture made again at the new size";
    const ArtTexture* big = art.Sprite("shape:star", 1, 192);
    EXPECT_EQ(art.spriteCount(), small * 2);
    EXPECT_GE(big->h, 192);
    EXPECT_LE(big->h, 192 * 1.19 + 1);
  }
  SDL_DestroyRenderer(r);
  SDL_FreeSurface(out);
}

// A picture the scene left was not showing in its last frame (a dialog closed, a size a card
// popped in through) goes at the change; what it showed waits for the next scene.
TEST_F(ArtLifetime, WhatTheSceneLeftWasNotShowingGoesAtOnce) {
  OffscreenRenderer shot(&log, 540, 960);
  ASSERT_TRUE(shot.ok());
  ArtCache& art = *shot.art();
  art.SetScene(1);
  art.Sprite("shape:circle", 1, 100);
  art.Sprite("shape:circle", 1, 30);  // popping in
  art.EndFrame();
  art.Sprite("shape:circle", 1, 100);
  art.Sprite("shape:star", 1, 100);
  art.EndFrame();
  ASSERT_EQ(art.spriteCount(), 3u);
  art.SetScene(2);
  EXPECT_EQ(art.spriteCount(), 2u) << "the small circle goes at once";
  art.Sprite("shape:star", 1, 100);
  for (uint64_t f = 0; f <= ArtCache::kGraceFrames; ++f) art.EndFrame();
  EXPECT_EQ(art.spriteCount(), 1u) << "the star, which the next scene drew";
}

// A picture serves from the size it was made for down to half of it: a pulse or a pop-in does
// not make a new one every frame, and nothing is drawn from a picture more than twice its size.
TEST_F(ArtLifetime, APictureServesFromItsSizeDownToHalfOfIt) {
  OffscreenRenderer shot(&log, 540, 960);
  ASSERT_TRUE(shot.ok());
  ArtCache& art = *shot.art();
  SDL_Texture* made = art.Sprite("shape:circle", 1, 100)->tex;
  const int side = art.Sprite("shape:circle", 1, 100)->w;
  ASSERT_GE(side, 100);
  struct Case {
    float drawn;
    bool same;
  } cases[] = {{100, true},          {side - 1.0f, true},     {60, true}, {side / 2.0f + 1, true},
               {side + 2.0f, false}, {side / 2.0f - 2, false}};
  for (const Case& c : cases) {
    const ArtTexture* t = art.Sprite("shape:circle", 1, c.drawn);
    ASSERT_TRUE(t && t->tex);
    EXPECT_EQ(t->tex == made, c.same) << "drawn " << c.drawn << " pixels across";
    EXPECT_GE(float(t->w), c.drawn);
    EXPECT_LE(float(t->w), c.drawn * 2);
  }
  // An emoji drawn smaller than its font makes it is shrunk; larger, the font's own picture.
  const ArtTexture* small = art.Sprite("\xF0\x9F\x8D\x8E", 1, 40);
  const ArtTexture* large = art.Sprite("\xF0\x9F\x8D\x8E", 1, 400);
  if (small && large && small->tex && large->tex && large->w > 60) {
    EXPECT_LE(small->h, 48);
    EXPECT_GE(small->h, 40);
    EXPECT_GT(large->w, small->w * 2);
  }
}

// The nine-slice picture's corner is the whole shape's corner, pixel for pixel.
TEST(NineSlice, ItsCornersAreTheWholeShapesCorners) {
  for (const char* shape : {"roundrect", "outline"}) {
    SCOPED_TRACE(shape);
    const int w = 300, h = 150;
    NineSlice n = RasterNineSlice(shape, h);
    ASSERT_FALSE(n.pixels.empty());
    const int across = n.corner * 2 + NineSlice::kMiddle;
    EXPECT_LT(across * across, w * h / 3) << "much smaller than the shape";
    std::vector<uint8_t> whole = RasterShape(shape, w, h);
    int worst = 0;
    // Each corner square of the picture against the same square of the whole shape.
    for (int cy : {0, 1})
      for (int cx : {0, 1})
        for (int y = 0; y < n.corner; ++y)
          for (int x = 0; x < n.corner; ++x) {
            const int sx = cx ? across - n.corner + x : x, sy = cy ? across - n.corner + y : y;
            const int wx = cx ? w - n.corner + x : x, wy = cy ? h - n.corner + y : y;
            for (int ch = 0; ch < 4; ++ch)
              worst = std::max(worst, std::abs(int(n.pixels[(size_t(sy) * across + sx) * 4 + ch]) -
                                               int(whole[(size_t(wy) * w + wx) * 4 + ch])));
          }
    EXPECT_LE(worst, 1);
  }
  EXPECT_TRUE(RasterNineSlice("roundrect", 10).pixels.empty()) << "too small: drawn whole";
  EXPECT_TRUE(RasterNineSlice("circle", 100).pixels.empty()) << "a circle does not stretch";
}

// Drawn at the screenshots' 1:1 view, the card looks like the whole shape did: the same pixels
// but where its edge or the line of its darker rim moved by a pixel, and no seam where the slices
// meet.
TEST_F(ArtLifetime, ANineSliceCardLooksLikeTheWholeShapeWithoutSeams) {
  ASSERT_TRUE(game->Load("Card"));
  game->Frames(1);
  OffscreenRenderer shot(&log);
  ASSERT_TRUE(shot.ok());
  shot.Render(game->w());
  const ArtTexture* t = shot.art()->Sprite("shape:roundrect", 601.0f / 303, 303 * 1.013f);
  ASSERT_TRUE(t && t->slice > 0);
  EXPECT_LT(t->w * t->h, 303 * 303 / 2) << "a small picture stands for the whole card";

  // The card as drawn: scaled by 1.013 and off the pixel grid, so the slices' edges fall inside
  // pixels.
  const int w = int(std::lround(601 * 1.013)), h = int(std::lround(303 * 1.013));
  const int x0 = int(std::lround(540 + 0.37 - w / 2.0)),
            y0 = int(std::lround(960 - 0.61 - h / 2.0));
  std::vector<uint8_t> whole = RasterShape("roundrect", w, h);
  const Color bg = game->w().camera.background;
  const float back[3] = {bg.r * 255, bg.g * 255, bg.b * 255};
  int off = 0, offInMiddle = 0;
  for (int y = 2; y < h - 2; ++y)
    for (int x = 2; x < w - 2; ++x) {
      const uint8_t* p = &whole[(size_t(y) * w + x) * 4];
      const float a = p[3] / 255.0f;
      // The card's red, darkened at its rim, over the background.
      const float want[3] = {p[0] * a + back[0] * (1 - a), back[1] * (1 - a), back[2] * (1 - a)};
      SDL_Color got = shot.PixelAt(x0 + x, y0 + y);
      const uint8_t g[3] = {got.r, got.g, got.b};
      bool differs = false;
      for (int ch = 0; ch < 3; ++ch) differs = differs || std::fabs(g[ch] - want[ch]) > 40;
      off += differs;
      if (differs && x > w / 4 && x < w * 3 / 4) offInMiddle += y > h / 4 && y < h * 3 / 4;
    }
  EXPECT_LT(off, w * h / 50) << "pixels unlike the whole shape";
  EXPECT_EQ(offInMiddle, 0) << "a seam inside the card";
  EXPECT_EQ(shot.drawStats().hidden, 1) << "the card's opaque middle hides the sprite under it";
}

}  // namespace
}  // namespace sb
