#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/sdl/ClipSprite.h"
#include "platform/sdl/ShapeRaster.h"

namespace sb {
namespace {

constexpr int kSide = 200;  // box; the body fills 40..160, the margins hold the knobs

uint8_t AlphaAt(const std::vector<uint8_t>& px, int x, int y) {
  return px[(size_t(y) * kSide + size_t(x)) * 4 + 3];
}

// Points just outside the body's edge midpoints (top, right, bottom, left) and just inside them.
constexpr int kOutside[4][2] = {{100, 30}, {170, 100}, {100, 170}, {30, 100}};
constexpr int kInside[4][2] = {{100, 50}, {150, 100}, {100, 150}, {50, 100}};

TEST(JigsawShape, EachEdgeSignGivesATabABlankOrAFlatSide) {
  const std::vector<uint8_t> px = RasterShape("jigsaw:+-0+", kSide, kSide);
  const char edges[] = "+-0+";
  for (int e = 0; e < 4; ++e) {
    SCOPED_TRACE(std::string("edge ") + std::to_string(e) + " '" + edges[e] + "'");
    const bool tab = edges[e] == '+', blank = edges[e] == '-';
    EXPECT_EQ(AlphaAt(px, kOutside[e][0], kOutside[e][1]) > 128, tab);
    EXPECT_EQ(AlphaAt(px, kInside[e][0], kInside[e][1]) > 128, !blank);
  }
  EXPECT_EQ(AlphaAt(px, 100, 100), 255);  // the middle of the body
  EXPECT_EQ(AlphaAt(px, 5, 5), 0);        // the corner margin stays empty
}

// A tab and the blank it meets are one outline: laid edge to edge, the two pieces cover every
// pixel of their seam region once and leave no gap.
TEST(JigsawShape, ATabFillsItsNeighboursBlankExactly) {
  const std::vector<uint8_t> left = RasterShape("jigsaw:0+00", kSide, kSide);
  const std::vector<uint8_t> right = RasterShape("jigsaw:000-", kSide, kSide);
  const int step = 120;  // body width: the right piece's box starts 120 px further on
  int both = 0, gaps = 0;
  for (int y = 50; y < 150; ++y)
    for (int x = 130; x < 190; ++x) {  // around the seam at x = 160 of the left box
      int a = AlphaAt(left, x, y), b = AlphaAt(right, x - step, y);
      if (a > 200 && b > 200) ++both;
      if (a + b < 128) ++gaps;
    }
  EXPECT_LE(both, 40);  // only the anti-aliased rim overlaps
  EXPECT_EQ(gaps, 0);
}

TEST(JigsawShape, MalformedEdgeListsAreNotShapes) {
  for (const char* name : {"jigsaw:", "jigsaw:+-0", "jigsaw:+-0++", "jigsaw:x000", "jigsaw+000"}) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(IsShapeName(name));
  }
  EXPECT_TRUE(IsShapeName("jigsaw:0000"));
}

TEST(ClipSprite, MalformedSpecsAreRefusedWholeNeverHalfDrawn) {
  const struct {
    const char* label;
    const char* spec;
    bool ok;
  } cases[] = {
      {"mask only", "shape:jigsaw:0000", true},
      {"mask without prefix", "circle", true},
      {"layers", "shape:rect|shape:rect@0,0,1,1@#ff0000|🍎@0.2,0.2,0.5,0.5", true},
      {"mask not a shape", "🍎|shape:rect@0,0,1,1", false},
      {"three numbers", "shape:rect|shape:rect@0,0,1", false},
      {"not a number", "shape:rect|shape:rect@0,0,1,x", false},
      {"zero width", "shape:rect|shape:rect@0,0,0,1", false},
      {"bad colour", "shape:rect|shape:rect@0,0,1,1@#ff00", false},
      {"no sprite", "shape:rect|@0,0,1,1", false},
      {"empty layer", "shape:rect||shape:rect@0,0,1,1", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(ParseClipSpec(c.spec).has_value(), c.ok);
  }
}

TEST(ClipSprite, LayersShowOnlyInsideTheMaskAndTheRimIsDarker) {
  auto spec =
      ParseClipSpec("shape:jigsaw:0000|shape:rect@0,0,1,1@#ff8000|shape:rect@0.5,0,0.5,1@#0000ff");
  ASSERT_TRUE(spec);
  int calls = 0;
  std::vector<uint8_t> px =
      ComposeClip(*spec, kSide, kSide, [&](const std::string& s, int w, int h) {
        ++calls;
        return RasterShape(s.substr(6), w, h);
      });
  EXPECT_EQ(calls, 0);  // plain rectangles are filled without pixels of their own
  auto at = [&](int x, int y) { return &px[(size_t(y) * kSide + size_t(x)) * 4]; };
  // Left half orange, right half the later blue layer on top.
  EXPECT_EQ(at(70, 100)[0], 255);
  EXPECT_EQ(at(70, 100)[1], 128);
  EXPECT_EQ(at(130, 100)[2], 255);
  EXPECT_EQ(at(130, 100)[0], 0);
  // Outside the body nothing is left of the full-box layers.
  EXPECT_EQ(at(20, 100)[3], 0);
  // The outline: the body's edge pixel is darker than the inside.
  EXPECT_LT(at(41, 100)[0], 200);
  EXPECT_EQ(at(41, 100)[3], 255);
}

TEST(ClipSprite, ALayerThatCannotBeDrawnIsLeftOut) {
  auto spec = ParseClipSpec("shape:rect|🍎@0,0,1,1|shape:rect@0,0,0.5,1@#00ff00");
  ASSERT_TRUE(spec);
  std::vector<uint8_t> px = ComposeClip(*spec, 64, 64, [](const std::string& s, int w, int h) {
    if (s.rfind("shape:", 0) != 0) return std::vector<uint8_t>{};  // no emoji font
    return RasterShape(s.substr(6), w, h);
  });
  EXPECT_EQ(px[(32 * 64 + 10) * 4 + 1], 255);  // the green half is there
  EXPECT_EQ(px[(32 * 64 + 50) * 4 + 3], 0);    // where only the emoji was: nothing
}

}  // namespace
}  // namespace sb
