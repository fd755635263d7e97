// The renderer drawing a small scene into memory, checked pixel by pixel at known places.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <fstream>

#include "../AssetFolderTest.h"
#include "platform/data/Registry.h"
#include "platform/examples/ExampleComponents.h"
#include "platform/headless/HeadlessGame.h"
#include "platform/render/Sprite.h"
#include "platform/sdl/Offscreen.h"

namespace sb {
namespace {

namespace fs = std::filesystem;

class Screenshot : public test::OneSceneTest {
 protected:
  // Output pixel (top-left origin) of a world point, at the offscreen renderer's 1:1 view.
  static SDL_Point PixelOfWorld(const World& w, Vec3 p) {
    Vec2 s = w.camera.WorldToScreenPoint(p).xy();
    return {int(s.x), int(Camera::kDesignHeight - s.y)};
  }
  static SDL_Point PixelOfCanvas(Vec2 c) {
    return {int(c.x + Camera::kDesignWidth / 2), int(Camera::kDesignHeight / 2 - c.y)};
  }
  static void ExpectColour(SDL_Color got, int r, int g, int b, const char* where) {
    SCOPED_TRACE(where);
    EXPECT_NEAR(got.r, r, 3);
    EXPECT_NEAR(got.g, g, 3);
    EXPECT_NEAR(got.b, b, 3);
  }

  MemoryLog log;
};

TEST_F(Screenshot, SpritesUIAndBackgroundLandWhereTheyShould) {
  auto& g = Load(R"(
    {"name": "Red", "position": [2, 3, 0], "components": [
      {"type": "SpriteRenderer", "fields": {"sprite": "shape:rect", "color": "#ff0000", "size": [2, 2]}}]},
    {"name": "Hidden", "active": false, "position": [-2, -3, 0], "components": [
      {"type": "SpriteRenderer", "fields": {"sprite": "shape:rect", "color": "#0000ff", "size": [2, 2]}}]},
    {"name": "Low", "position": [-2, 3, 0], "components": [
      {"type": "SpriteRenderer", "fields": {"sprite": "shape:rect", "color": "#00ff00", "size": [2, 2],
                                            "sortingLayerName": "DragLayer", "sortingOrder": -5}}]},
    {"name": "High", "position": [-2, 3, 0], "components": [
      {"type": "SpriteRenderer", "fields": {"sprite": "shape:rect", "color": "#ff00ff", "size": [2, 2],
                                            "sortingOrder": 50}}]},
    {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
      {"name": "Panel", "position": [-300, -600, 0], "components": [
        {"type": "RectTransform", "fields": {"sizeDelta": [200, 200]}},
        {"type": "Image", "fields": {"color": "#ffff00"}}]},
      {"name": "Faded", "position": [300, -600, 0], "components": [
        {"type": "RectTransform", "fields": {"sizeDelta": [200, 200]}},
        {"type": "CanvasGroup", "fields": {"alpha": 0}},
        {"type": "Image", "fields": {"color": "#000000"}}]}
    ]})");
  OffscreenRenderer shot(&log);
  ASSERT_TRUE(shot.ok());
  shot.Render(g.w());
  Color bg = g.w().camera.background;
  int br = int(std::lround(bg.r * 255)), bgg = int(std::lround(bg.g * 255)),
      bb = int(std::lround(bg.b * 255));

