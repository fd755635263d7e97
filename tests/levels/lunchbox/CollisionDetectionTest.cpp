// The slot judge: which contacts fill a slot, what a filled slot shows, and how the trays hand
// over when a kind of food is complete.
#include <gtest/gtest.h>

#include <string>

#include "MiniLevel.h"
#include "levels/lunchbox/FoodRows.h"

namespace sb {
namespace {

using namespace test;

// Looks the tag up in the food table and returns a pointer into the handler itself, so writing
// through it changes the level. Null when no row has exactly this tag, which callers must check.
int* CounterOf(LevelHandler& h, const std::string& tag) {
  for (const FoodRow& r : kFoodRows)
    if (r.tag == tag) return &(h.*r.counter);
  return nullptr;
}

// One number for the whole table, so a test can notice a change to a counter it did not expect to
// move.
int AllCounters(const LevelHandler& h) {
  int sum = 0;
  for (const FoodRow& r : kFoodRows) sum += h.*r.counter;
  return sum;
}

Vec3 Scale(const GameObject& o) {
  return o.localScale();
}

// Steps `frames` frames and tells whether the scale grew again on the way down: the settle
// bounces instead of easing straight to its end.
bool SettlesWithABounce(HeadlessGame& g, const GameObject& o, int frames) {
  // Start this at or after the peak: growth on the way up would count as a rebound. The margin of
  // 1e-4 keeps rounding noise from passing as a bounce.
  bool rebound = false;
  float last = o.localScale().x;
  for (int i = 0; i < frames; ++i) {
    g.Frames(1);
    rebound = rebound || o.localScale().x > last + 1e-4f;
    last = o.localScale().x;
  }
  return rebound;
}

TEST(CollisionDetection, TakesAPieceTheMomentItTouchesItsSlotWhileStillHeld) {
  MiniLevel L;
  // Two to place, so that filling one slot leaves the level on the same task and the tray stays.
  L.level->DonutsToPlace = 2;
  GameObject& tray = L.Tray("DonutTray", true);
  // A handle rather than a reference, because placing destroys the piece and the test must be able
  // to ask whether it is still there.
  Handle<GameObject> piece = &L.Piece(tray, "Donut", -3);
  L.Piece(tray, "Donut", 3);
  GameObject& slot = L.Slot("Donut", {-1, 2, 0});
  L.Slot("Donut", {1, 2, 0});
  // Pieces become draggable one per frame, so the press must wait for the walk to reach this one.
  L.g.Frames(5);
  ASSERT_TRUE(MiniLevel::Draggable(*piece));

  // Press and move without a release: the touch alone must fill the slot.
  Press(L.g, piece->position());
  MoveTo(L.g, slot.position());
  L.g.Frames(1);  // still held
  EXPECT_FALSE(piece);
  auto* judge = slot.GetComponent<CollisionDetection>();
  EXPECT_TRUE(judge->placed());
  EXPECT_EQ(judge->PlacingHandler, 1);
  EXPECT_EQ(L.level->DonutsToPlace, 1);
  // The placed piece has left the tray's list as well, so the pop-in walk and the freeze no longer
  // reach it.
  EXPECT_EQ(tray.GetComponent<ButtonsPopTween>()->items.size(), 1u);
  EXPECT_EQ(slot.GetComponent<SpriteRenderer>()->color, Color::White());
  // With its collider off, the filled slot takes no more contacts.
  EXPECT_FALSE(slot.GetComponent<BoxCollider2D>()->enabled());
  EXPECT_EQ(L.g.svc.recorder.Count("audio.play", "place"), 1);
  // The slot swells to 1.3 in 0.3 s, then settles to 1.0 over the next 18 frames, also 0.3 s. The
  // bounce check therefore starts at the peak.
  L.g.Seconds(0.3f);
  EXPECT_NEAR(Scale(slot).x, 1.3f, 0.02f);
  EXPECT_TRUE(SettlesWithABounce(L.g, slot, 18));
  EXPECT_NEAR(Scale(slot).y, 1.0f, 1e-3f);
  // Letting go after the held piece is gone must do no harm.
  Release(L.g, slot.position());
  EXPECT_EQ(L.level->taskIndex, 0);  // one donut is still to place
}

TEST(CollisionDetection, PlaysNoPlacementSoundWhenSoundIsOff) {
  MiniLevel L;
  L.g.svc.settings.SetInt(keys::Sound, 2);  // only exactly 1 means on
  L.level->DonutsToPlace = 2;
  GameObject& tray = L.Tray("DonutTray", true);
  GameObject& piece = L.Piece(tray, "Donut", -3);
  GameObject& slot = L.Slot("Donut", {0, 2, 0});
  L.g.Frames(3);
  DragWorld(L.g, piece.position(), slot.position());
  // Proves that the piece was placed, so the silence below is not just a missed slot.
  EXPECT_TRUE(slot.GetComponent<CollisionDetection>()->placed());
  EXPECT_EQ(L.g.svc.recorder.Count("audio.play"), 0);
}

// Tags of a piece and of a slot that must not accept it.
struct Mismatch {
  const char* piece;
  const char* slot;
};

class RefusedKinds : public ::testing::TestWithParam<Mismatch> {};

// Tags match character for character: a near name is another kind, and the piece goes home.
TEST_P(RefusedKinds, LeaveTheSlotEmptyAndThePieceGoesHome) {
  MiniLevel L;
  // Gives both kinds one item to place, so a wrong match would have a counter to lower. Tags
  // without a row in the table have no counter and are skipped.
  for (const char* tag : {GetParam().piece, GetParam().slot})
    if (int* c = CounterOf(*L.level, tag)) *c = 1;
  const int before = AllCounters(*L.level);
  GameObject& tray = L.Tray("Tray", true);
  Handle<GameObject> piece = &L.Piece(tray, GetParam().piece, 0);
  GameObject& slot = L.Slot(GetParam().slot, {0, 2, 0});
  L.g.Frames(3);
  // Read after the pop-in frames and before the drag, as this is the place the piece must return
  // to.
  const Vec3 home = piece->position();
  Press(L.g, home);
  MoveTo(L.g, slot.position());
  // Holds the piece on the slot for several frames, so a late acceptance would also be caught.
  L.g.Frames(3);
  ASSERT_TRUE(piece);
  EXPECT_FALSE(slot.GetComponent<CollisionDetection>()->placed());
  EXPECT_EQ(AllCounters(*L.level), before);
  Release(L.g, slot.position());
  L.g.Seconds(1.5f);
  EXPECT_NEAR(Distance(piece->position(), home), 0, 0.01f);
}

// The pairs cover one tag inside another, a shared beginning, a difference in case only, one extra
// letter, and a piece without a food tag. A looser comparison would let at least one of them
// through.
INSTANTIATE_TEST_SUITE_P(Tags, RefusedKinds,
                         ::testing::Values(Mismatch{"Donut", "PinkDonut"},
                                           Mismatch{"Salad", "SaladLeaf"},
                                           Mismatch{"donut", "Donut"},
                                           Mismatch{"Pastry", "Pastery"},
                                           Mismatch{"Untagged", "Berry"}));

// Two donuts land on one slot in the same frame: the slot takes one, and once filled it ignores
// every later touch.
TEST(CollisionDetection, FillsASlotOnceAndIgnoresEverythingAfter) {
  MiniLevel L;
  L.level->DonutsToPlace = 3;
  GameObject& tray = L.Tray("DonutTray", true);
  Handle<GameObject> a = &L.Piece(tray, "Donut", -3);
  Handle<GameObject> b = &L.Piece(tray, "Donut", 0);
  L.Piece(tray, "Donut", 3);
  GameObject& slot = L.Slot("Donut", {0, 2, 0});
  L.g.Frames(5);
  // Placed directly rather than dragged, since a pointer could not bring both pieces to the slot
  // in one frame.
  a->SetPosition(slot.position());
  b->SetPosition(slot.position());
  L.g.Frames(1);
  // Exactly one of the two is left. Which one is not fixed, so the test goes on with whichever
  // survived.
  EXPECT_NE(static_cast<bool>(a), static_cast<bool>(b));
  EXPECT_EQ(L.level->DonutsToPlace, 2);

  GameObject* left = a ? a.Get() : b.Get();
  // Moves the survivor off the slot for two frames, so that the drag below makes a new contact
  // instead of continuing the old one.
  left->SetPosition({-3, -6, 0});
  L.g.Frames(2);
  DragWorld(L.g, left->position(), slot.position());
  L.g.Frames(2);
  EXPECT_TRUE(left->activeInHierarchy());
  EXPECT_EQ(L.level->DonutsToPlace, 2);
  // Still 1 after three touches by two pieces: the slot counted a single placement.
  EXPECT_EQ(slot.GetComponent<CollisionDetection>()->PlacingHandler, 1);
}

// A piece that touches two empty slots of its kind at once fills only one of them.
TEST(CollisionDetection, OnePieceBetweenTwoSlotsFillsOne) {
  MiniLevel L;
  L.level->DonutsToPlace = 3;
  GameObject& tray = L.Tray("DonutTray", true);
  GameObject& piece = L.Piece(tray, "Donut", 0);
  L.Piece(tray, "Donut", 3);
  // The slots are 1.1 apart, so a piece centred between them reaches 0.55 to either side and
  // touches both.
  auto* left = L.Slot("Donut", {-0.55f, 2, 0}).GetComponent<CollisionDetection>();
  auto* right = L.Slot("Donut", {0.55f, 2, 0}).GetComponent<CollisionDetection>();
  L.g.Frames(4);
  piece.SetPosition({0, 2, 0});
  L.g.Frames(2);
  // One slot is filled and the other is not, whichever is judged first. The counter agrees: 3
  // falls to 2, not to 1.
  EXPECT_NE(left->placed(), right->placed());
  EXPECT_EQ(L.level->DonutsToPlace, 2);
}

// Three donuts to place on a tray of four: the third freezes the spare one and sends the tray
// away; the next tray comes on stage and pops its pieces in one per frame.
TEST(CollisionDetection, TheLastPieceOfAKindHandsOverToTheNextTray) {
  MiniLevel L;
  L.level->DonutsToPlace = 3;
  L.level->StrawberriesToPlace = 2;
  GameObject& donuts = L.Tray("DonutTray", true);
  std::vector<Handle<GameObject>> d;
  for (float x : {-3.0f, -1.0f, 1.0f}) d.emplace_back(&L.Piece(donuts, "Donut", x));
  GameObject& spare = L.Piece(donuts, "Donut", 3);
  GameObject& berries = L.Tray("StrawberryTray", false);
  GameObject& s0 = L.Piece(berries, "Strawberry", -2);
  GameObject& s1 = L.Piece(berries, "Strawberry", 2);
  GameObject& lid = L.LidTray();
  GameObject& lidSlot = L.LidSlot({0, 2, 0});
  // Indexes 0 to 2 are the donut slots and 3 and 4 the strawberry slots; the drags below rely on
  // this order.
  std::vector<GameObject*> slots;
  for (float x : {-2.0f, 0.0f, 2.0f}) slots.push_back(&L.Slot("Donut", {x, 2, 0}));
  for (float x : {-1.0f, 1.0f}) slots.push_back(&L.Slot("Strawberry", {x, 4, 0}));
  L.g.Frames(6);

  for (int i = 0; i < 3; ++i) {
    DragWorld(L.g, d[size_t(i)]->position(), slots[size_t(i)]->position());
    ASSERT_FALSE(d[size_t(i)]);
    // After the first and second donut nothing may change: the spare stays draggable, and half a
    // second later the tray has not moved.
    if (i < 2) {
      EXPECT_TRUE(MiniLevel::Draggable(spare));
      L.g.Seconds(0.5f);
      EXPECT_EQ(donuts.position(), kOnStage);
    }
  }
  // Checked before any more time passes: the spare is frozen as the last donut lands, not when the
  // tray has gone.
  EXPECT_FALSE(MiniLevel::Draggable(spare));
  L.g.Seconds(1.5f);
  EXPECT_NEAR(Distance(donuts.position(), {-12, -6, 0}), 0, 1e-3f);
  EXPECT_EQ(L.level->taskIndex, 1);
  auto* pop = berries.GetComponent<ButtonsPopTween>();
  // Bounds the wait to 200 frames, so a handover that never happens fails the assertion below
  // instead of hanging the test.
  int guard = 0;
  while (!pop->enabled() && guard++ < 200) L.g.Frames(1);
  ASSERT_TRUE(pop->enabled());
  // The tray is already in place when its pop-in is switched on, so its pieces do not become
  // draggable on the way.
  EXPECT_NEAR(Distance(berries.position(), kOnStage), 0, 1e-3f);
  // Enabled but not yet walked: the first piece follows on the next frame and the second one frame
  // later.
  EXPECT_FALSE(MiniLevel::Draggable(s0));
  L.g.Frames(1);
  EXPECT_EQ(ButtonsPopTween::instance.Get(), pop);
  EXPECT_TRUE(MiniLevel::Draggable(s0));
  EXPECT_FALSE(MiniLevel::Draggable(s1));
  L.g.Frames(1);
  EXPECT_TRUE(MiniLevel::Draggable(s1));
  L.g.Seconds(0.3f);
  EXPECT_NEAR(s0.localScale().x, 1.0f, 1e-3f);

  // The last two pieces of the last kind, so after them the lid tray comes instead of another food
  // tray.
  DragWorld(L.g, s0.position(), slots[3]->position());
  DragWorld(L.g, s1.position(), slots[4]->position());
  EXPECT_FALSE(lidSlot.activeSelf());
  guard = 0;
  while (!lid.GetComponent<ButtonsPopTween>()->enabled() && guard++ < 300) L.g.Frames(1);
  // The flag is up when the lid's pop-in is switched on. One frame later the lid slot has appeared
  // and the flag is down again, so this check must come before the next step.
  EXPECT_TRUE(L.level->TiffinFilled);
  L.g.Frames(1);
  EXPECT_TRUE(lidSlot.activeSelf());
  EXPECT_FALSE(L.level->TiffinFilled);
  L.g.Seconds(0.6f);
  EXPECT_NEAR(lid.localScale().x, 0.6f, 1e-3f);
  EXPECT_TRUE(MiniLevel::Draggable(lid));
}

// Closing the lid touches no counter and no pop-in list, and works whatever the lid slot's
// PlacingHandler says.
TEST(CollisionDetection, TheLidClosesTheBoxAndShowsTheStickers) {
  MiniLevel L;
  L.StickerStage(4);
  // Matches the spare cupcake on the tray: a lid wrongly treated as food would lower this counter
  // or shorten the tray's list.
  L.level->CupCakesToPlace = 1;
  GameObject& tray = L.Tray("CupCakeTray", true);
  L.Piece(tray, "CupCake", 3);  // a spare piece left on the tray
  Handle<GameObject> lid = &L.LidTray();
  // Sets up by hand what the handover between trays would have done: lid on stage, slot showing,
  // pop-in and dragging switched on.
  lid->SetPosition(kOnStage);
  GameObject& lidSlot = L.LidSlot({0, 2, 0});
  // An arbitrary nonzero value, to show that the lid does not depend on it.
  lidSlot.GetComponent<CollisionDetection>()->PlacingHandler = 5;
  lidSlot.SetActive(true);
  lid->GetComponent<ButtonsPopTween>()->SetEnabled(true);
  lid->GetComponent<DragObjects>()->SetEnabled(true);
  L.g.Frames(3);
  auto* trayPop = tray.GetComponent<ButtonsPopTween>();

  Press(L.g, lid->position());
  MoveTo(L.g, lidSlot.position());
  L.g.Frames(1);  // the touch
  EXPECT_FALSE(lid);
  EXPECT_EQ(L.level->CupCakesToPlace, 1);
  EXPECT_EQ(trayPop->items.size(), 1u);
  EXPECT_EQ(lidSlot.GetComponent<SpriteRenderer>()->color, Color::White());
  EXPECT_FALSE(lidSlot.GetComponent<BoxCollider2D>()->enabled());
  EXPECT_TRUE(L.level->LidPlaced);
  EXPECT_TRUE(L.level->PlacingStickers);
  EXPECT_TRUE(L.stickers->activeSelf());
  // The stickers come first; the tick must not show merely because the box is closed.
  EXPECT_FALSE(L.tick->activeSelf());
  L.g.Seconds(0.3f);
  EXPECT_NEAR(lidSlot.localScale().x, 1.3f, 0.02f);
  EXPECT_TRUE(SettlesWithABounce(L.g, lidSlot, 18));
  EXPECT_NEAR(lidSlot.localScale().x, 1.0f, 1e-3f);
  Release(L.g, lidSlot.position());
}

TEST(CollisionDetection, TheFirstDonutHidesTheTutorialHand) {
  // Runs with the flag on and off, in a new level each time, so nothing carries over.
  for (bool first : {true, false}) {
    MiniLevel L;
    GameObject& hand = L.w().CreateObject("Hand", L.root);
    // Starts hidden, so if it is seen after the first frames, the level itself must have switched
    // it on.
    hand.SetActive(false);
    L.level->HandIndication = &hand;
    L.level->isFirstLevel = first;
    L.level->DonutsToPlace = 2;
    GameObject& tray = L.Tray("DonutTray", true);
    GameObject& piece = L.Piece(tray, "Donut", -3);
    L.Piece(tray, "Donut", 3);
    GameObject& slot = L.Slot("Donut", {0, 2, 0});
    L.g.Frames(3);
    EXPECT_EQ(hand.activeSelf(), first);
    DragWorld(L.g, piece.position(), slot.position());
    EXPECT_EQ(L.level->DonutsToPlace, 1);
    // Hidden in both runs: put away by the donut in the first level, never shown in the other.
    EXPECT_FALSE(hand.activeSelf());
  }
}

// Broken level data: the game keeps running, says what is wrong and where.
TEST(CollisionDetection, WithoutALevelHandlerThePieceIsRefusedWithAnError) {
  MiniLevel L(/*withHandler=*/false);
  GameObject& tray = L.Tray("DonutTray", true);
  Handle<GameObject> piece = &L.Piece(tray, "Donut", 0);
  GameObject& slot = L.Slot("Donut", {0, 2, 0});
  L.g.Frames(3);
  DragWorld(L.g, piece->position(), slot.position());
  ASSERT_TRUE(piece);
  EXPECT_FALSE(slot.GetComponent<CollisionDetection>()->placed());
  EXPECT_TRUE(L.g.svc.log.Contains("level \"Level3\" has no LevelHandler"));
  L.g.Seconds(1.5f);
  // This piece sits at offset 0 on its tray, so its home is the stage position itself.
  EXPECT_NEAR(Distance(piece->position(), kOnStage), 0, 0.01f);
}

TEST(CollisionDetection, ACounterThatCanNeverReachZeroIsReportedAtTheStart) {
  MiniLevel L;
  // Three to place with three slots but only two pieces, so the count would stop at 1.
  L.level->WafflesToPlace = 3;
  GameObject& tray = L.Tray("WaffleTray", true);
  L.Piece(tray, "Waffle", -2);
  L.Piece(tray, "Waffle", 2);
  for (float x : {-2.0f, 0.0f, 2.0f}) L.Slot("Waffle", {x, 2, 0});
  L.LidTray();
  // No piece is dragged: the mismatch must be reported from the level data alone.
  L.g.Frames(2);
  EXPECT_TRUE(L.g.svc.log.Contains(
      "level \"Level3\" counts 3 \"Waffle\" but has 2 piece(s) and 3 slot(s)"));
}

TEST(CollisionDetection, ALevelThatRunsOutOfTraysClosesWithoutTheLidTray) {
  MiniLevel L;
  L.StickerStage(4);
  L.level->DonutsToPlace = 1;
  // Two kinds to place with a single tray, which the log must report in the first frames.
  L.level->EggsToPlace = 1;  // no tray for the eggs, and no lid tray
  GameObject& tray = L.Tray("DonutTray", true);
  GameObject& piece = L.Piece(tray, "Donut", 0);
  GameObject& lidSlot = L.LidSlot({0, 2, 0});
  GameObject& slot = L.Slot("Donut", {0, 2, 0});
  L.g.Frames(3);
  EXPECT_TRUE(L.g.svc.log.Contains("level \"Level3\" has 1 tray(s) for 2 kind(s)"));
  DragWorld(L.g, piece.position(), slot.position());
  // Time for the donut tray to leave; only then does the level find that no tray follows.
  L.g.Seconds(1.6f);
  EXPECT_TRUE(L.g.svc.log.Contains("has no tray after the one that just left"));
  // The lid slot and the stickers appear without any lid being dragged, so the player can still
  // finish.
  EXPECT_TRUE(lidSlot.activeSelf());
  EXPECT_TRUE(L.stickers->activeSelf());
  // Using a sticker brings up the tick, which shows that the level can be completed from here.
  L.level->StickerHandling(0);
  EXPECT_TRUE(L.tick->activeSelf());
}

}  // namespace
}  // namespace sb
