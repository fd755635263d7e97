/*
 * Runs the small pop, slide and turn effects in a bare headless world, without loading a scene,
 * and checks them by stepping time and reading the transforms. Each test builds its own objects
 * and fills in the component fields before the first step. The last test covers the app-open
 * advertisement, through the recorded service events instead.
 */
#include <gtest/gtest.h>

#include "effects/BuildingUnlocking.h"
#include "effects/SmallTweens.h"
#include "effects/TilteTweening.h"
#include "game/GameTypes.h"
#include "platform/headless/HeadlessGame.h"
#include "platform/object/GameObject.h"
#include "platform/render/Effects.h"
#include "platform/scene/World.h"
#include "platform/ui/UI.h"

namespace sb {
namespace {

class SmallTweensTest : public ::testing::Test {
 protected:
  HeadlessGame game;
  void SetUp() override { RegisterGameTypes(); }
  GameObject& Make(const char* name) { return game.w().CreateObject(name); }
};

// A building pops in whether its level is open or not; only pressing and wobbling differ.
TEST_F(SmallTweensTest, BuildingsPopInLockedOrNot) {
  for (bool open : {true, false}) {
    SCOPED_TRACE(open ? "open level" : "locked level");
    GameObject& levelButton = Make("LevelButton");
    levelButton.AddComponent<Button>().interactable = open;
    GameObject& building = Make("Building");
    auto& own = building.AddComponent<Button>();
    auto& jelly = building.AddComponent<JellyEffect>();
    // Starts in the opposite state from the expected one, so the check below passes only if
    // BuildingUnlocking switches it.
    jelly.SetEnabled(!open);
    auto& bu = building.AddComponent<BuildingUnlocking>();
    bu.scalemultiplier = 0.8f;
    bu.LevelToCheckForUnlocking = &levelButton;
    bu.Building = &building;
    game.Frames(1);
    EXPECT_EQ(own.interactable, open);
    EXPECT_EQ(jelly.enabled(), open);
    // After one frame the building is still nearly at nothing; about a second later it rests at
    // scalemultiplier, 0.8, rather than at full size.
    EXPECT_LT(building.localScale().x, 0.2f);
    game.Seconds(1.05f);
    EXPECT_NEAR(building.localScale().x, 0.8f, 1e-4);
  }
}

TEST_F(SmallTweensTest, TitleSlidesToItsTargetOrStaysWithoutOne) {
  GameObject& title = Make("Title");
  title.SetLocalPosition({-900, 700, 0});
  auto& t = title.AddComponent<TilteTweening>();
  t._targetLocation = {0, 700, 0};
  t._moveDuration = 0.5f;
  GameObject& still = Make("Still");
  still.SetLocalPosition({3, 4, 0});
  still.AddComponent<TilteTweening>();
  // This one has a target too, but its motion type excludes the slide, so it must stay at -900.
  // The 0.6 s step outlasts the 0.5 s move.
  GameObject& off = Make("Off");
  off.SetLocalPosition({-900, 0, 0});
  auto& o = off.AddComponent<TilteTweening>();
  o._targetLocation = {0, 0, 0};
  o._motionType = TilteTweening::MotionType::OnlyButtonsAnimation;
  game.Seconds(0.6f);
  EXPECT_NEAR(title.position().x, 0, 1e-3);
  EXPECT_NEAR(still.position().x, 3, 1e-3);
  EXPECT_NEAR(off.position().x, -900, 1e-3);
}

TEST_F(SmallTweensTest, ChainPopsOnlyTheFirstThree) {
  auto& host = Make("Host").AddComponent<ObjectsSclaeTweening>();
  std::vector<GameObject*> objs;
  for (int i = 0; i < 4; ++i) {
    GameObject& o = Make("Obj");
    o.SetLocalScale({0, 0, 0});
    host.ObjectsToScale.emplace_back(&o);
    objs.push_back(&o);
  }
  // The pops run one after another, about a second each. At 1.05 s the first is done and the
  // second barely begun; at 4.05 s the third is done, while the fourth stays at 0 although it is
  // in the list.
  game.Seconds(1.05f);
  EXPECT_NEAR(objs[0]->localScale().x, 1, 1e-4);
  EXPECT_LT(objs[1]->localScale().x, 0.5f);
  game.Seconds(3);
  EXPECT_NEAR(objs[2]->localScale().x, 1, 1e-4);
  EXPECT_EQ(objs[3]->localScale().x, 0);
}

TEST_F(SmallTweensTest, ScaleWaitsThenBouncesAndDecorationTurnsAFullCircle) {
  GameObject& o = Make("Pop");
  o.SetLocalScale({0, 0, 0});
  auto& s = o.AddComponent<ScaleScript>();
  s.Delay = 0.5f;
  s.TimeToScale = 0.5f;
  s.TargetScale = {2, 2, 1};
  GameObject& sun = Make("Sun");
  sun.AddComponent<RotatingTween>();
  // At 0.4 s the 0.5 s delay still holds the scale at 0. At 1.1 s both the delay and the 0.5 s of
  // scaling are over, so it has settled at 2.
  game.Seconds(0.4f);
  EXPECT_EQ(o.localScale().x, 0);
  game.Seconds(0.7f);
  EXPECT_NEAR(o.localScale().x, 2, 1e-4);
  game.Seconds(1.4f);  // 2.5 s in: half a turn
  EXPECT_NEAR(sun.localEulerAngles().z, 180, 2);
}

TEST_F(SmallTweensTest, AppOpenAdvertisementIsLoadedAndShownOnlyWhenAsked) {
  auto& ad = Make("Ads").AddComponent<OpenAppDemoScript>();
  // One frame is enough for the component to ask for the load; showing waits for the explicit
  // call.
  game.Frames(1);
  EXPECT_EQ(game.svc.recorder.Count("ads.appopen", "load"), 1);
  EXPECT_EQ(game.svc.recorder.Count("ads.appopen", "show"), 0);
  ad.ShowOpenAppAd();
  EXPECT_EQ(game.svc.recorder.Count("ads.appopen", "show"), 1);
}

}  // namespace
}  // namespace sb