  SDL_Point red = PixelOfWorld(g.w(), {2, 3, 0});
  ExpectColour(shot.PixelAt(red.x, red.y), 255, 0, 0, "sprite centre");
  SDL_Point beside = PixelOfWorld(g.w(), {3.4f, 3, 0});  // just past its right edge
  ExpectColour(shot.PixelAt(beside.x, beside.y), br, bgg, bb, "background beside the sprite");
  SDL_Point hidden = PixelOfWorld(g.w(), {-2, -3, 0});
  ExpectColour(shot.PixelAt(hidden.x, hidden.y), br, bgg, bb, "hidden sprite not drawn");
  SDL_Point layered = PixelOfWorld(g.w(), {-2, 3, 0});
  ExpectColour(shot.PixelAt(layered.x, layered.y), 0, 255, 0,
               "a later sorting layer wins over order");
  SDL_Point panel = PixelOfCanvas({-300, -600});
  ExpectColour(shot.PixelAt(panel.x, panel.y), 255, 255, 0, "UI image");
  SDL_Point faded = PixelOfCanvas({300, -600});
  ExpectColour(shot.PixelAt(faded.x, faded.y), br, bgg, bb, "panel at zero opacity");
}

// The background is painted by the clear where the design area fills the output; a translucent
// one, or a letterboxed output, still shows the bars and blends over them.
TEST_F(Screenshot, BackgroundFillsTheDesignAreaAndLeavesTheBars) {
  struct Case {
    int w, h;
    float alpha;
    const char* what;
  };
  const Case cases[] = {{540, 960, 1.0f, "opaque, no bars"},
                        {540, 960, 0.5f, "translucent, no bars"},
                        {960, 960, 1.0f, "opaque, bars left and right"},
                        {540, 600, 1.0f, "opaque, bars left and right, short"}};
  HeadlessGame& g = Load("");
  g.w().camera.background = {0.2f, 0.6f, 0.4f, 1};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    g.w().camera.background.a = c.alpha;
    OffscreenRenderer shot(&log, c.w, c.h);
    ASSERT_TRUE(shot.ok());
    shot.Render(g.w());
    const View& v = shot.view();
    // The translucent background over the bars' colour (32, 34, 52).
    auto mix = [&](float f, int bar) {
      return int(std::lround(f * 255 * c.alpha + bar * (1 - c.alpha)));
    };
    const int x0 = int(std::ceil(v.offX)), x1 = int(v.offX + Camera::kDesignWidth * v.scale) - 1;
    const int y0 = int(std::ceil(v.offY)), y1 = int(v.offY + Camera::kDesignHeight * v.scale) - 1;
    for (SDL_Point p : {SDL_Point{x0, y0}, SDL_Point{x1, y1}, SDL_Point{c.w / 2, c.h / 2}})
      ExpectColour(shot.PixelAt(p.x, p.y), mix(0.2f, 32), mix(0.6f, 34), mix(0.4f, 52),
                   "inside the design area");
    if (x0 > 1) {
      ExpectColour(shot.PixelAt(0, c.h / 2), 32, 34, 52, "left bar");
      ExpectColour(shot.PixelAt(c.w - 1, c.h / 2), 32, 34, 52, "right bar");
    }
  }
}

// A long play makes shapes at many sizes: the cache keeps the ones in use and drops the oldest,
// and a name that is no emoji still draws as the circle after the circle itself was dropped.
TEST_F(Screenshot, TheShapeCacheStaysBoundedAndKeepsWhatIsDrawn) {
  OffscreenRenderer shot(&log, 540, 960);
  ASSERT_TRUE(shot.ok());
  ArtCache& art = *shot.art();
  ASSERT_TRUE(art.Sprite("no such picture"));
  SDL_Texture* kept = art.Sprite("shape:star", 1.0f, 64)->tex;
  ASSERT_TRUE(kept);
  size_t most = 0;
  for (int frame = 0; frame < 20; ++frame) {
    for (int k = 0; k < 40; ++k)  // forty new pictures a frame (each a rectangle, cheap to make)
      art.Sprite("shape:unknown" + std::to_string(frame * 40 + k), 1.0f, 64);
    EXPECT_EQ(art.Sprite("shape:star", 1.0f, 64)->tex, kept) << "made again in frame " << frame;
    art.EndFrame();
    most = std::max(most, art.spriteCount());
  }
  EXPECT_GE(most, 500u) << "the cap was never reached";
  EXPECT_LE(most, 512u);
  const ArtTexture* circle = art.Sprite("no such picture");
  ASSERT_TRUE(circle && circle->tex);
  EXPECT_EQ(circle->tex, art.Sprite("shape:circle", 1.0f, 128)->tex);
}

TEST_F(Screenshot, RotationScaleAndTintFollowTheTransform) {
  auto& g = Load(R"(
    {"name": "Bar", "position": [0, 0, 0], "rotation": [0, 0, 90], "scale": [2, 1, 1], "components": [
      {"type": "SpriteRenderer", "fields": {"sprite": "shape:rect", "color": [1, 1, 1, 1],
                                            "materialColor": [0, 0, 1, 1], "size": [2, 0.5]}}]})");
  OffscreenRenderer shot(&log);
  shot.Render(g.w());
  Color bg = g.w().camera.background;
  // Scaled to 4 x 0.5 and turned upright: it covers (0, 1.5) but not (1.5, 0).
  SDL_Point up = PixelOfWorld(g.w(), {0, 1.5f, 0});
  ExpectColour(shot.PixelAt(up.x, up.y), 0, 0, 255, "rotated and scaled bar");
  SDL_Point side = PixelOfWorld(g.w(), {1.5f, 0, 0});
  ExpectColour(shot.PixelAt(side.x, side.y), int(std::lround(bg.r * 255)),
               int(std::lround(bg.g * 255)), int(std::lround(bg.b * 255)),
               "where the unrotated bar would be");
}

