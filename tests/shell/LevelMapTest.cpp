// The level map: a park road with one building and one level button per level of the gameplay
// scene, panned with a finger and opened at the newest open level.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "../core/LevelOrder.h"
#include "effects/BuildingUnlocking.h"
#include "effects/TweenController.h"
#include "game/GameTypes.h"
#include "platform/headless/HeadlessGame.h"
#include "platform/render/Effects.h"
#include "platform/render/Sprite.h"
#include "platform/scene/World.h"
#include "platform/ui/UI.h"
#include "shell/CameraControllerIndependentScript.h"
#include "shell/LevelMapFocus.h"

namespace sb {
namespace {

class LevelMap : public ::testing::Test {
 protected:
  void SetUp() override { RegisterGameTypes(); }
  // Levels 0 .. openUpTo are open.
  void Open(int openUpTo = 0) {
    for (int i = 1; i <= openUpTo; ++i) g.svc.settings.SetInt("levels_0_" + std::to_string(i), 1);
    ASSERT_TRUE(g.Load("03LevelSelection"));
    g.Frames(2);
  }
  static std::string ButtonAt(int i) {
    return "Canvas/Map/LevelGrid/Level" + std::to_string(i + 1);
  }
  static std::string BuildingAt(int i) {
    return "Canvas/Map/Buildings/Building" + std::to_string(i + 1);
  }
  bool OnScreen(const std::string& path) {
    const Vec2 p = g.ScreenPointOf(*g.Find(path));
    return p.x > 0 && p.x < 1080 && p.y > 0 && p.y < 1920;
  }
  // The whole width of a button is on the screen, not only its middle.
  bool WholeWidthOnScreen(const std::string& path) {
    GameObject* o = g.Find(path);
    const float half = o->GetComponent<RectTransform>()->sizeDelta.x * o->lossyScale().x / 2;
    const Vec2 p = g.ScreenPointOf(*o);
    return p.x - half >= 0 && p.x + half <= 1080;
  }
  Vec3 CameraAt() const { return g.world->camera.position; }
  // A screen point over the picture only, so that a drag from it pans.
  Vec2 FreeSpot(float y) {
    for (float x = 40; x < 1080; x += 40)
      if (!g.w().UIHit({x, y})) return {x, y};
    ADD_FAILURE() << "no free spot at height " << y;
    return {540, y};
  }
  static bool Chooses(const sb::Button& b, int levelNumber) {
    for (const Binding& x : b.onClick.bindings)
      if (x.handler == "levelSetting" && x.args.size() == 1 &&
          std::get<int>(x.args[0]) == levelNumber)
        return true;
    return false;
  }

