// A tray's pop-in: pieces grow in and become draggable one per frame, over a list that may lose
// pieces while it is walked; a frozen tray stays frozen.
#include <gtest/gtest.h>

#include <vector>

#include "MiniLevel.h"

namespace sb {
namespace {

using namespace test;

struct Tray5 {
  MiniLevel L;
  GameObject* tray = nullptr;
  std::vector<Handle<GameObject>> pieces;
  ButtonsPopTween* pop = nullptr;
  Tray5() {
    tray = &L.Tray("CookieTray", true);
    for (int i = 0; i < 5; ++i) pieces.emplace_back(&L.Piece(*tray, "Cookie", -4.0f + 2.0f * i));
    pop = tray->GetComponent<ButtonsPopTween>();
  }
  int DraggableCount() const {
    int n = 0;
    for (auto& p : pieces) n += p && MiniLevel::Draggable(*p);
    return n;
  }
};

TEST(ButtonsPopTween, PopsOnePiecePerFrameAndBecomesTheTrayOnStage) {
  Tray5 t;
  t.L.g.Frames(1);  // first activation: the walk starts with the first piece
  EXPECT_EQ(ButtonsPopTween::instance.Get(), t.pop);
  for (int frame = 1; frame <= 5; ++frame) {
    EXPECT_EQ(t.DraggableCount(), frame);
    EXPECT_TRUE(MiniLevel::Draggable(*t.pieces[size_t(frame - 1)]));
    t.L.g.Frames(1);
  }
  t.L.g.Seconds(0.3f);
  for (auto& p : t.pieces) EXPECT_NEAR(p->localScale().x, 1.0f, 1e-3f);
  EXPECT_EQ(t.pop->RunningSequences(), 0u);
}

// Pieces leave the list mid-walk (placed by a slot): the rest still all become draggable, each
// popped once (a half-size tween, then one full-size tween).
TEST(ButtonsPopTween, AListThatShrinksUnderTheWalkSkipsNoPieceAndPopsNoneTwice) {
  Tray5 t;
  t.L.g.Frames(2);  // pieces 0 and 1 are in
  for (size_t gone : {size_t(0), size_t(2)}) {
    t.pop->RemoveItem(t.pieces[gone].Get());
    t.L.w().Destroy(t.pieces[gone].Get());
  }
  t.L.g.Frames(5);
  EXPECT_EQ(t.pop->RunningSequences(), 0u);
  for (size_t i : {size_t(1), size_t(3), size_t(4)}) {
    ASSERT_TRUE(t.pieces[i]);
    EXPECT_TRUE(MiniLevel::Draggable(*t.pieces[i])) << i;
    EXPECT_EQ(t.L.w().tweens.TweensOf(*t.pieces[i]), 2) << i;
  }
}

TEST(ButtonsPopTween, AFrozenTrayIsNotMadeDraggableAgainByAWalkStillRunning) {
  Tray5 t;
  t.L.g.Frames(2);
  t.pop->DisbaleDragComponent();
  EXPECT_EQ(t.DraggableCount(), 0);
  t.L.g.Frames(5);
  EXPECT_EQ(t.DraggableCount(), 0);
}

TEST(ButtonsPopTween, AnEmptyTrayPopsNothingAndFreezesNothing) {
  MiniLevel L;
  auto* pop = L.Tray("Empty", true).GetComponent<ButtonsPopTween>();
  L.g.Frames(2);
  EXPECT_EQ(ButtonsPopTween::instance.Get(), pop);
  EXPECT_EQ(pop->RunningSequences(), 0u);
  pop->DisbaleDragComponent();
  EXPECT_TRUE(pop->items.empty());
}

TEST(ButtonsPopTween, TheLidPopsToSixTenths) {
  MiniLevel L;
  GameObject& lid = L.LidTray();
  lid.SetPosition(kOnStage);
  lid.GetComponent<ButtonsPopTween>()->SetEnabled(true);
  L.g.Frames(1);
  EXPECT_TRUE(MiniLevel::Draggable(lid));
  L.g.Seconds(0.45f);
  EXPECT_NEAR(lid.localScale().x, 0.6f, 1e-3f);
}

}  // namespace
}  // namespace sb