TEST_F(Screenshot, RawTexturesShowTheirRowsBottomUp) {
  auto& g = Load(R"({"name": "Canvas2D", "components": [
      {"type": "SpriteRenderer", "fields": {"size": [4, 4]}}]})");
  auto tex = std::make_shared<Texture2D>(2, 2);
  const uint8_t bottom[4] = {255, 0, 0, 255}, top[4] = {0, 0, 255, 255};
  for (int x = 0; x < 2; ++x) {
    std::copy(bottom, bottom + 4, &tex->pixels[size_t(x) * 4]);
    std::copy(top, top + 4, &tex->pixels[(2 + size_t(x)) * 4]);
  }
  tex->filterPoint = true;
  tex->Apply();
  g.w().FindIncludingHidden("Canvas2D")->GetComponent<SpriteRenderer>()->texture = tex;
  OffscreenRenderer shot(&log);
  shot.Render(g.w());
  SDL_Point hi = PixelOfWorld(g.w(), {0, 1.5f, 0}), lo = PixelOfWorld(g.w(), {0, -1.5f, 0});
  ExpectColour(shot.PixelAt(hi.x, hi.y), 0, 0, 255, "upper half: the last row");
  ExpectColour(shot.PixelAt(lo.x, lo.y), 255, 0, 0, "lower half: the first row");

  // A changed picture shows after Apply, without a new texture.
  std::fill(tex->pixels.begin(), tex->pixels.end(), uint8_t(255));
  tex->Apply();
  shot.Render(g.w());
  ExpectColour(shot.PixelAt(lo.x, lo.y), 255, 255, 255, "after Apply");
}

TEST_F(Screenshot, EmojiAndLabelsDrawSomethingAndThePngIsWritten) {
  auto& g = Load(R"(
    {"name": "Donut", "position": [0, 3, 0], "components": [
      {"type": "SpriteRenderer", "fields": {"sprite": "🍩", "size": [3, 3]}}]},
    {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
      {"name": "Label", "position": [0, -500, 0], "components": [
        {"type": "RectTransform", "fields": {"sizeDelta": [800, 200]}},
        {"type": "Text", "fields": {"text": "HHHHHHHH", "fontSize": 150, "color": "#000000"}}]}]})");
  OffscreenRenderer shot(&log);
  std::string err;
  fs::path png = root / "shot.png";
  ASSERT_TRUE(shot.SavePng(g.w(), png.string(), err)) << err;
  EXPECT_GT(fs::file_size(png), 1000u);

  // Count non-background pixels inside the emoji's square and the label's box.
  Color bg = g.w().camera.background;
  auto differs = [&](SDL_Point c, int half) {
    int n = 0;
    for (int y = c.y - half; y < c.y + half; y += 2)
      for (int x = c.x - half; x < c.x + half; x += 2) {
        SDL_Color p = shot.PixelAt(x, y);
        if (std::abs(p.r - bg.r * 255) + std::abs(p.g - bg.g * 255) + std::abs(p.b - bg.b * 255) >
            40)
          ++n;
      }
    return n;
  };
  EXPECT_GT(differs(PixelOfWorld(g.w(), {0, 3, 0}), 100), 1000) << "the emoji is drawn";
  EXPECT_GT(differs(PixelOfCanvas({0, -500}), 60), 100) << "the label is drawn";

  // A label inside a panel scaled to nothing (a pop-up before it grows in) is not drawn.
  g.w().Find("Canvas")->SetLocalScale({0, 0, 0});
  shot.Render(g.w());
  EXPECT_EQ(differs(PixelOfCanvas({0, -500}), 60), 0) << "a label scales with its panel";
}

