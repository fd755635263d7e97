/*
 * Puts pieces onto trigger targets in a headless world and checks how the matching panel and the
 * placing panel answer through counters, sounds, pictures, the HUD and the code popup. A test sets
 * `panel` first, because the helpers parent what they create to it, then wires the panel while it
 * is hidden and activates it. Drop makes the contact, and explicit steps of game time then let the
 * growing and shaking play out before the next check.
 */
#include <gtest/gtest.h>

#include <string>

#include "../machine/MachineTestWorld.h"
#include "core/SpokenLine.h"
#include "levels/machine/LevelSwipe.h"
#include "levels/questions/FruitPieceDetection.h"
#include "levels/questions/ItemDetection.h"
#include "levels/questions/MatchingPairs.h"
#include "levels/questions/PlacingItems.h"

namespace sb::testing {
namespace {

// Pieces are moved onto their targets directly; the drag that does it in the game is the
// lunch-box module's.
class MatchingPlacingTest : public MachineTestWorld {
 protected:
  GameObject* keypad = nullptr;
  GameObject* popup = nullptr;
  // The parent Target, Piece and Picture use; assign it before calling them, or their objects are
  // created without a parent.
  GameObject* panel = nullptr;

  void SetUp() override {
    MachineTestWorld::SetUp();
    // The level stays hidden until its keypad is set, so LevelSwipe is never active without one.
    GameObject& level = Obj("Level", false);
    auto& ls = level.AddComponent<LevelSwipe>();
    keypad = &Obj("Keypad", false, &level);
    ls.MachineKeypad = keypad;
    level.SetActive(true);
  }
  GameObject& Target(float x) {
    GameObject& t = Obj("Target", true, panel);
    t.SetPosition({x, 0, 0});
    t.AddComponent<BoxCollider2D>().isTrigger = true;
    return t;
  }
  // A piece starts at y 5 while the targets stand at y 0, so creating one is not yet a drop.
  GameObject& Piece(const std::string& tag, float x) {
    GameObject& p = Obj("Piece_" + tag, true, panel);
    p.tag = tag;
    p.SetPosition({x, 5, 0});
    p.AddComponent<BoxCollider2D>().isTrigger = true;
    p.AddComponent<Rigidbody2D>();
    return p;
  }
  GameObject& Picture() {
    GameObject& o = Obj("Picture", true, panel);
    // Starting from zero lets a test read growth straight from the x scale.
    o.SetLocalScale({0, 0, 0});
    return o;
  }
  // The two frames give the contact time to be noticed and handled before the caller checks
  // anything.
  void Drop(GameObject& piece, const GameObject& target) {
    piece.SetPosition(target.position());
    game.Frames(2);
  }
  // A target that has taken its piece switches its own collider off, which is how the tests tell
  // it is used up.
  static bool Live(const GameObject& t) { return t.GetComponent<BoxCollider2D>()->enabled(); }
};

TEST_F(MatchingPlacingTest, ThirdMatchBringsThePopupAndAFourthOnlyGrowsItsPicture) {
  panel = &Obj("Matching", false);
  auto& mp = panel->AddComponent<MatchingPairs>();
  popup = &Picture();
  mp.CodePopup = popup;
  mp.Hud = hud;
  panel->SetActive(true);
  EXPECT_EQ(MatchingPairs::instance.Get(), &mp);

  const char* tags[] = {"Apple", "Banana", "Cherry", "Grape"};
  GameObject* targets[4];
  GameObject* pictures[4];
  for (int i = 0; i < 4; ++i) {
    // The targets stand 2.5 apart, at x -4, -1.5, 1 and 3.5, so a drop is aimed at one of them.
    targets[i] = &Target(-4.0f + 2.5f * i);
    auto& d = targets[i]->AddComponent<FruitPieceDetection>();
    d.TagToCompare = tags[i];
    d.PieceToActivate = pictures[i] = &Picture();
    d.SuccessSound = &Sound("match");
  }

  // The wrong kind of piece over a target: nothing, not even a sound.
  GameObject& wrong = Piece("Banana", 0);
  Drop(wrong, *targets[0]);
  EXPECT_EQ(Played("match"), 0);
  EXPECT_TRUE(Live(*targets[0]));
  EXPECT_EQ(mp.PieceCounter, 0);
  // The wrong piece leaves the first target before the Apple arrives there, so the two contacts
  // stay apart.
  wrong.SetPosition({0, 8, 0});
  game.Frames(1);

  Drop(Piece("Apple", 0), *targets[0]);
  Drop(Piece("Banana", 0), *targets[1]);
  EXPECT_EQ(mp.PieceCounter, 2);
  EXPECT_EQ(Played("match"), 2);
  EXPECT_FALSE(Live(*targets[0]));
  EXPECT_TRUE(hud->activeSelf());
  // The picture takes about a second to reach 1.5. The matched piece is gone by then, not just
  // hidden, since the search covers hidden objects too.
  game.Seconds(1.05f);
  EXPECT_NEAR(ScaleOf(*pictures[0]), 1.5f, 1e-3);
  EXPECT_EQ(w().FindIncludingHidden("Piece_Apple"), nullptr);

  Drop(Piece("Cherry", 0), *targets[2]);
  EXPECT_FALSE(hud->activeSelf());
  // The HUD goes at once but the popup waits: still at zero after 1.45 s, it is full after another
  // 1.1 s, 2.55 s in total.
  game.Seconds(1.45f);
  EXPECT_EQ(ScaleOf(*popup), 0);
  game.Seconds(1.1f);
  EXPECT_NEAR(ScaleOf(*popup), 1, 1e-3);

  // The counter goes on past the three that complete the panel, and the HUD stays hidden.
  Drop(Piece("Grape", 0), *targets[3]);
  EXPECT_EQ(mp.PieceCounter, 4);
  EXPECT_FALSE(hud->activeSelf());
  game.Seconds(1.05f);
  EXPECT_NEAR(ScaleOf(*pictures[3]), 1.5f, 1e-3);
  EXPECT_TRUE(mp.completed());

  mp.Ok_Pressed();
  EXPECT_FALSE(panel->activeSelf());
  EXPECT_TRUE(hud->activeSelf());
  EXPECT_TRUE(keypad->activeSelf());
  EXPECT_EQ(Played("button"), 1);
}

TEST_F(MatchingPlacingTest, EveryWrongItemShakesAndTheFirstRightOneCompletes) {
  panel = &Obj("Placing", false);
  auto& pi = panel->AddComponent<PlacingItems>();
  popup = &Picture();
  pi.CodePopup = popup;
  pi.Hud = hud;
  GameObject& bg = Obj("BG", true, panel);
  panel->SetActive(true);
  GameObject& target = Target(0);
  auto& d = target.AddComponent<ItemDetection>();
  d.TagToCompare = "Sock";
  GameObject& picture = Picture();
  d.PieceToActivate = &picture;
  d.BGToShake = &bg;
  // Vibration must be on, because the wrong drops are counted below by their haptic pulses.
  Vibration(1);

  GameObject& shoe = Piece("Shoe", 0);
  for (int i = 0; i < 2; ++i) {
    Drop(shoe, target);
    // Checked right after the drop, while the background is still turned by the shake.
    EXPECT_NE(bg.localEulerAngles(), Vec3{});
    shoe.SetPosition({0, 8, 0});
    // Moving the shoe away and waiting lets the shake end, so the second drop is a new contact
    // with its own pulse: two drops, two pulses.
    game.Seconds(1.1f);
  }
  EXPECT_EQ(Pulses(), 2);
  EXPECT_TRUE(shoe.activeSelf());
  EXPECT_EQ(pi.PlacingCounter, 0);

  Drop(Piece("Sock", 0), target);
  EXPECT_EQ(pi.PlacingCounter, 1);
  EXPECT_FALSE(Live(target));
  EXPECT_FALSE(hud->activeSelf());
  // Long enough for both the picture and the popup that follows to finish growing.
  game.Seconds(2.6f);
  EXPECT_NEAR(ScaleOf(picture), 1.5f, 1e-3);
  EXPECT_NEAR(ScaleOf(*popup), 1, 1e-3);

  // Switched off, the target ignores everything, right or wrong.
  Drop(shoe, target);
  Drop(Piece("Sock", 0), target);
  EXPECT_EQ(Pulses(), 2);
  EXPECT_EQ(pi.PlacingCounter, 1);
}

// Gentle mode: a wrong item is answered with "try again", once for a burst of contacts (a dragged
// item brushing the place again and again) and again after a pause; without it, no word.
TEST_F(MatchingPlacingTest, GentleModeSaysTryAgainAfterAWrongItem) {
  for (int gentle : {0, 1}) {
    SCOPED_TRACE(gentle);
    game.svc.settings.SetInt("GentleMode", gentle);
    // Sound is on in both passes, so silence in the first comes from the mode alone.
    game.svc.settings.SetInt("Sound", 1);
    panel = &Obj("Placing", false);
    auto& pi = panel->AddComponent<PlacingItems>();
    GameObject& voice = Obj("TryAgain", true, panel);
    auto& line = voice.AddComponent<SpokenLine>();
    line.line = "Oops! Try again.";
    line.speakOnShow = false;
    line.Voice = &Sound("voice");
    pi.TryAgain = &line;
    panel->SetActive(true);
    GameObject& target = Target(0);
    target.AddComponent<ItemDetection>().TagToCompare = "Sock";
    // The recorder keeps its counts across both passes, so only the increase over this number is
    // judged.
    const int before = game.svc.recorder.Count("audio.speak", "Oops! Try again.");
    // Three contacts within twelve frames form the burst, which earns a single "try again".
    for (int i = 0; i < 3; ++i) {
      GameObject& wrong = Piece("Shoe", 0);
      Drop(wrong, target);
      wrong.SetPosition({0, 5, 0});
      game.Frames(2);
    }
    // After this pause the Hat is answered afresh, making two lines in gentle mode (2 * 1) and
    // none without it (2 * 0).
    game.Seconds(1.6f);
    Drop(Piece("Hat", 0), target);
    EXPECT_EQ(game.svc.recorder.Count("audio.speak", "Oops! Try again.") - before, 2 * gentle);
    // Without this the first pass's target would still stand at x 0 and meet the second pass's
    // pieces as well.
    w().Destroy(panel);
    game.Frames(1);
  }
}

}  // namespace
}  // namespace sb::testing
