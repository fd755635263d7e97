/*
 * Checks the easing curves on their own, then tweens in a world stepped at 1/60 s a frame, so that
 * a frame count reads as a time: 30 frames are half a second. A tween test makes objects with Obj,
 * starts tweens on them, steps with Frames and reads the values back from the objects and
 * components. The world's tween list is shared by the tweens of one test, and its activeCount
 * shows when finished ones have left it. Tests that check a midpoint use linear easing, so that
 * the expected value is a plain proportion.
 */
#include <cmath>

#include "../EngineFixture.h"
#include "platform/anim/Ease.h"
#include "platform/anim/Tween.h"
#include "platform/render/Sprite.h"
#include "platform/ui/UI.h"

namespace sb::test {
namespace {

TEST(Ease, CurvesStartAtZeroEndAtOneAndKeepTheirShape) {
  // The bound is the enumerator InOutFlash, so the curves must be numbered from 0 without gaps,
  // and one added after InOutFlash would not be visited.
  for (int i = 0; i <= static_cast<int>(Ease::InOutFlash); ++i) {
    Ease e = static_cast<Ease>(i);
    EXPECT_NEAR(Evaluate(e, 0), 0, 1e-5) << EaseName(e);
    EXPECT_NEAR(Evaluate(e, 1), 1, 1e-5) << EaseName(e);
    // EaseFromName gives an optional, and an empty one never equals a curve, so a name that is not
    // found fails here too.
    EXPECT_EQ(EaseFromName(EaseName(e)), e);
  }
  // Values worked out from the curve formulas: OutExpo at 0.5 is 1 - 2^-5 = 0.96875, InOutSine at
  // 0.25 is (1 - cos 45°) / 2 = 0.1464466, and OutQuad at 0.5 is 1 - 0.5 * 0.5 = 0.75.
  struct Point {
    Ease e;
    float t, v;
  } points[] = {
      {Ease::Linear, 0.3f, 0.3f},
      {Ease::InOutSine, 0.5f, 0.5f},
      {Ease::InOutSine, 0.25f, 0.1464466f},
      {Ease::OutExpo, 0.5f, 0.96875f},
      {Ease::OutBounce, 1.0f / 2.75f, 1.0f},  // first landing
      {Ease::OutBounce, 0.5f, 0.765625f},
      {Ease::OutQuad, 0.5f, 0.75f},
      {Ease::InOutBack, 0.5f, 0.5f},
  };
  for (auto& p : points)
    EXPECT_NEAR(Evaluate(p.e, p.t), p.v, 1e-4) << EaseName(p.e) << " at " << p.t;
  // Overshoots: back dips below 0 early and above 1 late; elastic swings past 1.
  EXPECT_LT(Evaluate(Ease::InOutBack, 0.1f), 0);
  EXPECT_GT(Evaluate(Ease::InOutBack, 0.9f), 1);
  EXPECT_GT(Evaluate(Ease::OutElastic, 0.1f), 1);
  // The end points are left out of the samples, since they are pinned to 0 and 1 above.
  float lo = 1, hi = 0;
  for (int i = 1; i < 100; ++i) {
    float v = Evaluate(Ease::OutElastic, i / 100.0f);
    lo = std::min(lo, v);
    hi = std::max(hi, v);
  }
  EXPECT_LT(lo, 1.0f);
  EXPECT_GT(hi, 1.3f);
  EXPECT_FALSE(EaseFromName("Wobbly").has_value());
}

class Tweens : public EngineTest {
 protected:
  GameObject& Obj(const char* n = "o") { return w().CreateObject(n); }
};

TEST_F(Tweens, MoveStartsFromWhereTheObjectIsWhenItStarts) {
  GameObject& o = Obj();
  o.SetPosition({1, 0, 0});
  // The start value is read when the delay ends, not here. The delay takes 30 frames, in which the
  // object is put at 2, so halfway through the move it is at 2 + (3 - 2) / 2 = 2.5 and not at 2.
  auto& t = DOMove(o, {3, 0, 0}, 1).SetEase(Ease::Linear).SetDelay(0.5f);
  Frames(15);
  o.SetPosition({2, 0, 0});  // moved during the delay
  Frames(15);                // delay over
  EXPECT_NEAR(o.position().x, 2, 1e-3);
  Frames(30);
  EXPECT_NEAR(o.position().x, 2.5f, 1e-3);
  bool done = false;
  struct Owner : Component {};
  auto& owner = o.AddComponent<Owner>();
  // Attached while the tween is already halfway, and still called at its end.
  t.OnComplete(&owner, [&] { done = true; });
  Frames(30);
  EXPECT_NEAR(o.position().x, 3, 1e-5);
  EXPECT_TRUE(done);
  EXPECT_EQ(w().tweens.activeCount(), 0u);
}

TEST_F(Tweens, LaterStartedTweenWritesLastAndBothRun) {
  GameObject& o = Obj();
  DOLocalMove(o, {10, 0, 0}, 1).SetEase(Ease::Linear);
  DOLocalMove(o, {-10, 0, 0}, 1).SetEase(Ease::Linear);
  // Each tween takes its start when it first runs. The first has moved x to 10/60 by then, so the
  // second runs from 0.167 to -10 and is at about -4.92 after half its time.
  Frames(30);
  // The second started in the same step, after the first had written its first frame.
  EXPECT_NEAR(o.localPosition().x, Lerp(10.0f / 60.0f, -10.0f, 0.5f), 1e-3);
  EXPECT_EQ(w().tweens.activeCount(), 2u);
}

TEST_F(Tweens, DestroyedTargetEndsTheTweenSilently) {
  GameObject& o = Obj();
  struct Owner : Component {};
  // The callback's owner sits on another object and outlives the target, so only the target's end
  // can account for the missing call.
  auto& keeper = Obj("keeper").AddComponent<Owner>();
  bool called = false;
  DOScale(o, 3, 1).OnComplete(&keeper, [&] { called = true; });
  Frames(10);
  w().Destroy(&o);
  Frames(100);
  EXPECT_FALSE(called);
  EXPECT_EQ(w().tweens.activeCount(), 0u);
}

TEST_F(Tweens, CompletionCallbackIsSkippedWhenItsOwnerIsGone) {
  GameObject& o = Obj();
  struct Owner : Component {};
  GameObject& ownerObj = Obj("owner");
  auto& owner = ownerObj.AddComponent<Owner>();
  bool called = false;
  DOMoveX(o, 5, 0.5f).OnComplete(&owner, [&] { called = true; });
  // The owner goes before the first step, while the target stays. The callback depends on the
  // owner, the movement on the target alone.
  w().Destroy(&ownerObj);
  Frames(60);
  EXPECT_FALSE(called);
  EXPECT_NEAR(o.position().x, 5, 1e-5) << "the tween itself still ran";
}

TEST_F(Tweens, LoopsRestartYoyoAndForever) {
  GameObject& a = Obj("a");
  GameObject& b = Obj("b");
  GameObject& c = Obj("c");
  DOMoveX(a, 1, 0.5f).SetEase(Ease::Linear).SetLoops(2, LoopType::Restart);
  DOMoveX(b, 1, 0.5f).SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo);
  auto& forever = DOScale(c, 2, 0.5f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
  Frames(45);  // 1.5 loops
  // At 0.75 s the restarting tween is halfway up its second pass and the yoyo halfway down, so
  // both read 0.5. Only the check at the full second tells them apart.
  EXPECT_NEAR(a.position().x, 0.5f, 1e-3);
  EXPECT_NEAR(b.position().x, 0.5f, 1e-3);
  Frames(15);
  EXPECT_NEAR(a.position().x, 1, 1e-5);
  EXPECT_NEAR(b.position().x, 0, 1e-5) << "yoyo twice ends back at the start";
  // 660 frames in all are 11 s, or 22 passes of half a second, which brings the yoyo back to scale
  // 1.
  Frames(600);
  EXPECT_TRUE(forever.IsActive());
  EXPECT_NEAR(c.localScale().x, 1, 1e-3);  // an even number of half-cycles
}

TEST_F(Tweens, SpeedBasedTweenTakesDistanceOverSpeed) {
  GameObject& o = Obj();
  o.SetPosition({0, 0, 0});
  DOMove(o, {10, 0, 0}, 20).SetSpeedBased().SetEase(Ease::Linear);  // 20 units/s: 0.5 s
  Frames(15);
  EXPECT_NEAR(o.position().x, 5, 1e-3);
  Frames(15);
  EXPECT_NEAR(o.position().x, 10, 1e-5);
  EXPECT_EQ(w().tweens.activeCount(), 0u);
}

TEST_F(Tweens, RotationTakesTheShortWayUnlessToldToSpin) {
  GameObject& a = Obj("a");
  GameObject& b = Obj("b");
  // From 350 to 10 the short way is 20 degrees forward through 360, which passes 0 at half time;
  // the long way would pass 180.
  a.SetLocalEulerAngles({0, 0, 350});
  DOLocalRotate(a, {0, 0, 10}, 1).SetEase(Ease::Linear);
  // 0 and 360 are the same orientation, so the short way would not turn at all. The raw angle is
  // expected to read 360 at the end, not wrapped to 0.
  DOLocalRotate(b, {0, 0, 360}, 1, RotateMode::FastBeyond360).SetEase(Ease::Linear);
  Frames(30);
  EXPECT_NEAR(Repeat360(a.localEulerAngles().z), 0, 1e-2);
  EXPECT_NEAR(b.localEulerAngles().z, 180, 1e-2);
  Frames(30);
  EXPECT_NEAR(Repeat360(a.localEulerAngles().z), 10, 1e-2);
  EXPECT_NEAR(b.localEulerAngles().z, 360, 1e-2);
}

TEST_F(Tweens, SequenceAppendsJoinsIntervalsAndCallbacks) {
  GameObject& o = Obj();
  GameObject& p = Obj("p");
  struct Owner : Component {};
  auto& owner = o.AddComponent<Owner>();
  std::vector<uint64_t> calls;
  auto& s = NewSequence(o);
  // The timeline: both moves run from 0 to 0.5 s, the pause lasts until 1 s, the callback falls at
  // 1 s (frame 60), and the way back runs until 1.5 s.
  s.Append(DOLocalMoveX(o, 1, 0.5f).SetEase(Ease::Linear))
      .Join(DOLocalMoveY(p, 2, 0.5f).SetEase(Ease::Linear))
      .AppendInterval(0.5f)
      .AppendCallback(&owner, [&] { calls.push_back(w().time.frameCount()); })
      .Append(DOLocalMoveX(o, 0, 0.5f).SetEase(Ease::Linear));
  EXPECT_EQ(w().tweens.activeCount(), 1u) << "the sequence owns its parts";
  Frames(30);
  EXPECT_NEAR(o.localPosition().x, 1, 1e-3);
  EXPECT_NEAR(p.localPosition().y, 2, 1e-3);
  Frames(30);
  EXPECT_EQ(calls, (std::vector<uint64_t>{60}));
  EXPECT_NEAR(o.localPosition().x, 1, 1e-3) << "the second move starts from the first's end";
  Frames(15);
  EXPECT_NEAR(o.localPosition().x, 0.5f, 1e-3);
  Frames(15);
  EXPECT_NEAR(o.localPosition().x, 0, 1e-5);
  EXPECT_EQ(calls.size(), 1u);
}

TEST_F(Tweens, PunchAndShakeReturnToTheStart) {
  GameObject& a = Obj("a");
  GameObject& b = Obj("b");
  b.SetLocalEulerAngles({0, 0, 15});
  DOPunchScale(a, {0.5f, 0.5f, 0.5f}, 0.5f, 5, 1);
  DOShakeRotation(b, 0.5f, {0, 0, 30}, 10, 90, true);
  float peak = 1, maxDev = 0;
  // The effects last 30 frames. Stopping at 29 samples them only while they run, and the two
  // frames after the loop carry them past their end.
  for (int i = 0; i < 29; ++i) {
    Frames(1);
    peak = std::max(peak, a.localScale().x);
    maxDev = std::max(maxDev, std::fabs(b.localEulerAngles().z - 15));
  }
  EXPECT_GT(peak, 1.2f);
  EXPECT_GT(maxDev, 3.0f);
  EXPECT_LE(maxDev, 30.01f);
  Frames(2);
  EXPECT_EQ(a.localScale(), (Vec3{1, 1, 1}));
  EXPECT_NEAR(b.localEulerAngles().z, 15, 1e-4);
}

TEST_F(Tweens, FadesColoursAnchorsAndKill) {
  GameObject& o = Obj();
  auto& g = o.AddComponent<CanvasGroup>();
  auto& img = o.AddComponent<Image>();
  auto& rt = o.AddComponent<RectTransform>();
  auto& sr = Obj("s").AddComponent<SpriteRenderer>();
  g.alpha = 0;
  DOFade(g, 1, 0.5f).SetEase(Ease::Linear);
  DOColor(sr, {1, 0, 0, 1}, 0.5f).SetEase(Ease::Linear);
  DOAnchorPos(rt, {0, -1000}, 0.5f).SetEase(Ease::Linear);
  DOFillAmount(img, 0, 0.5f).SetEase(Ease::Linear);
  Frames(15);
  EXPECT_NEAR(g.alpha, 0.5f, 1e-3);
  EXPECT_NEAR(sr.color.g, 0.5f, 1e-3);
  EXPECT_NEAR(rt.anchoredPosition().y, -500, 0.5);
  EXPECT_NEAR(img.fillAmount, 0.5f, 1e-3);
  // Three tweens act on components of o: the group's fade, the anchor move and the image fill. The
  // sprite belongs to another object, so its colour goes on until green reaches 0.
  EXPECT_EQ(DOKill(o), 3);
  Frames(30);
  EXPECT_NEAR(g.alpha, 0.5f, 1e-3) << "a killed tween stays where it was";
  EXPECT_NEAR(sr.color.g, 0, 1e-5);
}

TEST_F(Tweens, UnscaledTweensRunWhilePaused) {
  GameObject& a = Obj("a");
  GameObject& b = Obj("b");
  DOMoveX(a, 1, 0.5f).SetEase(Ease::Linear);
  DOMoveX(b, 1, 0.5f).SetEase(Ease::Linear).SetUpdate(true);
  w().time.timeScale = 0;
  Frames(30);
  // Compared exactly: with the time scale at 0 the ordinary tween must not move by even a rounding
  // error.
  EXPECT_EQ(a.position().x, 0);
  EXPECT_NEAR(b.position().x, 1, 1e-5);
}

}  // namespace
}  // namespace sb::test
