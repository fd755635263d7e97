// The hunt as a child plays it: taps on the shelf's items, the list's counts and ticks, the
// celebration and the pop-up, pause and leaving.
#include <cmath>
#include <map>

#include "HuntFixture.h"
#include "minigames/ItemTap.h"

namespace sb::test {
namespace {

constexpr float kDt = 1.0f / 60;

// Every kind of the shipped scene: three (four) different items count down to the tick, and a
// second tap on an item already found counts nothing.
TEST_F(HuntTest, EachKindCountsDownOverDifferentItemsToItsTick) {
  OpenAndPlay();
  for (int k = 0; k < 6; ++k) {
    SCOPED_TRACE(K(k).tag);
    const int count = CountOf(k);
    ASSERT_GE(count, 2);
    for (int n = 1; n < count; ++n) {
      Tap(Item(K(k).tag, n));
      Tap(Item(K(k).tag, n));  // the same item again
      EXPECT_EQ(Label(k).text, std::to_string(count - n));
      EXPECT_TRUE(LabelShown(k));
      EXPECT_FALSE(TickShown(k));
      EXPECT_FALSE(fm().IsDone(k));
    }
    Tap(Item(K(k).tag, count));
    EXPECT_FALSE(LabelShown(k));
    EXPECT_TRUE(TickShown(k));
    EXPECT_TRUE(fm().IsDone(k));
    EXPECT_EQ(CountOf(k), 1);  // the last find leaves the count alone
  }
}

TEST_F(HuntTest, ACountOfOneOrZeroIsDoneAfterOneTap) {
  for (int authored : {1, 0}) {
    SCOPED_TRACE(authored);
    Open([&](FindObjectsManager& m) { m.PringlesToCollect = authored; });
    Press(kOk);
    EXPECT_EQ(Label(1).text, std::to_string(authored));
    Tap(Item("Pringles", 2));
    EXPECT_TRUE(TickShown(1));
    EXPECT_FALSE(LabelShown(1));
    EXPECT_TRUE(fm().IsDone(1));
  }
}

// A further item of a finished kind: the tick stays, the icon pops again, the item shrinks away.
TEST_F(HuntTest, AFurtherItemOfADoneKindRepeatsTheLastStep) {
  Open([](FindObjectsManager& m) { m.EnergyDrinksToCollect = 3; });
  Press(kOk);
  for (int n = 1; n <= 3; ++n) Tap(Item("EnergyDrink", n));
  g.Seconds(1);
  ASSERT_NEAR(Icon(4).localScale().x, 1.2f, 1e-4);
  Tap(Item("EnergyDrink", 4));
  EXPECT_GT(PeakScale(Icon(4), 0.25f), 1.35f);
  EXPECT_TRUE(TickShown(4));
  EXPECT_EQ(CountOf(4), 1);
  g.Seconds(2.5f);
  EXPECT_NEAR(Icon(4).localScale().x, 1.2f, 1e-4);
  EXPECT_FLOAT_EQ(g.Find(Item("EnergyDrink", 4))->localScale().x, 0);
}

// The crisps bag's icon pops in two half-second steps, every other icon in two quarter seconds.
TEST_F(HuntTest, TheChipsIconPopsSlowerThanTheOthers) {
  for (int k = 0; k < 6; ++k) {
    SCOPED_TRACE(K(k).tag);
    OpenAndPlay();
    Tap(Item(K(k).tag, 1));  // pressed one frame ago
    const float d = k == 0 ? 0.5f : 0.25f;
    EXPECT_GT(PeakScale(Icon(k), d - kDt), 1.35f);
    g.Seconds(d - 2 * kDt);
    EXPECT_GT(g.w().tweens.TweensOf(Icon(k)), 0) << "still popping just before " << 2 * d;
    g.Seconds(2 * kDt);
    EXPECT_EQ(g.w().tweens.TweensOf(Icon(k)), 0);
    EXPECT_FLOAT_EQ(Icon(k).localScale().x, 1.2f);
  }
}

// A wobble a child can see (the old one stayed within a degree or two) and a silly sound.
TEST_F(HuntTest, ADistractorBouncesAndSoundsSillyOnEveryTapAndNeverCounts) {
  OpenAndPlay();
  GameObject* misc = g.Find("Items/Misc1");
  ParticleSystem* sparkle = misc->GetComponentInChildren<ParticleSystem>();
  for (int tap = 1; tap <= 3; ++tap) {
    SCOPED_TRACE(tap);
    Tap("Items/Misc1");
    float widest = 0;
    for (int f = 0; f < 30; ++f) {
      g.Frames(1);
      float z = misc->localEulerAngles().z;
      if (z > 180) z -= 360;
      widest = std::max(widest, std::fabs(z));
    }
    EXPECT_GE(widest, 8.0f);
    EXPECT_EQ(Count("audio.play", "boing"), tap);
    EXPECT_EQ(sparkle->playCount(), tap);
    EXPECT_EQ(Count("haptics.pulse"), tap);
    g.Seconds(0.6f);
    EXPECT_NEAR(misc->localEulerAngles().z, 0.0f, 1e-3);
  }
  EXPECT_FLOAT_EQ(misc->localScale().x, 1);
  for (int k = 0; k < 6; ++k) EXPECT_FALSE(fm().IsDone(k));
  EXPECT_EQ(Count("audio.play", "coin"), 0);
}

TEST_F(HuntTest, TapsAreIgnoredUnderTheInstructionThePauseAndAfterTheEnd) {
  enum Moment { Instruction, Paused, Finished };
  for (Moment when : {Instruction, Paused, Finished}) {
    SCOPED_TRACE(int(when));
    Open([&](FindObjectsManager& m) {
      if (when == Finished) m.EnergyDrinksToCollect = 3;  // one can stays on the shelf
    });
    if (when != Instruction) Press(kOk);
    if (when == Paused) Press("GameCanvas/HUD/PauseButton");
    if (when == Finished) {
      FindEverything();
      g.Frames(1);
      ASSERT_TRUE(fm().isLevelCompleted);
    }
    int wrong = Count("audio.play", "boing"), found = Count("audio.play", "coin");
    std::string label = Label(0).text;
    Tap("Items/Misc2");
    Tap(when == Finished ? "Items/EnergyDrink4" : "Items/Chips2");
    EXPECT_EQ(Count("audio.play", "boing"), wrong);
    EXPECT_EQ(Count("audio.play", "coin"), found);
    EXPECT_EQ(Label(0).text, label);
  }
}

TEST_F(HuntTest, CompletionRunsOnceAndThePopupFollowsTwoSecondsLater) {
  OpenAndPlay();
  FindEverything();
  // The last find was pressed one frame ago; the completion ran in that frame.
  EXPECT_TRUE(fm().isLevelCompleted);
  EXPECT_TRUE(fm().isGamePaused);
  auto confetti = g.Find("Effects/ConfettiLeft")->GetComponent<ParticleSystem>();
  EXPECT_EQ(confetti->playCount(), 1);
  g.Seconds(2 - 3 * kDt);
  EXPECT_FALSE(Shown(kPopup));
  EXPECT_EQ(Count("audio.play", "complete"), 0);
  g.Seconds(3 * kDt);
  EXPECT_TRUE(Shown(kPopup));
  EXPECT_EQ(Count("audio.play", "complete"), 1);  // the pop-up's jingle
  EXPECT_TRUE(Shown("PopUpCanvas/LevelCompletePopup/Panel/Buttons/Next"));
  g.Seconds(3);
  EXPECT_EQ(confetti->playCount(), 1);
  Press("GameCanvas/HUD/PauseButton");  // no pause once it is over
  EXPECT_FALSE(Shown("PopUpCanvas/PausePanel"));
}

TEST_F(HuntTest, PauseFreezesTheHuntAndResumeBringsItBack) {
  OpenAndPlay();
  Press("GameCanvas/HUD/PauseButton");
  EXPECT_FLOAT_EQ(g.w().time.timeScale, 0);
  EXPECT_TRUE(Shown("PopUpCanvas/PausePanel"));
  EXPECT_FALSE(Shown("GameCanvas/HUD"));
  EXPECT_EQ(Count("ads.interstitial"), 1);
  Press("PopUpCanvas/PausePanel/Panel/Buttons/Resume");
  EXPECT_FLOAT_EQ(g.w().time.timeScale, 1);
  EXPECT_TRUE(Shown("GameCanvas/HUD"));
  EXPECT_FALSE(Shown("PopUpCanvas/PausePanel"));
  EXPECT_EQ(Count("ads.banner", "show"), 1);
  Tap(Item("Chips", 1));
  EXPECT_EQ(Label(0).text, "2");
}

// Each way out loads its scene 7 s later, once, however often the button is pressed, and the
// next visit starts unpaused.
TEST_F(HuntTest, LeavingButtonsLoadTheirSceneOnce) {
  const struct {
    const char* button;
    const char* scene;
  } cases[] = {{"PopUpCanvas/PausePanel/Panel/Buttons/Menu", "02MainMenu"},
               {"PopUpCanvas/PausePanel/Panel/Buttons/Retry", "06CollectItems"},
               {"PopUpCanvas/LevelCompletePopup/Panel/Buttons/Next", "04Gameplay"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.button);
    OpenAndPlay();
    if (std::string(c.button).find("Pause") != std::string::npos) {
      Press("GameCanvas/HUD/PauseButton");
    } else {
      FindEverything();
      g.Seconds(3.6f);
    }
    int interstitials = Count("ads.interstitial");
    Press(c.button);
    Press(c.button);
    EXPECT_FLOAT_EQ(g.w().time.timeScale, 1);
    EXPECT_FALSE(fm().isGamePaused);
    EXPECT_TRUE(Shown("LoadingCanvas/Loading"));
    g.Seconds(7 - 4 * kDt);
    EXPECT_EQ(g.w().activeSceneName(), "06CollectItems");
    g.Seconds(3 * kDt);
    EXPECT_EQ(g.w().activeSceneName(), c.scene);
    EXPECT_EQ(Count("ads.interstitial") - interstitials, 1);
  }
}

TEST_F(HuntTest, ArrivingClearsAPauseLeftOverFromTheGameplayScene) {
  gameManager::gamePaused = true;
  Open();
  EXPECT_FALSE(gameManager::gamePaused);
  EXPECT_TRUE(Shown("PopUpCanvas/InstructionPopup"));
  EXPECT_TRUE(fm().isGamePaused);
}

// The content check: no kind of the shipped hunt may ask for more things than the picture holds,
// or the child could never finish it.
TEST_F(HuntTest, TheShippedPictureHoldsEnoughOfEveryKind) {
  Open();
  std::map<std::string, int> placed;
  g.w().ForEachObject([&](GameObject& o) {
    if (o.GetComponent<ItemTap>() && !o.isTemplate()) ++placed[o.tag];
  });
  for (int k = 0; k < 6; ++k) {
    SCOPED_TRACE(K(k).tag);
    EXPECT_LE(CountOf(k), placed[K(k).tag]);
    EXPECT_GE(CountOf(k), 1);
  }
  EXPECT_GE(placed["Misc"], 12);
}

}  // namespace
}  // namespace sb::test
