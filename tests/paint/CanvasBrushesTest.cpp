// The canvas's brushes and the two input paths.
#include <gtest/gtest.h>

#include <array>

#include "CanvasFixture.h"
#include "platform/ui/UI.h"

namespace sb::testing {
namespace {

using CanvasBrushes = CanvasTest;

TEST_F(CanvasBrushes, RoundStampsKeepToTheDiscAndTheCanvas) {
  PelmarMasking& m = Make(Picture(60, 50));
  // Size 24 at the corner: only the quarter disc inside the canvas changes.
  m.DrawCircle(0, 0);
  int quarter = 0;
  for (int y = 0; y < 24; ++y)
    for (int x = 0; x < 24; ++x) quarter += x * x + y * y <= 576;
  EXPECT_EQ(Changed(255), quarter);
  EXPECT_EQ(Alpha(23, 0), 0);
  EXPECT_EQ(Alpha(24, 0), 255);  // the square walk stops at size - 1
  EXPECT_EQ(Alpha(0, 23), 0);
  EXPECT_EQ(Alpha(17, 17), 255);  // outside the rim
  m.ClearImage();
  // Size 1: the pixel, its left and its lower neighbour.
  m.SetBrushSize(1);
  m.DrawCircle(10, 10);
  EXPECT_EQ(Changed(255), 3);
  EXPECT_EQ(Alpha(10, 10), 0);
  EXPECT_EQ(Alpha(9, 10), 0);
  EXPECT_EQ(Alpha(10, 9), 0);
  EXPECT_EQ(m.transparentPixels(), m.CountTransparentByScan());
}

TEST_F(CanvasBrushes, PaintAlphaDecidesWhatTheRoundBrushWrites) {
  struct Case {
    const char* label;
    bool picture;
    uint8_t paint;
    uint8_t want;
  } cases[] = {
      {"0 wipes", true, 0, 0},
      {"128 is exact however often", true, 128, 128},
      {"255 restores the picture's alpha", true, 255, 77},
      {"255 without a picture is opaque", false, 255, 255},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    PelmarMasking& m = Make(c.picture ? Picture(60, 50, 77) : nullptr, [&](PelmarMasking& p) {
      p.overrideResolution = !c.picture;
      p.overrideWidth = 60;
      p.overrideHeight = 50;
      p.paintColor = {9, 9, 9, c.paint};
    });
    if (!c.picture) m.ClearImageWithAlphaZero();
    for (int i = 0; i < 5; ++i) m.DrawCircle(30, 25);
    EXPECT_EQ(Alpha(30, 25), c.want);
    EXPECT_EQ(Alpha(40, 25), c.want);
    EXPECT_NE(m.pixels[(30 + 25 * 60) * 4], 9);  // colour bytes untouched
    w().Destroy(obj);
    Frames(1);
  }
}

std::shared_ptr<Texture2D> SolidBrush(int w, int h) {
  auto b = std::make_shared<Texture2D>(w, h);
  for (size_t i = 3; i < b->pixels.size(); i += 4) b->pixels[i] = 255;
  return b;
}

TEST_F(CanvasBrushes, ImageBrushClampsAndStopsAtItsTarget) {
  PelmarMasking& m = Make(Picture(60, 50), [](PelmarMasking& p) {
    p.drawMode = DrawMode::CustomBrush;
    p.customBrushes = {SolidBrush(5, 5)};
  });
  m.DrawCustomBrush(0, 0);
  EXPECT_EQ(Alpha(0, 1), 248);  // 2.55 % of the way to 0, truncated
  EXPECT_EQ(Alpha(4, 5), 248);
  EXPECT_EQ(Alpha(0, 0), 255);  // the first row is 1, not 0
  EXPECT_EQ(Alpha(5, 1), 255);
  // A strength far past the target's reach stops at the target instead of wrapping.
  m.brushAlphaStrength = 1;
  m.DrawCustomBrush(30, 30);
  EXPECT_EQ(Alpha(30, 30), 0);
  m.paintColor = {0, 0, 0, 255};
  m.DrawCustomBrush(30, 30);
  EXPECT_EQ(Alpha(30, 30), 255);
  EXPECT_EQ(m.transparentPixels(), m.CountTransparentByScan());
}

TEST_F(CanvasBrushes, AMissingOrOversizedImageBrushPaintsNothingAndSaysSoOnce) {
  const struct {
    const char* label;
    std::vector<std::shared_ptr<Texture2D>> brushes;
    int selected;
  } cases[] = {{"no brushes", {}, 0},
               {"index out of range", {SolidBrush(3, 3)}, 4},
               {"larger than the canvas", {SolidBrush(70, 10)}, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    svc.log.lines.clear();
    PelmarMasking& m = Make(Picture(60, 50), [&](PelmarMasking& p) {
      p.drawMode = DrawMode::CustomBrush;
      p.customBrushes = c.brushes;
      p.selectedBrush = c.selected;
    });
    for (int i = 0; i < 3; ++i) m.DrawCustomBrush(20, 20);
    EXPECT_EQ(Changed(255), 0);
    int warnings = 0;
    for (auto& l : svc.log.lines)
      warnings += l.text.find("brush") != std::string::npos &&
                  l.text.find("paints nothing") != std::string::npos;
    EXPECT_EQ(warnings, 1);
    w().Destroy(obj);
    Frames(1);
  }
}

TEST_F(CanvasBrushes, LinesStampEveryQuarterBrushAndEraseRestores) {
  PelmarMasking& m = Make(Picture(60, 50));
  const struct {
    int size;
    uint64_t stamps;  // over the 21 points of (0, 10)-(20, 10)
  } cases[] = {{1, 21}, {3, 21}, {8, 7}, {24, 3}};
  for (auto c : cases) {
    SCOPED_TRACE(c.size);
    m.SetBrushSize(c.size);
    uint64_t before = m.stamps();
    m.DrawLine(0, 10, 20, 10);
    EXPECT_EQ(m.stamps() - before, c.stamps);
  }
  // Erase stamps put the picture back, colour and alpha, and are not counted as stamps.
  m.SetBrushSize(30);
  uint64_t before = m.stamps();
  m.EraseWithImageLine({0, 10}, {50, 10});
  EXPECT_EQ(m.stamps(), before);
  EXPECT_EQ(m.pixels, m.clearPixels);
  EXPECT_EQ(m.transparentPixels(), m.CountTransparentByScan());
}

TEST_F(CanvasBrushes, LineModeEnds) {
  PelmarMasking& m = Make(nullptr, [](PelmarMasking& p) {
    p.overrideResolution = true;
    p.overrideWidth = 1024;  // 128 grid cells of 8 pixels
    p.overrideHeight = 512;
    p.snapLinesToGrid = false;
  });
  auto e = m.PointerLineEnds(100, 100, {200, 100});
  EXPECT_EQ((std::array{e.x0, e.y0, e.x1, e.y1}), (std::array{94, 100, 206, 100}));
  EXPECT_EQ(m.gridSize(), 8);
  m.snapLinesToGrid = true;
  e = m.PointerLineEnds(100, 100, {200, 100});
  EXPECT_EQ(e.x1, 200);  // 206 snapped down
}

TEST_F(CanvasBrushes, TouchLineModeEndsOnTheSnappedRelease) {
  worldSize = {1024 / 96.0f, 512 / 96.0f};
  Make(nullptr, [](PelmarMasking& p) {
    p.overrideResolution = true;
    p.overrideWidth = 1024;
    p.overrideHeight = 512;
    p.enableTouch = true;
    p.snapLinesToGrid = true;
    p.drawMode = DrawMode::ShapeLines;
    p.brushSize = 1;
    p.paintColor = {0, 0, 0, 0};
  });
  w().input.TouchDown(0, ScreenOf(40.2f, 50.3f));
  Frames(1);
  w().input.TouchMove(0, ScreenOf(203.7f - 0.5f, 97.2f - 0.5f));
  Frames(1);
  EXPECT_EQ(Changed(255), 0);  // only a preview while the finger is down
  w().input.TouchUp(0, ScreenOf(203.2f, 96.7f));
  Frames(2);
  EXPECT_EQ(Alpha(200, 96), 0);
  EXPECT_EQ(Alpha(40, 48), 0);
  EXPECT_EQ(Alpha(201, 96), 255);
  EXPECT_EQ(Alpha(203, 97), 255);
}

TEST_F(CanvasBrushes, APressStartsItsOwnStrokeAndLeavingTheCanvasRestartsIt) {
  worldSize = {300 / 96.0f, 200 / 96.0f};
  PelmarMasking& m = Make(Picture(300, 200), [](PelmarMasking& p) { p.brushSize = 4; });
  auto& in = w().input;
  in.PointerDown(ScreenOf(20, 20));
  Frames(1);
  in.PointerMove(ScreenOf(80, 20));
  Frames(1);
  in.PointerUp(ScreenOf(80, 20));
  Frames(1);
  EXPECT_EQ(Alpha(50, 20), 0);  // joined along the drag
  // A new press far away paints a disc there, no line back to the last stroke.
  in.PointerDown(ScreenOf(250, 150));
  Frames(1);
  in.PointerUp(ScreenOf(250, 150));
  Frames(1);
  EXPECT_EQ(Alpha(250, 150), 0);
  EXPECT_EQ(Alpha(165, 85), 255);
  // Dragging off the canvas and back starts afresh at the return point.
  in.PointerDown(ScreenOf(20, 100));
  Frames(1);
  in.PointerMove(ScreenOf(-300, 100));
  Frames(1);
  in.PointerMove(ScreenOf(200, 180));
  Frames(1);
  in.PointerUp(ScreenOf(200, 180));
  Frames(1);
  EXPECT_EQ(Alpha(200, 180), 0);
  EXPECT_EQ(Alpha(110, 140), 255);  // nothing between the leaving and the return point
  EXPECT_EQ(m.transparentPixels(), m.CountTransparentByScan());
}

TEST_F(CanvasBrushes, AFingerThatLeavesAndReturnsIsJoined) {
  worldSize = {300 / 96.0f, 200 / 96.0f};
  Make(Picture(300, 200), [](PelmarMasking& p) {
    p.brushSize = 4;
    p.enableTouch = true;
  });
  auto& in = w().input;
  in.TouchDown(3, ScreenOf(20, 100));
  Frames(1);
  in.TouchMove(3, ScreenOf(-300, 100));
  Frames(1);
  in.TouchMove(3, ScreenOf(200, 100));
  Frames(1);
  in.TouchUp(3, ScreenOf(200, 100));
  Frames(1);
  EXPECT_EQ(Alpha(110, 100), 0);
}

TEST_F(CanvasBrushes, ModesWithoutABrushOnlyMarkTheUploadAndUIKeepsFingersOff) {
  worldSize = {300 / 96.0f, 200 / 96.0f};
  for (DrawMode mode : {DrawMode::FloodFill, DrawMode::Pattern, DrawMode::Eraser}) {
    SCOPED_TRACE(int(mode));
    PelmarMasking& m = Make(Picture(300, 200), [&](PelmarMasking& p) {
      p.drawMode = mode;
      p.realTimeTexUpdate = false;
      p.textureUpdateSpeed = 100;
    });
    m.textureNeedsUpdate = true;
    Frames(1);  // this upload puts the next one far away
    ASSERT_FALSE(m.textureNeedsUpdate);
    w().input.PointerDown(ScreenOf(150, 100));
    Frames(1);
    EXPECT_EQ(Changed(255), 0);
    EXPECT_TRUE(m.textureNeedsUpdate);
    w().input.PointerUp(ScreenOf(150, 100));
    Frames(1);
    w().Destroy(obj);
    Frames(1);
  }
  // A button over the canvas: a finger on it paints nothing, nor does a second finger.
  Make(Picture(300, 200), [](PelmarMasking& p) { p.enableTouch = true; });
  GameObject& ui = w().CreateObject("UI");
  ui.AddComponent<Canvas>();
  GameObject& button = w().CreateObject("Button", &ui);
  button.AddComponent<RectTransform>().sizeDelta = {100, 100};
  button.AddComponent<Image>();
  w().input.TouchDown(0, {540, 960});
  w().input.TouchDown(1, ScreenOf(30, 30));
  Frames(1);
  EXPECT_EQ(Changed(255), 0);
}

}  // namespace
}  // namespace sb::testing
