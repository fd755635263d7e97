// The canvas's set-up, pixel model, clearing, upload and snapshots.
#include <gtest/gtest.h>

#include "CanvasFixture.h"

namespace sb::testing {
namespace {

using CanvasSetup = CanvasTest;

// Sets canvases up from a picture, a forced resolution or the screen size, then follows their
// pixel data from the start to upload and read-back. pixels holds the working picture, clearPixels
// the one that clearing restores, and drawingTexture what the material shows. Painting changes
// pixels, and a later frame copies them to drawingTexture when textureNeedsUpdate is set and the
// interval has run out; set-up and ClearImageWithImage upload without waiting for a frame. Fields
// that steer creation are set in Make's callback, which runs before the object is activated.
TEST_F(CanvasSetup, SizeAndStartingPixelsFollowThePictureOrTheSettings) {
  struct Case {
    const char* label;
    bool picture;
    bool overrideRes;
    int ow, oh;
    int wantW, wantH;
    uint8_t wantAlpha;
    const char* wantLine;  // "" for none
  } cases[] = {
      // The log lines' text, "assiged" and the doubled "overrideWidth" included, is the game's own.
      {"picture wins over override", true, true, 64, 64, 40, 30, 255,
       "overrideResolution is not used, when canvas texture is assiged to material, we need to "
       "use the texture size"},
      {"screen size, white", false, false, 0, 0, 1080, 1920, 255, ""},
      {"too wide override", false, true, 9000, 100, 4096, 100, 255, "Invalid overrideWidth:9000"},
      {"tiny override clamps quietly", false, true, 2, 3, 4, 4, 255, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    svc.log.lines.clear();
    PelmarMasking& m = Make(c.picture ? Picture(40, 30) : nullptr, [&](PelmarMasking& p) {
      p.overrideResolution = c.overrideRes;
      p.overrideWidth = c.ow;
      p.overrideHeight = c.oh;
    });
    // The two sides are clamped separately to 4 and 4096: 9000 x 100 becomes 4096 x 100, and 2 x 3
    // becomes 4 x 4.
    EXPECT_EQ(m.texWidth, c.wantW);
    EXPECT_EQ(m.texHeight, c.wantH);
    EXPECT_EQ(m.drawingTexture->width, c.wantW);
    EXPECT_EQ(Alpha(0, 0), c.wantAlpha);
    if (*c.wantLine) {
      EXPECT_TRUE(svc.log.Contains(c.wantLine));
    }
    if (!c.picture) {
      EXPECT_EQ(m.pixels[0], 255);  // clearColor, white
    }
    if (c.ow == 9000) {
      EXPECT_TRUE(
          svc.log.Contains("overrideWidth or overrideWidth is invalid - clamping to 4 or 4096"));
    }
    if (c.ow == 2) {
      EXPECT_FALSE(svc.log.Contains("Invalid overrideWidth"));
    }
    w().Destroy(obj);
    Frames(1);
  }
}

TEST_F(CanvasSetup, ThePictureShowsUnchangedAndTheMaterialGetsTheCanvasTexture) {
  auto pic = Picture(40, 30, 200);
  PelmarMasking& m = Make(pic);
  EXPECT_TRUE(m.usingClearingImage);
  EXPECT_EQ(m.pixels, pic->pixels);
  EXPECT_EQ(m.clearPixels, pic->pixels);
  EXPECT_EQ(m.drawingTexture->pixels, pic->pixels);
  EXPECT_EQ(obj->GetComponent<MeshRenderer>()->material.GetTexture("_MainTex"), m.drawingTexture);
  EXPECT_TRUE(m.drawingTexture->filterPoint);
}

TEST_F(CanvasSetup, InitialAlphaZeroKeepsColoursAndUploadsAtOnce) {
  PelmarMasking& m = Make(Picture(40, 30), [](PelmarMasking& p) { p.isInitialAlphaZero = true; });
  EXPECT_EQ(Changed(0), 0);
  EXPECT_EQ(m.pixels[(5 + 3 * 40) * 4], 5);  // red keeps the picture's x
  EXPECT_EQ(m.drawingTexture->pixels, m.pixels);
  EXPECT_EQ(m.transparentPixels(), 40 * 30);
}

TEST_F(CanvasSetup, DerivedValuesFollowTheBrushAndGrid) {
  PelmarMasking& m = Make(nullptr, [](PelmarMasking& p) {
    p.overrideResolution = true;
    p.overrideWidth = 100;
    p.overrideHeight = 100;
    p.gridResolution = 128;  // more cells than pixels
  });
  // 100 pixels over 128 cells is 0 in whole numbers, and SnapToGrid must get by without dividing
  // by that zero.
  EXPECT_EQ(m.gridSize(), 0);
  EXPECT_EQ(m.SnapToGrid(57), 0);
  // The size is held between 1 and 999 and the quarter is cut to a whole number: 999 / 4 gives
  // 249, and sizes below 4 give 0.
  const struct {
    int in, size, div4;
  } sizes[] = {{0, 1, 0}, {3, 3, 0}, {4, 4, 1}, {24, 24, 6}, {5000, 999, 249}};
  for (auto s : sizes) {
    SCOPED_TRACE(s.in);
    m.SetBrushSize(s.in);
    EXPECT_EQ(m.brushSize, s.size);
    EXPECT_EQ(m.brushSizeDiv4(), s.div4);
  }
}

TEST_F(CanvasSetup, ClearingOperationsAndSetCanvasImage) {
  PelmarMasking& m = Make(Picture(40, 30));
  m.DrawCircle(20, 15);
  m.ClearImageWithAlphaZero();
  EXPECT_EQ(Changed(0), 0);
  m.ClearImageWithImage();
  EXPECT_EQ(Changed(255), 0);
  EXPECT_EQ(m.drawingTexture->pixels, m.pixels);
  // A new picture becomes the clearing image and the canvas takes its size.
  m.SetCanvasImage(Picture(16, 8, 90));
  EXPECT_EQ(m.texWidth, 16);
  EXPECT_EQ(m.texHeight, 8);
  EXPECT_EQ(Alpha(3, 3), 90);
  // The kept count has to match the new 16 x 8 picture, where alpha 90 leaves no pixel
  // transparent.
  EXPECT_EQ(m.transparentPixels(), m.CountTransparentByScan());
}

TEST_F(CanvasSetup, UploadOnlyInFramesThatPaintedAndOnlyTheChangedRows) {
  PelmarMasking& m = Make(Picture(40, 30), [](PelmarMasking& p) { p.connectBrushStokes = false; });
  uint64_t v = m.drawingTexture->version;
  Frames(2);
  EXPECT_EQ(m.drawingTexture->version, v);  // nothing painted, nothing uploaded
  m.brushSize = 2;
  m.SetBrushSize(2);
  m.DrawCircle(10, 20);
  m.textureNeedsUpdate = true;
  // Drops the rows marked during set-up, so that the next TakeDirty tells of this one upload.
  m.drawingTexture->TakeDirty();
  Frames(1);
  EXPECT_FALSE(m.textureNeedsUpdate);
  EXPECT_EQ(m.drawingTexture->pixels, m.pixels);
  Texture2D::Dirty d = m.drawingTexture->TakeDirty();
  EXPECT_FALSE(d.all);
  // A size-2 stamp walks from -2 to +1 around row 20, which gives rows 18 to 21, both included.
  EXPECT_EQ(d.first, 18);
  EXPECT_EQ(d.last, 21);
}

TEST_F(CanvasSetup, SlowUploadWaitsForItsInterval) {
  PelmarMasking& m = Make(Picture(40, 30), [](PelmarMasking& p) {
    p.realTimeTexUpdate = false;
    p.textureUpdateSpeed = 0.5f;
  });
  m.DrawCircle(5, 5);
  m.textureNeedsUpdate = true;
  Frames(1);  // the clock is past 0: the first upload goes at once
  EXPECT_FALSE(m.textureNeedsUpdate);
  m.DrawCircle(30, 20);
  m.textureNeedsUpdate = true;
  // Ten frames are about 0.17 s, short of the 0.5 s interval. With the 25 that follow it is about
  // 0.58 s, and the waiting upload goes out.
  Frames(10);
  EXPECT_TRUE(m.textureNeedsUpdate);
  Frames(25);
  EXPECT_FALSE(m.textureNeedsUpdate);
}

// Reads back what it is asked for, remembering the rectangle.
struct FakeScreen : IScreen {
  int x = -1, y = -1, w = -1, h = -1;
  bool ReadPixels(const World&, int x_, int y_, int w_, int h_,
                  std::vector<uint8_t>& rgba) override {
    x = x_, y = y_, w = w_, h = h_;
    rgba.assign(size_t(w_) * size_t(h_) * 4, 9);
    return true;
  }
};

TEST_F(CanvasSetup, SnapshotsStayInsideTheirTextures) {
  FakeScreen screen;
  Services s = svc.services();
  s.screen = &screen;
  // The world takes its services when it is built, so the one from SetUp is replaced before Make
  // puts a canvas into it.
  world = std::make_unique<World>(s);
  worldSize = {8, 6};
  PelmarMasking& m = Make(Picture(40, 30));
  auto shot = m.GetScreenshot();
  // 8 x 6 world units at 96 pixels a unit, from the bottom-left corner of the mesh.
  EXPECT_EQ(screen.w, 768);
  EXPECT_EQ(screen.h, 576);
  EXPECT_NEAR(screen.x, 540 - 384, 1);
  EXPECT_EQ(shot->width, 768);
  EXPECT_EQ(shot->pixels[0], 9);
  // A mesh wider than the screen reads no more than the screen holds.
  obj->GetComponent<MeshFilter>()->size = {40, 60};
  // 40 x 60 units would be 3840 x 5760 pixels at 96 a unit, so both sides have to be cut to fit
  // 1080 x 1920.
  shot = m.GetScreenshot();
  EXPECT_LE(screen.w, 1080);
  EXPECT_LE(screen.h, 1920);
  EXPECT_EQ(shot->pixels.size(), size_t(screen.w) * size_t(screen.h) * 4);

  auto copy = m.GetCanvasAsTexture();
  EXPECT_EQ(copy->pixels, m.pixels);
  m.resolutionScaler = 2;  // the copy is half the size: the pixels are scaled into it
  copy = m.GetCanvasAsTexture();
  EXPECT_EQ(copy->width, 20);
  EXPECT_EQ(copy->height, 15);
  EXPECT_EQ(copy->pixels[(3 + 2 * 20) * 4], 6);  // red of canvas pixel (6, 4)
}

TEST_F(CanvasSetup, PixelHelpers) {
  PelmarMasking& m = Make(Picture(40, 30));
  m.paintColor = {1, 2, 3, 0};
  m.DrawPoint(2, 3);
  EXPECT_EQ(Alpha(2, 3), 0);
  EXPECT_EQ(m.pixels[(2 + 3 * 40) * 4], 1);
  auto before = m.pixels;
  // Each point lies one step outside one edge. Unchecked, (40, 0) would land on pixel (0, 1), as
  // 40 + 0 * 40 is the first index of the next row.
  for (auto [x, y] : {std::pair{-1, 0}, {40, 0}, {0, 30}, {0, -1}}) m.DrawPoint(x, y);
  // This overload takes a byte offset, and size() is the first one past the end.
  m.DrawPoint(int(m.pixels.size()));
  EXPECT_EQ(m.pixels, before);
  EXPECT_EQ(m.transparentPixels(), m.CountTransparentByScan());

  // ByteLerp cuts fractions (127.5 to 127), does not limit t (10 to 20 at 2.0 gives 30) and wraps
  // past 255 (300 - 256 = 44).
  const struct {
    uint8_t a, b;
    float t;
    uint8_t want;
  } lerps[] = {{0, 255, 0.5f, 127}, {200, 100, 0.25f, 175}, {10, 20, 2.0f, 30}, {0, 200, 1.5f, 44}};
  for (auto l : lerps) EXPECT_EQ(PelmarMasking::ByteLerp(l.a, l.b, l.t), l.want) << int(l.want);
  EXPECT_TRUE(PelmarMasking::IsSameColor({1, 2, 3, 0}, 1, 2, 3));
  EXPECT_FALSE(PelmarMasking::IsSameColor({1, 2, 3, 0}, 1, 2, 4));
}

}  // namespace
}  // namespace sb::testing