// Changing numbers (the level clock) are drawn glyph by glyph from a cache; they must land where
// the same line drawn as one picture would. A trailing line break sends the twin label down the
// whole-picture path without changing what it shows.
TEST_F(Screenshot, NumberLabelsFromGlyphsLandWhereTheWholeLineWould) {
  struct Case {
    const char* align;
    int rotation;
  } cases[] = {{"left", 0}, {"center", 0}, {"right", 0}, {"right", 90}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.align) + " at " + std::to_string(c.rotation));
    auto label = [&](const char* name, int y, const char* text) {
      return std::string(R"({"name": ")") + name + R"(", "position": [0, )" + std::to_string(y) +
             R"(, 0], "rotation": [0, 0, )" + std::to_string(c.rotation) +
             R"(], "components": [{"type": "RectTransform", "fields": {"sizeDelta": [800, 200]}},
               {"type": "Text", "fields": {"text": ")" +
             text + R"(", "fontSize": 120, "color": "#000000", "alignment": ")" + c.align +
             R"("}}]})";
    };
    auto& g =
        Load(R"({"name": "Canvas", "components": [{"type": "Canvas"}], "children": [)" +
             label("Glyphs", 450, "10:25:07") + "," + label("Whole", -450, "10:25:07\\n") + "]}");
    OffscreenRenderer shot(&log);
    shot.Render(g.w());
    Color bg = g.w().camera.background;
    // The box of dark pixels within 450 pixels of a point.
    auto ink = [&](SDL_Point at) {
      SDL_Rect box{1 << 20, 1 << 20, -(1 << 20), -(1 << 20)};  // min x, min y, max x, max y
      for (int y = at.y - 420; y < at.y + 420; ++y)
        for (int x = std::max(0, at.x - 540); x < std::min(1080, at.x + 540); ++x) {
          SDL_Color p = shot.PixelAt(x, y);
          if (std::abs(p.r - bg.r * 255) + std::abs(p.g - bg.g * 255) + std::abs(p.b - bg.b * 255) <
              200)
            continue;
          box = {std::min(box.x, x), std::min(box.y, y), std::max(box.w, x), std::max(box.h, y)};
        }
      return box;
    };
    SDL_Rect a = ink(PixelOfCanvas({0, 450})), b = ink(PixelOfCanvas({0, -450}));
    ASSERT_LT(a.x, a.w) << "the glyph label is drawn";
    ASSERT_LT(b.x, b.w) << "the whole label is drawn";
    // Kerning may shift a glyph by a pixel or two; a misplaced line is off by tens.
    EXPECT_NEAR(a.x, b.x, 4);
    EXPECT_NEAR(a.w, b.w, 4);
    EXPECT_NEAR(a.y + 900, b.y, 4);
    EXPECT_NEAR(a.h + 900, b.h, 4);
  }
}

// A large turned picture (the completion dialog's rotating star) drew as streaks through the
// software renderer: turned, it must show what it shows upright, turned.
TEST_F(Screenshot, ALargeTurnedPictureShowsWhatItShowsUpright) {
  auto scene = [](float angle) {
    return R"({"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
        {"name": "Burst", "rotation": [0, 0, )" +
           std::to_string(angle) + R"(], "components": [
          {"type": "RectTransform", "fields": {"sizeDelta": [1500, 1500]}},
          {"type": "Image", "fields": {"sprite": "shape:star", "color": "#ff0000"}}]}]})";
  };
  auto covered = [](const OffscreenRenderer& shot, Vec2 canvas) {
    const SDL_Point px = PixelOfCanvas(canvas);
    const SDL_Color c = shot.PixelAt(px.x, px.y);
    return c.r > 200 && c.g < 100 && c.b < 100;
  };
  Load(scene(0));
  OffscreenRenderer upright(&log);
  upright.Render(game->w());
  for (float angle : {30.0f, 45.0f, 100.0f}) {
    SCOPED_TRACE(angle);
    Load(scene(angle));
    OffscreenRenderer shot(&log);
    shot.Render(game->w());
    const float rad = angle * 3.14159265f / 180;
    int wrong = 0, checked = 0;
    for (float a = -520; a <= 520; a += 20)
      for (float b = -520; b <= 520; b += 20) {
        const Vec2 turned{a * std::cos(rad) - b * std::sin(rad),
                          a * std::sin(rad) + b * std::cos(rad)};
        // Points next to an edge may round either way.
        bool nearEdge = false;
        for (Vec2 d : {Vec2{6, 0}, Vec2{-6, 0}, Vec2{0, 6}, Vec2{0, -6}})
          nearEdge |= covered(upright, {a + d.x, b + d.y}) != covered(upright, {a, b});
        if (nearEdge) continue;
        ++checked;
        if (covered(shot, turned) != covered(upright, {a, b})) ++wrong;
      }
    EXPECT_GT(checked, 1500);
    EXPECT_LT(wrong, checked / 25) << "of " << checked;
  }
}

