// A piece fitted onto its outline: it snaps within half a unit on both axes, else jumps back.
#include <gtest/gtest.h>

#include "MiniLevel.h"
#include "levels/lunchbox/DragHandling.h"

namespace sb {
namespace {

using namespace test;

// Both objects share one parent, so their local positions compare directly. The outline sits at z
// 0.5 and the piece at z 0, which lets a test tell whether a snap takes over the depth as well.
struct Outline {
  MiniLevel L{false};
  GameObject* form = nullptr;
  GameObject* piece = nullptr;
  DragHandling* drag = nullptr;
  Outline() {
    form = &L.w().CreateObject("Outline", L.root);
    form->SetLocalPosition({2, 3, 0.5f});
    piece = &L.w().CreateObject("Piece", L.root);
    piece->SetLocalPosition({-2, -5, 0});
    piece->AddComponent<BoxCollider2D>().size = {1.5f, 1.5f};
    drag = &piece->AddComponent<DragHandling>();
    drag->correctForm = form;
    // The piece has to run before a test moves it, because it goes back to the place it held here.
    L.g.Frames(2);
  }
};

TEST(DragHandling, FollowsTheFingerAndSnapsOntoItsOutline) {
  Outline o;
  Press(o.L.g, {-1.8f, -5.1f, 0});
  EXPECT_TRUE(o.drag->isMoving());
  MoveTo(o.L.g, {2.1f, 2.9f, 0});
  // The finger took hold 0.2 right of and 0.1 below the centre, and that grip is kept: 2.1 - 0.2 =
  // 1.9 and 2.9 + 0.1 = 3.0.
  EXPECT_NEAR(o.piece->localPosition().x, 1.9f, 1e-3f);
  EXPECT_NEAR(o.piece->localPosition().y, 3.0f, 1e-3f);
  Release(o.L.g, {2.1f, 2.9f, 0});
  EXPECT_EQ(o.piece->localPosition(), o.form->localPosition());
  EXPECT_FALSE(o.drag->isMoving());
}

struct Offset {
  float dx, dy;
  bool snaps;
};

class DragHandlingRelease : public ::testing::TestWithParam<Offset> {};

TEST_P(DragHandlingRelease, SnapsWithinHalfAUnitOnBothAxes) {
  Outline o;
  const Vec3 f = o.form->localPosition();
  o.piece->SetLocalPosition({f.x + GetParam().dx, f.y + GetParam().dy, 0});
  // Calling the handler without a press tests the drop decision alone, with no finger or grip
  // offset to add rounding.
  o.drag->OnMouseUp();
  const Vec3 start{-2, -5, 0};
  EXPECT_EQ(o.piece->localPosition(), GetParam().snaps ? f : start);
}

// The limit itself still snaps: 2 + 0.5 and 3 + 0.5 are exact in floating point, so the edge case
// is not blurred. One axis at 0.51 is enough to refuse.
INSTANTIATE_TEST_SUITE_P(Offsets, DragHandlingRelease,
                         ::testing::Values(Offset{0.5f, 0.5f, true}, Offset{-0.5f, -0.5f, true},
                                           Offset{0.51f, 0, false}, Offset{0, -0.51f, false},
                                           Offset{0.51f, 0.51f, false}, Offset{0.2f, -0.3f, true}));

}  // namespace
}  // namespace sb
