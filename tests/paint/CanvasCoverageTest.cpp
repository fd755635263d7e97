// The coverage measure, completion, its subscribers and the incremental count.
#include <gtest/gtest.h>

#include <random>

#include "CanvasFixture.h"
#include "levels/machine/MachineCleaning.h"
#include "paint/ChangingBG.h"
#include "paint/MaskingHandler.h"
#include "platform/render/Effects.h"

namespace sb::testing {
namespace {

// Rubs and stamps canvases until their share of zero-alpha pixels crosses a threshold, and checks
// when that share is measured, who hears of it and what completion does. Rub's recorder writes
// each measurement into shares, from which the threshold tests read the last two. The other canvas
// tests place exact numbers of stamps, because a measurement comes on every thirtieth one. Random
// strokes compare the running count with a full scan, and the scan is compared with a plain count.
// The background test at the end uses no canvas and builds its own world.
class CanvasCoverage : public CanvasTest {
 protected:
  // Wipes (or paints) the canvas row by row with size-3 stamps until `stop` says so; the
  // transparent share seen by every measurement is recorded before the measure acts on it.
  std::vector<double> shares;
  void Rub(PelmarMasking& m, const std::function<bool()>& stop) {
    // The subscription is owned by obj's MaskingHandler, so a test adds that component before it
    // calls Rub.
    m.OnPrecentageAlphaChange.Subscribe(obj->GetComponent<MaskingHandler>(), [this, &m](float) {
      shares.push_back(double(m.CountTransparentByScan()) / double(m.pixels.size() / 4));
    });
    m.SetBrushSize(3);
    // A size-3 stamp covers at least the 5 x 5 pixels around its centre, so steps of 3 and 2 leave
    // no gaps. Thirty stamps clear about 30 * 3 * 2 = 180 new pixels, 1.8 % of a 100 x 100 canvas,
    // so the measurement that completes lies close to the threshold.
    for (int y = 0; y < m.texHeight && !stop(); y += 2)
      for (int x = 0; x < m.texWidth && !stop(); x += 3) m.DrawCircle(x, y);
  }
};

TEST_F(CanvasCoverage, RemovalCompletesAtItsThresholdAndHandsOverToTheCleaningTask) {
  w().CreateObject("Cleaning").AddComponent<MachineCleaning>();
  PelmarMasking& m = Make(Picture(100, 100), [](PelmarMasking& p) {
    p.IsRemove = true;
    p.Complete = 90;
  });
  obj->AddComponent<MaskingHandler>();
  Rub(m, [&] { return m.completed; });
  ASSERT_TRUE(m.completed);
  // The measurement before the last is read below, and with fewer than two the index size() - 2
  // would wrap.
  ASSERT_GE(shares.size(), 2u);
  EXPECT_GE(shares.back(), 0.945);
  EXPECT_LT(shares[shares.size() - 2], 0.945);
  EXPECT_EQ(m.CountTransparentByScan(), 100 * 100);  // the rest went at once
  EXPECT_EQ(m.drawingTexture->pixels, m.pixels);     // and was uploaded
  EXPECT_FALSE(obj->GetComponent<MeshCollider>()->enabled());
  EXPECT_TRUE(svc.log.Contains("removed"));
  EXPECT_TRUE(svc.log.Contains("Masking Removed and Function Called"));
  EXPECT_FLOAT_EQ(obj->GetComponent<MaskingHandler>()->value, m.TotalPainted);
}

// Starts fully transparent and paints alpha 255, which puts back the picture's own 200, so the
// share falls from 1. On the scale 200 * share - 100 a share of 0.10 is -80, the value of
// Complete.
TEST_F(CanvasCoverage, RevealCompletesWhenLittleIsStillTransparent) {
  PelmarMasking& m = Make(Picture(100, 100, 200), [](PelmarMasking& p) {
    p.isInitialAlphaZero = true;
    p.paintColor = {255, 255, 255, 255};
    p.Complete = -80;
  });
  obj->AddComponent<MaskingHandler>();
  Rub(m, [&] { return m.completed; });
  ASSERT_TRUE(m.completed);
  EXPECT_LE(shares.back(), 0.10);
  EXPECT_GT(shares[shares.size() - 2], 0.10);
  EXPECT_EQ(m.pixels, m.clearPixels);  // the whole picture at once
  EXPECT_TRUE(svc.log.Contains("Completed"));
  EXPECT_FALSE(svc.log.Contains("Masking Removed"));
}

TEST_F(CanvasCoverage, MeasuresOnlyEveryThirtiethStampAndNeverWithoutASubscriber) {
  PelmarMasking& m = Make(Picture(40, 40), [](PelmarMasking& p) {
    p.IsRemove = true;
    p.Complete = 50;
    p.brushSize = 60;  // every stamp wipes the whole canvas
  });
  auto& handler = obj->AddComponent<MaskingHandler>();
  for (int i = 0; i < 29; ++i) m.DrawCircle(20, 20);
  EXPECT_EQ(handler.value, 0);
  EXPECT_FALSE(m.completed);
  m.DrawCircle(20, 20);
  EXPECT_FLOAT_EQ(handler.value, 100);
  EXPECT_TRUE(m.completed);

  // Without a subscriber, or once the only one is disabled, the canvas never completes.
  for (bool disabledSubscriber : {false, true}) {
    SCOPED_TRACE(disabledSubscriber);
    w().Destroy(obj);
    Frames(1);
    PelmarMasking& n = Make(Picture(40, 40), [](PelmarMasking& p) {
      p.IsRemove = true;
      p.Complete = 50;
      p.brushSize = 60;
    });
    if (disabledSubscriber) obj->AddComponent<MaskingHandler>().SetEnabled(false);
    // Ninety stamps pass three measuring points, so an untouched TotalPainted shows that none of
    // them measured.
    for (int i = 0; i < 90; ++i) n.DrawCircle(20, 20);
    EXPECT_FALSE(n.completed);
    EXPECT_EQ(n.TotalPainted, 0);
  }
}

TEST_F(CanvasCoverage, APictureWithHolesStartsAboveMinusHundred) {
  auto pic = Picture(10, 10);
  for (int i = 0; i < 25; ++i) pic->pixels[size_t(i) * 4 + 3] = 0;
  PelmarMasking& m = Make(
      pic,
      [](PelmarMasking& p) {
        p.paintColor = {0, 0, 0, 128};
      },
      true);
  m.SetBrushSize(1);
  for (int i = 0; i < 30; ++i) m.DrawCircle(9, 9);  // 128 is not transparent: nothing changes
  // Size 1 at (9, 9) touches pixels 99, 98 and 89, clear of the 25 holes at the front. The share
  // stays 25 / 100, and 200 * 0.25 - 100 gives -50.
  EXPECT_FLOAT_EQ(m.TotalPainted, -50);
}

TEST_F(CanvasCoverage, TheKeptCountEqualsAFullScanAfterAnyMixOfStrokes) {
  auto pic = Picture(64, 48);
  for (size_t i = 3; i < pic->pixels.size(); i += 28) pic->pixels[i] = 0;  // holes to restore
  auto brush = std::make_shared<Texture2D>(7, 5);
  for (size_t i = 3; i < brush->pixels.size(); i += 4) brush->pixels[i] = uint8_t(i * 37);
  PelmarMasking& m = Make(pic, [&](PelmarMasking& p) {
    p.drawMode = DrawMode::CustomBrush;
    p.customBrushes = {brush};
  });
  // The seed is fixed and mt19937 yields the same sequence on each platform, so a failing step
  // number can be replayed. The modulo below keeps that true, where a standard distribution may
  // differ between libraries.
  std::mt19937 rng(7);
  auto rnd = [&](int n) { return int(rng() % uint32_t(n)); };
  // 0 is the one value that counts as transparent and 1 is its nearest neighbour; 255 restores the
  // picture's alpha, holes included.
  const uint8_t alphas[] = {0, 1, 128, 255};
  for (int step = 0; step < 600; ++step) {
    m.paintColor = {3, 4, 5, alphas[rnd(4)]};
    m.brushAlphaStrength = rnd(3) == 0 ? 0.5f : 0.01f * float(1 + rnd(30));
    m.SetBrushSize(1 + rnd(20));
    // x runs from -13 to 76 and y from -11 to 58 on a 64 x 48 canvas, so stamps overhang each edge
    // and must count just the pixels inside.
    const int x = rnd(90) - 13, y = rnd(70) - 11;
    const Vec2 a{float(rnd(64)), float(rnd(48))}, b{float(rnd(64)), float(rnd(48))};
    switch (rnd(10)) {
      case 0:
        m.DrawCircle(x, y);
        break;
      case 1:
        m.DrawCustomBrush(x, y);
        break;
      case 2:
        m.DrawLine(a, b);
        break;
      case 3:
        m.DrawLineWithBrush(a, b);
        break;
      case 4:
        m.EraseWithImage(x, y);
        break;
      case 5:
        m.EraseWithImageLine(a, b);
        break;
      case 6:
        m.DrawPoint(x, y);
        break;
      case 7:
        m.DrawPoint(rnd(int(m.pixels.size())));
        break;  // any byte offset
      case 8:
        rnd(2) ? m.ClearImageWithAlphaZero() : m.ClearImage();
        break;
      default:
        m.UpdateTexture();
        break;
    }
    ASSERT_EQ(m.transparentPixels(), m.CountTransparentByScan()) << "step " << step;
  }
}

// The scan is the oracle, so it is checked against the plain definition: zero colour bytes never
// count, every alpha does, on canvases long enough to fill the vector counters many times over and
// with tails that no whole vector covers.
TEST_F(CanvasCoverage, TheFullScanCountsExactlyTheZeroAlphas) {
  struct Case {
    int w, h, everyNth;  // every n-th pixel transparent; 1: all of them
  } cases[] = {{1, 1, 1}, {33, 1, 2}, {200, 200, 1}, {200, 200, 3}, {1080, 41, 7}, {257, 129, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.w << "x" << c.h << " every " << c.everyNth);
    PelmarMasking& m = Make(Picture(c.w, c.h, 255));
    int64_t expected = 0;
    for (size_t px = 0; px < m.pixels.size() / 4; ++px) {
      m.pixels[px * 4] = m.pixels[px * 4 + 1] = m.pixels[px * 4 + 2] = 0;
      const bool clear = px % size_t(c.everyNth) == 0;
      m.pixels[px * 4 + 3] = clear ? 0 : uint8_t(1 + px % 255);
      expected += clear;
    }
    EXPECT_EQ(m.CountTransparentByScan(), expected);
    w().Destroy(obj);
    Frames(1);
  }
}

TEST_F(CanvasCoverage, AreaPaintedEventReportsEachMeasurement) {
  PelmarMasking& m = Make(Picture(10, 10), [](PelmarMasking& p) { p.brushSize = 1; });
  std::vector<int> filled;
  auto& owner = obj->AddComponent<MaskingHandler>();
  m.AreaPaintedEvent.Subscribe(&owner, [&](int full, int f, float pct, Vec3) {
    EXPECT_EQ(full, 100);
    EXPECT_FLOAT_EQ(pct, float(f));
    filled.push_back(f);
  });
  // Sixty stamps give two measurements. Each reports the 3 pixels of a size-1 stamp, since repeats
  // on the same spot add nothing, and 3 of 100 pixels makes the percentage equal to the count.
  for (int i = 0; i < 60; ++i) m.DrawCircle(5, 5);
  EXPECT_EQ(filled, (std::vector<int>{3, 3}));
}

TEST(ChangingBGTest, TenPressesBringTheFirstBackgroundBack) {
  RegisterGameTypes();
  HeadlessServices svc;
  World w(svc.services());
  GameObject& root = w.CreateObject("Room");
  // The room stays inactive until its list and particles are set, so creation finds them complete.
  root.SetActive(false);
  auto& bg = root.AddComponent<ChangingBG>();
  for (int i = 0; i < 10; ++i) {
    GameObject& o = w.CreateObject("BG" + std::to_string(i), &root);
    o.SetActive(false);
    bg.BGs.push_back(&o);
  }
  bg.ParticlesToPlay = &w.CreateObject("Sparkle").AddComponent<ParticleSystem>();
  root.SetActive(true);
  w.Step(1.0f / 60);
  EXPECT_TRUE(bg.BGs[0]->activeSelf());
  for (int press = 1; press <= 10; ++press) {
    bg.ChangeBG();
    int shown = -1, count = 0;
    for (int i = 0; i < 10; ++i)
      if (bg.BGs[size_t(i)]->activeSelf()) shown = i, ++count;
    EXPECT_EQ(count, 1);
    // Press 9 shows the last background, and press 10 wraps to index 0.
    EXPECT_EQ(shown, press % 10);
  }
  EXPECT_EQ(bg.ParticlesToPlay->playCount(), 10);
}

}  // namespace
}  // namespace sb::testing