  HeadlessGame g;
};

// Every level of the gameplay scene has its button and its building on the map, in order.
TEST_F(LevelMap, KeepsInStepWithTheLevelList) {
  Open();
  const int n = test::LevelCount();
  ASSERT_GE(n, 10);
  ASSERT_EQ(static_cast<int>(g.Find("Canvas/Map/LevelGrid")->childCount()), n);
  ASSERT_EQ(static_cast<int>(g.Find("Canvas/Map/Buildings")->childCount()), n);
  for (int i = 0; i < n; ++i) {
    SCOPED_TRACE(i);
    auto* button = g.Find(ButtonAt(i))->GetComponent<sb::Button>();
    ASSERT_TRUE(button);
    EXPECT_TRUE(Chooses(*button, i + 1));
    GameObject* b = g.Find(BuildingAt(i));
    auto* unlock = b->GetComponent<BuildingUnlocking>();
    ASSERT_TRUE(unlock);
    EXPECT_EQ(unlock->LevelToCheckForUnlocking.Get(), &button->gameObject());
    EXPECT_TRUE(Chooses(*b->GetComponent<sb::Button>(), i + 1));
    // Level after level up the road.
    if (i > 0) {
      EXPECT_GT(g.Find(ButtonAt(i))->position().y, g.Find(ButtonAt(i - 1))->position().y);
    }
  }
  EXPECT_EQ(g.svc.log.Errors(), 0);
}

TEST_F(LevelMap, OpenBuildingsWobbleAndLockedOnesDoNotButAllPopIn) {
  Open(2);
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    GameObject* b = g.Find(BuildingAt(i));
    const bool open = i <= 2;
    EXPECT_EQ(b->GetComponent<sb::Button>()->interactable, open);
    EXPECT_EQ(b->GetComponent<JellyEffect>()->enabled(), open);
    EXPECT_EQ(g.Find(ButtonAt(i) + "/Lock")->activeSelf(), !open);
  }
  g.Seconds(1.1f);
  for (int i = 0; i < 5; ++i) EXPECT_NEAR(g.Find(BuildingAt(i))->localScale().x, 1, 1e-4) << i;
}

// A tap on a locked building answers, so that the child learns it is closed, not broken: a
// wobble that comes back to rest and a sound, and no level is chosen. An open one is not refused.
TEST_F(LevelMap, ALockedBuildingWobblesAndSaysNoWhenTapped) {
  Open(2);
  g.Seconds(1.1f);  // popped in
  g.svc.recorder.Clear();
  const int before = g.svc.settings.GetInt("Level_Number");
  GameObject* locked = g.Find(BuildingAt(4));
  for (int tap = 0; tap < 2; ++tap) {
    SCOPED_TRACE(tap);
    ASSERT_TRUE(g.TapObject(BuildingAt(4)));
    float most = 0;
    for (int i = 0; i < 40; ++i) {
      g.Frames(1);
      most = std::max(most, std::abs(locked->localEulerAngles().z));
    }
    EXPECT_GT(most, 3.0f);
    EXPECT_NEAR(locked->localEulerAngles().z, 0, 1e-3);
    EXPECT_NEAR(locked->localScale().x, 1, 1e-4);
  }
  EXPECT_EQ(g.svc.recorder.Count("audio.play", "wrong"), 2);
  EXPECT_EQ(g.svc.settings.GetInt("Level_Number"), before);
  EXPECT_FALSE(g.Find("Canvas/Loading")->activeSelf());

  ASSERT_TRUE(g.TapObject(BuildingAt(1)));
  EXPECT_EQ(g.svc.recorder.Count("audio.play", "wrong"), 2);
  EXPECT_EQ(g.svc.settings.GetInt("Level_Number"), 2);
}

// The park comes alive as the map opens: the cup at the finish rises, grows and turns golden,
// the sun climbs and warms, the big wheel starts turning after a moment.
TEST_F(LevelMap, TheCupTheSunAndTheBigWheelPlayTheirParts) {
  Open();
  GameObject* cup = g.Find("MapWorld/FinishCup");
  GameObject* sun = g.Find("MapWorld/Sun");
  GameObject* wheel = g.Find("MapWorld/Scenery/BigWheel");
  ASSERT_TRUE(cup && sun && wheel);
  const Vec3 cupTo = cup->GetComponent<TweenController>()->_targetLocation;
  const Vec3 sunTo = sun->GetComponent<TweenController>()->_targetLocation;
  EXPECT_LT(cup->position().y, cupTo.y - 0.5f);  // still coming up from the grass
  g.Seconds(1.5f);
  EXPECT_EQ(wheel->localEulerAngles().z, 0);
  EXPECT_NEAR(cup->position().y, cupTo.y, 1e-3);
  g.Seconds(5);
  EXPECT_NEAR(cup->localScale().x, 1.4f, 1e-4);
  const Color gold = cup->GetComponent<SpriteRenderer>()->materialColor;  // #ffe57f
  EXPECT_NEAR(gold.g, 0xe5 / 255.0f, 1e-3);
  EXPECT_NEAR(gold.b, 0x7f / 255.0f, 1e-3);
  EXPECT_NEAR(sun->position().y, sunTo.y, 1e-3);
  EXPECT_NE(wheel->localEulerAngles().z, 0);
}

TEST_F(LevelMap, OpensAtTheNewestOpenLevel) {
  const int n = test::LevelCount();
  for (int newest = 0; newest < n; ++newest) {
    SCOPED_TRACE(newest);
    g.svc.settings.Clear();
    Open(newest);
    EXPECT_EQ(g.Find("MapCamera")->GetComponent<LevelMapFocus>()->focusedLevel(), newest);
    EXPECT_TRUE(OnScreen(ButtonAt(newest)));
    EXPECT_TRUE(OnScreen(BuildingAt(newest)));
    // Every level in view is whole across the screen, on either side of the road's bends.
    for (int i = 0; i < n; ++i) {
      if (OnScreen(ButtonAt(i))) {
        EXPECT_TRUE(WholeWidthOnScreen(ButtonAt(i))) << i;
      }
    }
    // The middle of the road is centred; the ends as near as the picture allows.
    if (newest == n / 2) {
      EXPECT_NEAR(g.ScreenPointOf(*g.Find(ButtonAt(newest))).y, 960, 1);
    }
  }
}

TEST_F(LevelMap, AFingerPansTheMapAndTheButtonsWithItButNotTheBackButton) {
  Open();
  auto* cam = CameraControllerIndependentScript::instance.Get();
  ASSERT_TRUE(cam);
  const Vec2 back = g.ScreenPointOf(*g.Find("Canvas/BackButton"));
  const Vec2 level1 = g.ScreenPointOf(*g.Find(ButtonAt(0)));
  const float startY = CameraAt().y;
  // Finger down the screen: the view goes up the road, 6 world units for 576 pixels.
  g.Drag(FreeSpot(1300), FreeSpot(1300) + Vec2{0, -576}, 20);
  EXPECT_NEAR(CameraAt().y, startY + 6, 1e-3);
  EXPECT_NEAR(g.ScreenPointOf(*g.Find(ButtonAt(0))).y, level1.y - 576, 1);
  EXPECT_EQ(g.ScreenPointOf(*g.Find("Canvas/BackButton")), back);
  // Far beyond the top: the view stops at the limit.
  for (int k = 0; k < 20; ++k) g.Drag(FreeSpot(1800), FreeSpot(1800) + Vec2{0, -1700}, 8);
  EXPECT_NEAR(CameraAt().y, cam->maximum_CameraY, 1e-4);
  EXPECT_TRUE(OnScreen(ButtonAt(test::LevelCount() - 1)));
}

TEST_F(LevelMap, ADragStartingOnABuildingDoesNotPan) {
  Open(1);
  const float y = CameraAt().y;
  const Vec2 from = g.ScreenPointOf(*g.Find(BuildingAt(1)));
  g.Drag(from, from + Vec2{0, -500}, 10);
  EXPECT_NEAR(CameraAt().y, y, 1e-4);
}

}  // namespace
}  // namespace sb
