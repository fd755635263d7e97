/*
 * Steps a scrollbar-driven row of pages and a sideways slider through real input frames and checks
 * where they come to rest. The page tests build the row first, then press and release with
 * HoldOneFrame so that the carousel reads the bar, and finally let frames pass while it eases to a
 * page. The slider test keeps one touch down and moves it between frames.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "MachineTestWorld.h"
#include "levels/machine/LeftRightSwipe.h"
#include "levels/machine/TraySwipe.h"
#include "platform/ui/UI.h"

namespace sb::testing {
namespace {

class CarouselTest : public MachineTestWorld {
 protected:
  Scrollbar* bar = nullptr;
  GameObject* pages = nullptr;

  void Build(int n, float value) {
    GameObject& barObj = Obj("Scrollbar");
    bar = &barObj.AddComponent<Scrollbar>();
    bar->value = value;
    // Built inactive and switched on last, so the carousel starts with its scrollbar set and all
    // its pages in place.
    pages = &Obj("Pages", false);
    for (int i = 0; i < n; ++i) Obj("Page", true, pages);
    pages->AddComponent<TraySwipe>().scrollbar = &barObj;
    pages->SetActive(true);
  }
  // The press and the release each get a frame of their own; within a single frame the hold could
  // go unseen.
  void HoldOneFrame() {
    w().input.PointerDown({540, 200});
    game.Frames(1);
    w().input.PointerUp({540, 200});
    game.Frames(1);
  }
};

TEST_F(CarouselTest, SinglePageStaysStill) {
  Build(1, 0.3f);
  HoldOneFrame();
  game.Frames(30);
  const Vec3 s = pages->GetChild(0)->localScale();
  // Pages are spaced over n - 1 gaps. One page has no gap, and a division by zero there would show
  // up as NaN in the scale.
  EXPECT_FALSE(std::isnan(s.x));
  EXPECT_EQ(s, Vec3(1, 1, 1));
  EXPECT_FLOAT_EQ(bar->value, 0.3f);
  EXPECT_EQ(pages->GetComponent<TraySwipe>()->snapPositions().size(), 1u);
}

TEST_F(CarouselTest, LetGoSnapsToTheNearestPageAndEnlargesIt) {
  Build(3, 0.4f);
  HoldOneFrame();  // reads 0.4: the middle page (0.5) is nearest
  // The pages rest at 0, 0.5 and 1. From 0.4 the distances are 0.4, 0.1 and 0.6, so the middle one
  // wins, and only that one grows.
  game.Frames(120);
  EXPECT_NEAR(bar->value, 0.5f, 0.01f);
  EXPECT_GT(pages->GetChild(1)->localScale().x, 1.0f);
  EXPECT_EQ(pages->GetChild(0)->localScale(), Vec3(1, 1, 1));
  EXPECT_EQ(pages->GetChild(2)->localScale(), Vec3(1, 1, 1));
}

TEST_F(CarouselTest, SidewaysSlideFollowsTheFingerWithinItsBand) {
  GameObject& o = Obj("Slider", false);
  o.AddComponent<LeftRightSwipe>();
  o.SetActive(true);
  w().input.TouchDown(0, {500, 500});
  game.Frames(1);
  w().input.TouchMove(0, {600, 500});
  game.Frames(1);
  // 100 pixels to the right give 1 unit. At that rate x = 1000 would mean 5 units, but the band
  // ends at 2, and at -2 on the other side.
  EXPECT_NEAR(o.position().x, 1.0f, 1e-4);
  w().input.TouchMove(0, {1000, 500});
  game.Frames(1);
  EXPECT_FLOAT_EQ(o.position().x, 2.0f);
  w().input.TouchMove(0, {0, 500});
  game.Frames(1);
  EXPECT_FLOAT_EQ(o.position().x, -2.0f);
  w().input.TouchUp(0, {0, 500});
  game.Frames(1);
}

}  // namespace
}  // namespace sb::testing
