/*
 * Plays short animations in a headless game and checks where a decoration is, and how it is
 * turned, scaled and coloured, at chosen moments. The fixture builds the decoration with its
 * controller. A test fills in the controller's fields first, then steps the game by frames or
 * seconds, because the animation starts from those fields. Time only advances through these steps,
 * so a probe falls on a known frame. Tests of buttons, titles and nested controllers add further
 * objects to the controller's list and watch those instead.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "effects/TilteTweening.h"
#include "effects/TweenController.h"
#include "game/GameTypes.h"
#include "platform/audio/Audio.h"
#include "platform/headless/HeadlessGame.h"
#include "platform/object/GameObject.h"
#include "platform/render/Sprite.h"
#include "platform/scene/World.h"

namespace sb {
namespace {

using M = TweenController::MotionType;

// One decoration at (2, 3) under the scene root, animated by a controller the test sets up
// before the first frame.
class TweenControllerTest : public ::testing::Test {
 protected:
  // Owns the world that obj and tc point into, so both pointers are good only while this game
  // lives.
  HeadlessGame game;
  GameObject* obj = nullptr;
  TweenController* tc = nullptr;

  // Also called by hand from the mode table test, so it must work repeatedly on one game: it adds
  // a new decoration and repoints obj and tc at it.
  void SetUp() override {
    RegisterGameTypes();
    obj = &game.w().CreateObject("Decoration");
    obj->SetLocalPosition({2, 3, 0});
    obj->AddComponent<SpriteRenderer>().sprite = "☁️";
    obj->AddComponent<AudioSource>();
    tc = &obj->AddComponent<TweenController>();
  }
  // Appends to the controller's list, so the order of calls is the order in which the controller
  // takes the objects. Call it before the first frame.
  GameObject& Button(int i) {
    GameObject& b = game.w().CreateObject("Button" + std::to_string(i));
    tc->AnimatableButtons.emplace_back(&b);
    return b;
  }
  // Compares the world position in x and y only; z is not checked. The trace adds the moment to a
  // failure message, since several calls in a test share these two checks.
  void ExpectAt(Vec3 want, const char* when, float tolerance = 1e-3f) {
    SCOPED_TRACE(when);
    EXPECT_NEAR(obj->position().x, want.x, tolerance);
    EXPECT_NEAR(obj->position().y, want.y, tolerance);
  }
};

TEST_F(TweenControllerTest, ModeZeroWithoutTargetStaysButSpins) {
  tc->isRotate = true;
  game.Seconds(2.0f);
  ExpectAt({2, 3, 0}, "after the move");
  EXPECT_NEAR(obj->localEulerAngles().z, 0, 1e-3);  // the spin waits 2 s
  // Now 4.5 s in, with 2.5 s of spin after the 2 s wait: 180 / 2.5 = 72 degrees a second, or 1.2 a
  // frame at 60 fps, so the tolerance of 2 forgives one frame.
  game.Seconds(2.5f);
  ExpectAt({2, 3, 0}, "while spinning");
  EXPECT_NEAR(obj->localEulerAngles().z, 180, 2);  // half a turn in 2.5 s
}

TEST_F(TweenControllerTest, ModeZeroMovesToItsTargetAsALocalPosition) {
  tc->_targetLocation = {-1, 5, 0};
  tc->_moveDuration = 0.5f;
  game.Seconds(0.25f);
  // Half of the 0.5 s move has passed, so y should be near 4, the middle of 3 and 5. The bounds
  // leave room for frame rounding but rule out a jump straight to the target.
  EXPECT_GT(obj->position().y, 3.5f);
  EXPECT_LT(obj->position().y, 4.5f);
  // Ends at 0.55 s, three frames past the end of the move, so the exact target can be expected.
  game.Seconds(0.3f);
  ExpectAt({-1, 5, 0}, "at the end");
}

TEST_F(TweenControllerTest, PulseBreathesBetweenStartAndTenPercentMoreInFourSeconds) {
  obj->SetLocalScale({2, 2, 2});
  tc->isScale = true;
  tc->scalemultiplier = 1.1f;
  // Both start outside the possible range, so the first sample replaces them.
  float lo = 10, hi = 0;
  // 480 frames are 8 s, two full pulses of 4 s: 2.0 up to 2.0 * 1.1 = 2.2 and back.
  for (int f = 0; f < 8 * 60; ++f) {
    game.Frames(1);
    lo = std::min(lo, obj->localScale().x);
    hi = std::max(hi, obj->localScale().x);
    // f + 1 is the number of frames stepped so far, so 120 means 2 s.
    if (f + 1 == 120) {
      EXPECT_NEAR(obj->localScale().x, 2.2f, 1e-3) << "peak at 2 s";
    }
    if (f + 1 == 240) {
      EXPECT_NEAR(obj->localScale().x, 2.0f, 1e-3) << "back at 4 s";
    }
    if (f + 1 == 360) {
      EXPECT_NEAR(obj->localScale().x, 2.2f, 1e-3) << "peak again at 6 s";
    }
  }
  // The extremes come from all 480 frames, so an overshoot between the three timed checks would
  // show here.
  EXPECT_NEAR(lo, 2.0f, 1e-3);
  EXPECT_NEAR(hi, 2.2f, 1e-3);
}

TEST_F(TweenControllerTest, PopInThenSpinAndPulseRunTogether) {
  tc->isRotatewithoutDelay = true;
  tc->isScale = true;
  tc->scalemultiplier = 1.1f;
  game.Seconds(1.2f);
  EXPECT_GT(obj->localEulerAngles().z, 1);  // already turning after the pop-in
  // A loose bound, because the pulse may already be changing the scale.
  EXPECT_GT(obj->localScale().x, 0.5f);
  EXPECT_EQ(game.w().tweens.TweensOf(*obj), 2);  // spin and pulse (the 1 s move is over)
}

// Modes 1 to 4: where the decoration is (and what it looks like) at each step.
TEST_F(TweenControllerTest, MovesAndChangesEndWhereAndWhenTheModeSays) {
  // What to expect at one moment: seconds since the row's first frame (not since the previous
  // probe), position, x scale, and whether the colour has fully become red.
  struct Probe {
    float at;
    Vec3 pos;
    float scale;
    bool red;
  };
  // The move from x = 2 to 6 takes 1 s, so 0.5 s finds it at 4. Later steps add to that: in the
  // last row the scale is done by 1.55 s and the colour by 2.6 s.
  const struct {
    const char* label;
    M mode;
    std::vector<Probe> probes;
  } cases[] = {
      // The wait starts with the move, so the way back begins as the target is reached.
      {"two ways, the way back after the move's duration",
       M::MovementTwoWay,
       {{0.5f, {4, 3, 0}, 1, false}, {1.0f, {6, 3, 0}, 1, false}, {2.0f, {2, 3, 0}, 1, false}}},
      {"there and back in one sequence",
       M::MovementTwoWayWithSequence,
       {{1.0f, {6, 3, 0}, 1, false}, {2.0f, {2, 3, 0}, 1, false}}},
      {"move, then colour",
       M::MovementOneWayColorChange,
       {{1.0f, {6, 3, 0}, 1, false}, {2.1f, {6, 3, 0}, 1, true}}},
      {"move, scale, then colour",
       M::MovementOneWayColorChangeAndScale,
       {{1.0f, {6, 3, 0}, 1, false}, {1.55f, {6, 3, 0}, 3, false}, {2.6f, {6, 3, 0}, 3, true}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    // The earlier decoration stays in the same world; only obj and tc change, so the checks below
    // see just the new one.
    SetUp();  // a fresh decoration for every row
    tc->_motionType = c.mode;
    tc->_targetLocation = {6, 3, 0};
    tc->_targetColor = {1, 0, 0, 1};
    // Probed to within a frame of movement (4 units/s, 4 scale units/s at 60 fps).
    int frames = 0;
    for (const Probe& p : c.probes) {
      // Adding 0.5 rounds to the nearest frame. Without it, a product such as 2.1 * 60 that lands
      // just under 126 would be cut to 125.
      const int until = static_cast<int>(p.at * 60 + 0.5f);
      // Steps only the difference, as probe times count from the start of the row: probes at 1.0
      // and 2.1 s step 60 and then 66 frames.
      game.Frames(until - frames);
      frames = until;
      SCOPED_TRACE(p.at);
      ExpectAt(p.pos, "probe", 0.15f);
      EXPECT_NEAR(obj->localScale().x, p.scale, 0.15f);
      const Color mc = obj->GetComponent<SpriteRenderer>()->materialColor;
      // Green and blue must be gone too, as white also has full red. A colour still on its way
      // counts as not red.
      const bool red = mc.r > 0.99f && mc.g < 0.01f && mc.b < 0.01f;
      EXPECT_EQ(red, p.red);
    }
  }
}

TEST_F(TweenControllerTest, ButtonsPopInStaggeredAfterTheDelay) {
  tc->_motionType = M::OnlyButtonsAnimation;
  tc->_PopupDelay = 0.5f;
  tc->scalemultiplier = 1;
  tc->PopUpSFX = "pop";
  GameObject& a = Button(0);
  Button(1);
  GameObject& c = Button(2);
  game.Frames(1);
  EXPECT_EQ(a.localScale().x, 0);
  // Stops 0.75 s after the first frame: the first button has been growing for 0.25 s, while the
  // third starts at 0.5 + 0.3 = 0.8 s.
  game.Seconds(0.5f + 0.15f * 2 - 0.05f);
  EXPECT_GT(a.localScale().x, 0);
  EXPECT_EQ(c.localScale().x, 0);  // the third starts 0.3 s after the first
  // n buttons are all in after delay + 0.15 (n - 1) + 1 = 1.8 s.
  game.Seconds(1.8f - (0.5f + 0.3f - 0.05f) - 0.1f);
  // About 1.7 s in, 0.1 s before the last button is done. The next step crosses that end by 0.02
  // s.
  EXPECT_LT(c.localScale().x, 1 - 1e-3);
  game.Seconds(0.12f);
  EXPECT_NEAR(c.localScale().x, 1, 1e-4);
  // One sound for each of the three buttons.
  EXPECT_EQ(game.svc.recorder.Count("audio.oneshot", "pop"), 3);
}

TEST_F(TweenControllerTest, ButtonsLeftAtMultiplierZeroStayInvisible) {
  tc->_motionType = M::OnlyButtonsAnimation;
  // The multiplier is the size the buttons grow to, so leaving it at zero makes them grow to
  // nothing, however long the game runs.
  GameObject& a = Button(0);
  game.Seconds(3);
  EXPECT_EQ(a.localScale().x, 0);
}

TEST_F(TweenControllerTest, TitlesAreSwitchedOnOneAfterAnother) {
  tc->_motionType = M::GetTitleChilds;
  tc->_PopupDelay = 0.2f;
  std::vector<GameObject*> titles;
  for (int i = 0; i < 2; ++i) {
    GameObject& t = Button(i);
    // Starts far to the left, so a title that moves too early is easy to tell from one held back.
    t.SetLocalPosition({-20, float(i), 0});
    auto& tt = t.AddComponent<TilteTweening>();
    tt._targetLocation = {5, float(i), 0};
    tt._moveDuration = 0.5f;
    titles.push_back(&t);
  }
  game.Seconds(0.1f);
  EXPECT_FALSE(titles[1]->GetComponent<TilteTweening>()->enabled());
  EXPECT_NEAR(titles[0]->position().x, -20, 1e-3);  // held back by the delay
  // At 1.1 s both 0.5 s moves must be over, including that of the second title, which starts later
  // than the first.
  game.Seconds(1.0f);
  for (GameObject* t : titles) EXPECT_NEAR(t->position().x, 5, 1e-3);
}

TEST_F(TweenControllerTest, AnUnknownModeDoesNothing) {
  tc->_motionType = static_cast<M>(9);
  // Spin and pulse are asked for as well, to show that these flags start nothing without a known
  // mode.
  tc->isRotate = tc->isScale = true;
  tc->_targetLocation = {6, 6, 0};
  game.Seconds(3);
  ExpectAt({2, 3, 0}, "after 3 s");
  EXPECT_EQ(game.w().tweens.TweensOf(*obj), 0);
  EXPECT_EQ(tc->RunningSequences(), 0u);
}

TEST_F(TweenControllerTest, SwitchingControllersOnStartsTheirOwnModes) {
  GameObject& other = Button(0);
  other.SetLocalPosition({0, 0, 0});
  auto& inner = other.AddComponent<TweenController>();
  // Must come before the first frame, or the inner controller would start its move along with the
  // outer one.
  inner.SetEnabled(false);
  inner._targetLocation = {0, 4, 0};
  inner._moveDuration = 0.5f;
  tc->_PopupDelay = 0.3f;
  tc->PopUpSFX = "pop";
  // Lets the outer controller start in its own mode before the coroutine is run by hand.
  game.Frames(1);
  tc->StartCoroutine(tc->Turning_On_Tween_Controller());
  // Still inside the 0.3 s delay, so the inner controller must be off.
  game.Seconds(0.2f);
  EXPECT_FALSE(inner.enabled());
  // 1.2 s after the coroutine began, well past the 0.3 s delay plus the inner 0.5 s move.
  game.Seconds(1);
  EXPECT_NEAR(other.position().y, 4, 1e-3);
  EXPECT_EQ(game.svc.recorder.Count("audio.oneshot", "pop"), 1);
}

}  // namespace
}  // namespace sb
