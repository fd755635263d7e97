// The journey pictures' comparison: shrinking averages blocks, and the changed share counts
// only pixels that moved by more than the tolerance.
#include <gtest/gtest.h>

#include "platform/headless/ScreenCompare.h"

namespace sb {
namespace {

// A width x height RGBA picture of one colour with an optional square of another.
std::vector<uint8_t> Rgba(int width, int height, uint8_t grey, int sx = -1, int sy = -1,
                          int side = 0, uint8_t square = 0) {
  std::vector<uint8_t> p(size_t(width) * size_t(height) * 4, 255);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const bool in = x >= sx && x < sx + side && y >= sy && y < sy + side;
      for (int c = 0; c < 3; ++c)
        p[(size_t(y) * size_t(width) + size_t(x)) * 4 + size_t(c)] = in ? square : grey;
    }
  return p;
}

SmallPicture Small(const std::vector<uint8_t>& rgba, int width, int height, int factor) {
  return ShrinkRgba(rgba.data(), width, height, size_t(width) * 4, factor);
}

TEST(ScreenCompare, ShrinkingAveragesEachBlock) {
  // One 4x4 block half black, half white; the partial column at the right edge is left out.
  std::vector<uint8_t> p = Rgba(9, 4, 255, 0, 0, 2, 0);
  for (int y = 2; y < 4; ++y)
    for (int x = 0; x < 4; ++x)
      for (int c = 0; c < 3; ++c) p[(size_t(y) * 9 + size_t(x)) * 4 + size_t(c)] = x < 2 ? 0 : 255;
  SmallPicture s = Small(p, 9, 4, 4);
  ASSERT_EQ(s.width, 2);
  ASSERT_EQ(s.height, 1);
  EXPECT_EQ(s.rgb[0], 128);
  EXPECT_EQ(s.rgb[3], 255);
  EXPECT_EQ(Small(p, 9, 4, 0).width, 0) << "a factor below 1 shrinks to nothing";
}

TEST(ScreenCompare, OnlyPixelsBeyondTheToleranceCount) {
  const SmallPicture sky = Small(Rgba(400, 400, 200), 400, 400, 4);
  const struct {
    const char* label;
    std::vector<uint8_t> got;
    float share;
  } cases[] = {
      {"the same", Rgba(400, 400, 200), 0},
      {"a little lighter everywhere", Rgba(400, 400, 230), 0},
      {"a small cloud", Rgba(400, 400, 200, 100, 100, 40, 20), 0.01f},
      {"all dark", Rgba(400, 400, 20), 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    PictureDifference d = ComparePictures(Small(c.got, 400, 400, 4), sky, 40);
    ASSERT_TRUE(d.sameSize);
    EXPECT_NEAR(d.changedShare, c.share, 1e-4);
    ASSERT_EQ(d.map.rgb.size(), sky.rgb.size());
  }
  PictureDifference cloud = ComparePictures(Small(cases[2].got, 400, 400, 4), sky, 40);
  EXPECT_EQ(cloud.map.rgb[(size_t(30) * 100 + 30) * 3 + 1], 0) << "changed pixels show red";
}

TEST(ScreenCompare, PicturesOfAnotherSizeNeverMatch) {
  const SmallPicture a = Small(Rgba(400, 400, 200), 400, 400, 4);
  const SmallPicture b = Small(Rgba(400, 200, 200), 400, 200, 4);
  PictureDifference d = ComparePictures(a, b, 40);
  EXPECT_FALSE(d.sameSize);
  EXPECT_EQ(d.changedShare, 1);
  EXPECT_FALSE(ComparePictures(SmallPicture{}, SmallPicture{}, 40).sameSize);
}

}  // namespace
}  // namespace sb
