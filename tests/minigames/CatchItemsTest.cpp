// The catch game as a child plays it: items fall from the cloud, the basket slides under the
// finger, catches score, misses cost hearts, and the game ends in a win or a loss.
#include <algorithm>
#include <map>
#include <string>

#include "HuntFixture.h"
#include "minigames/BucketController.h"
#include "minigames/FallingObject.h"
#include "minigames/MissObjectsDetection.h"
#include "minigames/ObjectSpawner.h"
#include "platform/data/Registry.h"
#include "platform/scene/World.h"

namespace sb::test {
namespace {

constexpr float kDt = 1.0f / 60;

class CatchTest : public MiniGameTest {
 protected:
  static constexpr const char* kOk = "PopUpCanvas/InstructionPopup/Panel/Ok";
  static constexpr const char* kWin = "PopUpCanvas/LevelCompletePopup";
  static constexpr const char* kFail = "PopUpCanvas/LevelFailedPopup";
  static constexpr const char* kNext = "PopUpCanvas/LevelCompletePopup/Panel/Buttons/Next";
  static constexpr const char* kHearts[3] = {
      "GameCanvas/HUD/Lives/Heart1", "GameCanvas/HUD/Lives/Heart2", "GameCanvas/HUD/Lives/Heart3"};

  void Open() {
    ASSERT_TRUE(g.Load("07ObjectsCatching"));
    g.Frames(1);
  }
  void OpenAndPlay() {
    Open();
    Press(kOk);
  }
  CatchItemsManager& cm() { return *CatchItemsManager::instance.Get(); }
  GameObject& Bucket() { return *g.Find("Bucket"); }
  ObjectSpawner& Spawner() { return *g.w().FindObjectOfType<ObjectSpawner>(true); }
  std::string Score() {
    return g.Find("GameCanvas/HUD/ScorePanel/Score")->GetComponent<Text>()->text;
  }
  std::string Lives() {
    return g.Find("GameCanvas/HUD/Lives/LivesText")->GetComponent<Text>()->text;
  }
  int Falling() {
    int n = 0;
    g.w().ForEachObject([&](GameObject& o) {
      if (o.GetComponent<FallingObject>() && !o.isTemplate() && !o.destroyPending()) ++n;
    });
    return n;
  }
  // An item of the spawner's first kind, placed by hand.
  GameObject& Drop(Vec3 at) {
    return *g.w().Instantiate(*Spawner().objectTemplates[0].Get(), at, Vec3{});
  }
  void SetState(Component& c, const char* field, const json& v) {
    std::string error;
    ASSERT_TRUE(SetFieldJson(c, field, v, error)) << error;
  }
  void Miss() {
    Drop(g.Find("MissItemDetector")->position());
    g.Frames(2);
  }
};

// The 60th catch wins at once: play objects go, the jingle sounds, the pop-up follows 2 s later
// with its next button only for a child who came from the gameplay scene.
TEST_F(CatchTest, TheSixtiethCatchWins) {
  for (bool fromGameplay : {false, true}) {
    SCOPED_TRACE(fromGameplay);
    CatchItemsManager::isLandedFromGP = fromGameplay;
    OpenAndPlay();
    const int jingles = Count("audio.play", "complete");
    BucketController* bucket = Bucket().GetComponent<BucketController>();
    SetState(*bucket, "score", 58);
    Drop(Bucket().position());
    g.Frames(1);
    EXPECT_EQ(Score(), "59");
    EXPECT_TRUE(Shown("GameCanvas/HUD"));
    Drop(Bucket().position());
    g.Frames(1);
    EXPECT_EQ(Score(), "60");
    EXPECT_FALSE(Shown("GameCanvas/HUD"));
    EXPECT_FALSE(Shown("Spawner"));
    EXPECT_FALSE(Shown("MissItemDetector"));
    EXPECT_EQ(Count("audio.play", "complete"), jingles + 1);
    EXPECT_TRUE(cm().isGamePaused);
    EXPECT_FALSE(Bucket().GetComponent<BoxCollider2D>()->enabled());
    EXPECT_EQ(g.Find("Effects/ConfettiLeft")->GetComponent<ParticleSystem>()->playCount(), 1);
    g.Seconds(2 - 2 * kDt);
    EXPECT_FALSE(Shown(kWin));
    g.Seconds(2 * kDt);
    EXPECT_TRUE(Shown(kWin));
    EXPECT_EQ(Shown(kNext), fromGameplay);
    Drop(Bucket().position());  // no more catches
    g.Frames(2);
    EXPECT_EQ(Score(), "60");
  }
}

TEST_F(CatchTest, MissesHideTheHeartsFromTheLastAndTheThirdEndsTheGame) {
  OpenAndPlay();
  // Past the first seconds' grace (below).
  SetState(*g.Find("MissItemDetector")->GetComponent<MissObjectsDetection>(), "graceSeconds", 0);
  for (int miss = 1; miss <= 3; ++miss) {
    SCOPED_TRACE(miss);
    Miss();
    for (int h = 0; h < 3; ++h) EXPECT_EQ(Shown(kHearts[h]), h < 3 - miss) << "heart " << h + 1;
    EXPECT_EQ(Lives(), std::to_string(3 - miss));
    EXPECT_EQ(Count("audio.play", "wrong"), miss);
    EXPECT_EQ(Shown(kFail), miss == 3);
    EXPECT_EQ(Count("audio.play", "fail"), miss == 3 ? 1 : 0);
  }
  EXPECT_FALSE(Shown("Spawner"));
  EXPECT_TRUE(cm().isGamePaused);
  // The log line's text, "Gameover" as one word, is the game's own.
  EXPECT_EQ(g.svc.log.Count("Gameover"), 1);
  // Nothing more counts: neither a miss nor an item that drops into the basket after the end.
  Miss();
  Drop(Bucket().position());
  g.Frames(2);
  EXPECT_EQ(Lives(), "0");
  EXPECT_EQ(Count("audio.play", "wrong"), 3);
  EXPECT_EQ(Score(), "0");
  EXPECT_EQ(g.svc.log.Count("Gameover"), 1);
  EXPECT_FALSE(Shown(kWin));
}

TEST_F(CatchTest, TheBasketFollowsOnlyAFingerThatPressedOnIt) {
  OpenAndPlay();
  const Vec2 bucket = g.WorldToScreen(Bucket().position());
  // A press beside the basket, then a slide: the basket stays.
  g.w().input.PointerDown(g.WorldToScreen({-4, 2, 0}));
  g.Frames(1);
  g.w().input.PointerMove(g.WorldToScreen({4, 2, 0}));
  g.Seconds(1);
  g.w().input.PointerUp(g.WorldToScreen({4, 2, 0}));
  g.Frames(1);
  EXPECT_FLOAT_EQ(Bucket().position().x, 0);
  // On the basket: it eases toward the finger, never past the edge of its range.
  g.w().input.PointerDown(bucket);
  g.Frames(1);
  g.w().input.PointerMove(g.WorldToScreen({5.5f, -3, 0}));
  g.Frames(2);
  float early = Bucket().position().x;
  EXPECT_GT(early, 0);
  EXPECT_LT(early, 2);
  g.Seconds(2);
  EXPECT_NEAR(Bucket().position().x, 2, 1e-3);
  EXPECT_LE(Bucket().position().x, 2);
  EXPECT_FLOAT_EQ(Bucket().position().y, -5.9f);
  g.w().input.PointerMove(g.WorldToScreen({-5.5f, -3, 0}));
  g.Seconds(2);
  EXPECT_NEAR(Bucket().position().x, -2, 1e-3);
  EXPECT_GE(Bucket().position().x, -2);
  // Released: it stays where it is.
  g.w().input.PointerUp(g.WorldToScreen({-5.5f, -3, 0}));
  g.Frames(1);
  g.w().input.PointerMove(g.WorldToScreen({1, -3, 0}));
  g.Seconds(1);
  EXPECT_NEAR(Bucket().position().x, -2, 1e-3);
}

TEST_F(CatchTest, TheBasketIgnoresTheFingerUnderTheInstruction) {
  Open();
  g.w().input.PointerDown(g.WorldToScreen(Bucket().position()));
  g.Frames(1);
  g.w().input.PointerMove(g.WorldToScreen({3, -6, 0}));
  g.Seconds(1);
  EXPECT_FLOAT_EQ(Bucket().position().x, 0);
}

// Items spread around the middle of the screen wherever the spawner stands, around its height.
TEST_F(CatchTest, SpawnPositionsCentreOnWorldXZero) {
  OpenAndPlay();
  g.Find("Spawner")->SetPosition({3, 5, 0});
  int before = Falling();
  for (int i = 0; i < 200; ++i) Spawner().SpawnObject();
  float lo = 10, hi = -10, ylo = 10, yhi = -10;
  g.w().ForEachObject([&](GameObject& o) {
    if (!o.GetComponent<FallingObject>() || o.isTemplate()) return;
    if (o.position().y > 8.5f) return;  // not one of these
    lo = std::min(lo, o.position().x);
    hi = std::max(hi, o.position().x);
    ylo = std::min(ylo, o.position().y);
    yhi = std::max(yhi, o.position().y);
  });
  EXPECT_EQ(Falling() - before, 200);
  EXPECT_GE(lo, -2);
  EXPECT_LE(hi, 2);
  EXPECT_LT(lo, -1.5f);
  EXPECT_GT(hi, 1.5f);
  EXPECT_GE(ylo, 4);
  EXPECT_LE(yhi, 6);
}

TEST_F(CatchTest, TheFirstItemComesOneToThreeSecondsAfterTheOkThenOneASecond) {
  OpenAndPlay();
  SetState(Spawner(), "rampSeconds", 0);  // at the full pace from the start (the ramp: below)
  g.Seconds(1 - 2 * kDt);
  EXPECT_EQ(Falling(), 0);
  int first = -1;
  for (int f = 0; f < 2 * 60 + 4 && first < 0; ++f) {
    g.Frames(1);
    if (Falling() > 0) first = f;
  }
  ASSERT_GE(first, 0) << "nothing fell within 3 s";
  g.Seconds(2.5f);
  EXPECT_EQ(Falling(), 3);
  g.Seconds(1);
  EXPECT_EQ(Falling(), 4);
}

// A child still finding the basket: the first ten seconds of play cost no heart; after them a
// miss does.
TEST_F(CatchTest, MissesInTheFirstTenSecondsCostNoHeart) {
  OpenAndPlay();
  for (int k = 0; k < 3; ++k) Miss();
  EXPECT_EQ(Lives(), "3");
  EXPECT_TRUE(Shown(kHearts[2]));
  EXPECT_EQ(Count("audio.play", "wrong"), 0);
  g.Seconds(10);
  int lives = std::stoi(Lives());
  Miss();
  EXPECT_EQ(std::stoi(Lives()), lives - 1);
}

// The game starts slowly: fewer items, falling slower, in its first seconds than once it has
// come to its full pace twenty seconds in.
TEST_F(CatchTest, ThePaceRisesOverTheFirstTwentySeconds) {
  OpenAndPlay();
  int spawned = 0;
  float firstSpeed = 0, lastSpeed = 0;
  // By handle: a new item may take the place in memory of one that is gone.
  std::map<const GameObject*, Handle<GameObject>> seen;
  auto countFor = [&](float seconds, float& speed) {
    int n = 0;
    for (int f = 0; f < int(seconds * 60); ++f) {
      g.Frames(1);
      g.w().ForEachObject([&](GameObject& o) {
        auto* item = o.GetComponent<FallingObject>();
        if (!item || o.isTemplate()) return;
        Handle<GameObject>& known = seen[&o];
        if (known.Get() == &o) return;
        known = &o;
        ++n;
        speed = item->fallSpeed;
      });
    }
    return n;
  };
  const int early = countFor(8, firstSpeed);
  g.Seconds(14);
  const int late = countFor(8, lastSpeed);
  spawned = early + late;
  EXPECT_GT(spawned, 0);
  EXPECT_LT(early, late);
  EXPECT_LT(firstSpeed, lastSpeed);
}

TEST_F(CatchTest, PauseFreezesTheItemsAndTheSpawning) {
  OpenAndPlay();
  g.Seconds(4);
  ASSERT_GT(Falling(), 0);
  Press("GameCanvas/HUD/PauseButton");
  EXPECT_TRUE(Shown("PopUpCanvas/PausePanel"));
  EXPECT_FALSE(Shown("GameCanvas/HUD"));
  EXPECT_EQ(Count("ads.interstitial"), 1);
  int items = Falling();
  std::vector<float> ys;
  g.w().ForEachObject([&](GameObject& o) {
    if (o.GetComponent<FallingObject>() && !o.isTemplate()) ys.push_back(o.position().y);
  });
  g.Seconds(5);
  EXPECT_EQ(Falling(), items);
  size_t i = 0;
  g.w().ForEachObject([&](GameObject& o) {
    if (!o.GetComponent<FallingObject>() || o.isTemplate()) return;
    EXPECT_FLOAT_EQ(o.position().y, ys[i++]);
  });
  Press("PopUpCanvas/PausePanel/Panel/Buttons/Resume");
  EXPECT_FLOAT_EQ(g.w().time.timeScale, 1);
  EXPECT_TRUE(Shown("GameCanvas/HUD"));
  g.Seconds(1.1f);
  EXPECT_EQ(Falling(), items + 1);
}

// A missed item falls on out of view and is gone once well below the screen.
TEST_F(CatchTest, MissedItemsAreRemovedBelowTheScreen) {
  OpenAndPlay();
  GameObject& item = Drop({4.5f, -9.5f, 0});
  Handle<GameObject> h = &item;
  float fall = item.GetComponent<FallingObject>()->fallSpeed;
  float edge = -10 - FallingObject::kBelowScreen;
  g.Seconds((-9.5f - edge) / fall - 0.1f);
  ASSERT_TRUE(h.Get());
  EXPECT_LT(h->position().y, -12);
  g.Seconds(0.2f);
  EXPECT_FALSE(h.Get());
}

TEST_F(CatchTest, MenuAndRetryStopPlayAtOnceNextDoesNot) {
  const struct {
    const char* handler;
    bool stops;
    const char* scene;
  } cases[] = {{"Menu", true, "02MainMenu"},
               {"Retry", true, "07ObjectsCatching"},
               {"Next", false, "04Gameplay"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.handler);
    OpenAndPlay();
    Press("GameCanvas/HUD/PauseButton");
    ASSERT_TRUE(g.w().SendMessage(*g.Find("CatchManager"), c.handler));
    ASSERT_TRUE(g.w().SendMessage(*g.Find("CatchManager"), c.handler));  // a double press
    EXPECT_EQ(Shown("MagicCap"), !c.stops);
    EXPECT_EQ(Shown("Spawner"), !c.stops);
    EXPECT_EQ(Shown("MissItemDetector"), !c.stops);
    EXPECT_FALSE(cm().isGamePaused);
    EXPECT_FLOAT_EQ(g.w().time.timeScale, 1);
    EXPECT_TRUE(Shown("LoadingCanvas/Loading"));
    int interstitials = Count("ads.interstitial");
    g.Seconds(7 - 2 * kDt);
    EXPECT_EQ(g.w().activeSceneName(), "07ObjectsCatching");
    g.Seconds(2 * kDt);
    EXPECT_EQ(g.w().activeSceneName(), c.scene);
    EXPECT_EQ(Count("ads.interstitial") - interstitials, 1);
  }
}

TEST_F(CatchTest, ArrivingClearsALeftOverPauseAndHidesTheBanner) {
  gameManager::gamePaused = true;
  Open();
  EXPECT_FALSE(gameManager::gamePaused);
  EXPECT_TRUE(cm().isGamePaused);
  EXPECT_FALSE(Shown("Spawner"));
  EXPECT_EQ(Count("ads.banner", "hide"), 1);
  Press(kOk);
  EXPECT_TRUE(Shown("Spawner"));
  EXPECT_FALSE(cm().isGamePaused);
}

}  // namespace
}  // namespace sb::test