// A scene change makes the next scene's pictures a few a frame while the running scene is shown,
// and the load waits for them: the first frame of the new scene makes none.
TEST_F(Screenshot, TheNextScenesPicturesAreMadeAFewAFrameBeforeItIsShown) {
  std::string images;
  // Shapes whose every size is a picture of its own (a rounded card of any length shares one).
  const char* shapes[] = {"circle", "star", "heart", "triangle"};
  for (int i = 0; i < 8; ++i)
    images += std::string(i ? "," : "") + R"({"name": "I)" + std::to_string(i) +
              R"(", "position": [0, )" + std::to_string(i * 100 - 400) +
              R"(, 0], "components": [{"type": "RectTransform", "fields": {"sizeDelta": [)" +
              std::to_string(100 + 150 * (i / 4)) + R"(, 100]}}, {"type": "Image", "fields":
              {"sprite": "shape:)" +
              shapes[i % 4] + R"("}}]})";
  std::ofstream(root / "scenes/catalogue.json")
      << R"({"scenes": [{"name": "S", "file": "scenes/S.json"},
                        {"name": "T", "file": "scenes/T.json"}]})";
  std::ofstream(root / "scenes/T.json")
      << R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas"}], "children": [)" +
             images + "]}]}";
  auto& g = Load(R"({"name": "Plain"})");
  OffscreenRenderer shot(&log, 540, 960);
  ASSERT_TRUE(shot.ok());
  ArtCache& art = *shot.art();
  g.w().preparePictures = [&](const auto& roots) {
    return shot.scene()->Prepare(g.w(), roots, shot.view(), 3);
  };
  shot.Render(g.w());
  const size_t before = art.spriteCount();
  ASSERT_TRUE(g.w().LoadScene("T"));
  int frames = 0;
  while (g.w().loadPending()) {
    g.Frames(1);
    ++frames;
    EXPECT_LE(art.spriteCount(), before + 3 * size_t(frames)) << "three a frame at most";
    if (!g.w().loadPending()) break;
    EXPECT_EQ(g.w().activeSceneName(), "S");
    shot.Render(g.w());  // the running scene is still drawn
    ASSERT_LT(frames, 20);
  }
  EXPECT_EQ(g.w().activeSceneName(), "T");
  EXPECT_EQ(frames, 3) << "eight pictures, three a frame";
  const size_t made = art.spriteCount();
  EXPECT_EQ(made, before + 8);
  shot.Render(g.w());
  EXPECT_EQ(art.spriteCount(), made) << "the first frame of the new scene made none";
  g.w().preparePictures = nullptr;
}

// A rounded card too small to slice tries the slicing once and is then a whole picture; the try
// must not take the one new picture a step of the preparation allows, or the next scene would
// wait for its pictures for ever.
TEST_F(Screenshot, ASmallRoundedCardDoesNotStallTheNextScenesPictures) {
  std::ofstream(root / "scenes/catalogue.json")
      << R"({"scenes": [{"name": "S", "file": "scenes/S.json"},
                        {"name": "T", "file": "scenes/T.json"}]})";
  std::ofstream(root / "scenes/T.json") << R"({"objects": [{"name": "Canvas",
      "components": [{"type": "Canvas"}], "children": [
      {"name": "Tiny", "components": [{"type": "RectTransform", "fields": {"sizeDelta": [12, 12]}},
                                      {"type": "Image", "fields": {"sprite": "shape:roundrect"}}]},
      {"name": "Dot", "position": [0, 200, 0], "components": [
          {"type": "RectTransform", "fields": {"sizeDelta": [100, 100]}},
          {"type": "Image", "fields": {"sprite": "shape:circle"}}]}]}]})";
  auto& g = Load(R"({"name": "Plain"})");
  OffscreenRenderer shot(&log, 540, 960);
  ASSERT_TRUE(shot.ok());
  bool allMade = false;
  g.w().preparePictures = [&](const auto& roots) {
    return allMade = shot.scene()->Prepare(g.w(), roots, shot.view(), 1);
  };
  shot.Render(g.w());
  ASSERT_TRUE(g.w().LoadScene("T"));
  int frames = 0;
  while (g.w().loadPending() && frames < 20) {
    g.Frames(1);
    ++frames;
    shot.Render(g.w());
  }
  EXPECT_EQ(g.w().activeSceneName(), "T");
  EXPECT_TRUE(allMade) << "arrived because its pictures were made, not because it gave up";
  EXPECT_LE(frames, 4);
  g.w().preparePictures = nullptr;
}

}  // namespace
}  // namespace sb
