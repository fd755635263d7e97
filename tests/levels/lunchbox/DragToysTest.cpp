// Toys of the drag-and-drop level, their drop targets and the level that counts them.
#include <gtest/gtest.h>

#include <string>

#include "MiniLevel.h"
#include "levels/lunchbox/DragDropLevelHandling.h"
#include "levels/lunchbox/DragToys.h"

namespace sb {
namespace {

using namespace test;

struct ToyLevel {
  MiniLevel L{false};
  DragDropLevelHandling* level = nullptr;
  GameObject* pad = nullptr;
  GameObject* toy = nullptr;
  GameObject* wheel = nullptr;
  GameObject* target = nullptr;
  GameObject* tick = nullptr;
  ToyLevel() {
    level = &L.root->AddComponent<DragDropLevelHandling>();
    level->TotalItemsToPlace = 2;
    tick = &L.w().CreateObject("Tick", L.root);
    tick->SetActive(false);
    level->TickButton = tick;
    pad = &L.w().CreateObject("Pad", L.root);
    pad->SetPosition({0, -6, 0});
    level->Pad = pad;
    target = &L.w().CreateObject("CarTarget", L.root);
    target->SetPosition({2, 3, 0});
    target->AddComponent<SpriteRenderer>().sortingOrder = 2;
    target->AddComponent<BoxCollider2D>().size = {1.4f, 1.4f};
    target->SetActive(false);
    toy = &L.w().CreateObject("Car", pad);
    toy->SetLocalPosition({-2, 0, 0});
    toy->AddComponent<SpriteRenderer>().sortingOrder = 5;
    toy->AddComponent<BoxCollider2D>().size = {1.6f, 1.6f};
    toy->AddComponent<DragToys>().myMainObj = target;
    wheel = &L.w().CreateObject("Wheel", toy);
    wheel->AddComponent<SpriteRenderer>().sortingOrder = 6;
    L.g.Frames(2);
  }
  int Order(GameObject* o) { return o->GetComponent<SpriteRenderer>()->sortingOrder; }
  bool ColliderOn() { return toy->GetComponent<BoxCollider2D>()->enabled(); }
};

TEST(DragToys, ShowsItsTargetWhileHeldAndSnapsOntoItAtTwentyUnitsPerSecond) {
  ToyLevel t;
  const Vec3 start = t.toy->position();
  Press(t.L.g, start);
  EXPECT_TRUE(t.target->activeSelf());
  EXPECT_EQ(t.Order(t.toy), 20);
  EXPECT_EQ(t.Order(t.wheel), 11);
  const Vec3 drop = t.target->position() + Vec3{1.2f, -1.2f, 0};
  MoveTo(t.L.g, drop);
  Release(t.L.g, drop);
  EXPECT_FALSE(t.target->activeSelf());
  EXPECT_EQ(t.level->ItemsPlaced, 1);
  EXPECT_EQ(t.L.g.svc.log.Count("placed"), 1);
  EXPECT_FALSE(t.ColliderOn());
  EXPECT_EQ(t.Order(t.toy), 2);
  // The release frame already moves it one step.
  const float total = Distance(drop, t.target->position());
  t.L.g.Frames(2);
  EXPECT_NEAR(Distance(t.toy->position(), t.target->position()), total - 20.0f * 3 / 60, 0.02f);
  t.L.g.Seconds(0.3f);
  EXPECT_NEAR(Distance(t.toy->position(), t.target->position()), 0, 1e-3f);
  EXPECT_EQ(t.toy->parent(), nullptr);  // no longer rides on the pad
  EXPECT_EQ(t.level->ItemsPlaced, 1);
}

// Let go elsewhere: it travels back with its collider off, so it cannot be caught on the way;
// once home it can be picked up again with its drawing order restored.
TEST(DragToys, ReleasedElsewhereItTravelsBackAndOnlyThenCanBeTakenAgain) {
  ToyLevel t;
  const Vec3 home = t.toy->position();
  const Vec3 drop{-2, 2, 0};
  DragWorld(t.L.g, home, drop);
  EXPECT_EQ(t.level->ItemsPlaced, 0);
  EXPECT_FALSE(t.ColliderOn());
  const float total = Distance(drop, home);  // 8 units: 0.4 s at 20 units per second
  t.L.g.Frames(3);
  const Vec3 onTheWay = t.toy->position();
  EXPECT_NEAR(Distance(onTheWay, home), total - 20.0f * 4 / 60, 0.02f);  // with the release frame
  Press(t.L.g, onTheWay);
  EXPECT_FALSE(t.target->activeSelf());  // the press did not reach the toy
  MoveTo(t.L.g, {3, 3, 0});
  Release(t.L.g, {3, 3, 0});
  EXPECT_FALSE(t.target->activeSelf());
  t.L.g.Seconds(0.4f);
  EXPECT_NEAR(Distance(t.toy->position(), home), 0, 1e-3f);
  EXPECT_TRUE(t.ColliderOn());
  EXPECT_EQ(t.Order(t.toy), 5);
  EXPECT_EQ(t.Order(t.wheel), 6);
  DragWorld(t.L.g, home, t.target->position());
  EXPECT_EQ(t.level->ItemsPlaced, 1);
}

struct Count {
  int placed;
  bool completes;
};

class DragDropCompletion : public ::testing::TestWithParam<Count> {};

TEST_P(DragDropCompletion, CompletesOnlyWhenThePlacedCountEqualsTheTotal) {
  ToyLevel t;
  t.level->ItemsPlaced = GetParam().placed;
  t.L.g.Frames(2);
  EXPECT_EQ(t.level->BoxFilled, GetParam().completes);
  EXPECT_EQ(t.tick->activeSelf(), GetParam().completes);
  t.L.g.Seconds(1.1f);
  EXPECT_NEAR(t.pad->position().x, GetParam().completes ? -15.0f : 0.0f, 1e-3f);
  EXPECT_EQ(t.L.w().tweens.TweensOf(*t.tick), GetParam().completes ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Counts, DragDropCompletion,
                         ::testing::Values(Count{1, false}, Count{2, true}, Count{3, false}));

TEST(DragDropCompletion, HappensOnce) {
  ToyLevel t;
  t.level->ItemsPlaced = 2;
  t.L.g.Frames(2);
  t.L.g.Seconds(1.5f);
  EXPECT_EQ(t.L.w().tweens.TweensOf(*t.tick), 1);  // one pulse loop, not one per frame
}

}  // namespace
}  // namespace sb
