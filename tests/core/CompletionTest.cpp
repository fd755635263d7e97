/*
 * Ends levels in the loaded gameplay scene by calling gameManager directly, then checks what the
 * player would see, hear and have saved. A test seeds the settings, opens a level, ends it and
 * lets frames run, because panels, stars and advertisements arrive over time. ExpectPanelTween is
 * the shared way to end a level while following its panel frame by frame; the parameterised suite
 * applies it to one completion dialog after another. The remaining tests cover saved progress,
 * repeated or late calls, advertisement timing and failure. Stored level numbers count from 1,
 * while gameManager's LevelNumber counts from 0.
 */
#include <cmath>
#include <vector>

#include "GameplayFixture.h"
#include "core/ButtonsTweening.h"
#include "platform/render/Effects.h"

namespace sb::test {
namespace {

// The tween loop turns seconds into frames with this, so it covers the asked time only while
// Frames(1) advances the game by the same step.
constexpr float kDt = 1.0f / 60;
// The anchored height at which a panel waits before it drops in; 0 is its resting place, so tweens
// run from 2360 down to 0.
constexpr float kOffTop = 2360;

// ASSERT failures inside ExpectPanelTween leave only that helper, and the calling test carries on
// with its own checks.
class Completion : public GameplayTest {
 protected:
  // Completes (or fails) the level and records the panel's height every frame for `seconds`;
  // checks that it follows `ease` over `duration`, starting 0.25 s after a completion or at once
  // after a failure (give or take two frames).
  void ExpectPanelTween(const std::string& panel, Ease ease, float duration, float seconds,
                        bool fail = false, bool timeOver = false) {
    // The panel must still be parked before the level ends, otherwise the curve below would be
    // measured from the wrong start.
    RectTransform* r = g.Find(panel)->GetComponent<RectTransform>();
    ASSERT_FLOAT_EQ(r->anchoredPosition().y, kOffTop) << panel;
    double t0 = g.w().time.time();
    if (timeOver)
      gm().TimeRanOut();
    else if (fail)
      gm().OnLevelFail();
    else
      gm().OnLevelComplete();
    // Only `fail` removes the delay. A time-over caller has to pass both flags, since `timeOver`
    // alone would expect the card 0.25 s late.
    float delay = fail ? 0 : 0.25f;
    // `seconds` must exceed delay plus duration, because the panel has to rest at exactly 0 after
    // the loop: 1.4 s covers 0.25 + 1 for a completion, 1.2 s covers 1 for a failure.
    for (int i = 0; i < static_cast<int>(seconds / kDt); ++i) {
      g.Frames(1);
      float t = static_cast<float>(g.w().time.time() - t0) - delay;
      float y = r->anchoredPosition().y;
      bool fits = false;
      // Samples the ideal curve every eighth of a frame from two frames early to two frames late
      // and accepts any sample within 2 units. The fine step matters because a fast panel travels
      // far more than 2 units in one frame.
      for (float e = t - 2 * kDt; e <= t + 2 * kDt && !fits; e += kDt / 8) {
        // Clamping keeps the panel at 2360 before the tween starts and at 0 after it ends. An
        // eased value of 0.5 wants 1180; OutElastic overshoots 1, so the wanted height may dip
        // below 0.
        float want = kOffTop * (1 - Evaluate(ease, std::clamp(e / duration, 0.0f, 1.0f)));
        fits = std::fabs(want - y) < 2;
      }
      ASSERT_TRUE(fits) << panel << " at " << t << " s: y " << y;
    }
    EXPECT_FLOAT_EQ(r->anchoredPosition().y, 0);
  }
  bool ButtonsTweeningOn(int dialog) {
    return g.Find(kDialogs[dialog])->GetComponent<ButtonsTweening>()->enabled();
  }
};

// One row of the table. `dialog` indexes kDialogs and must name the dialog that owns `panel`;
// `stars` tells whether the three stars of the ordinary dialog are expected.
struct CompletionCase {
  int levelNumber;  // stored, 1-based; 0 for the last level of the sequence
  int dialog;
  const char* panel;
  Ease ease;
  float duration;
  bool stars;
  bool wonBefore = false;  // the whole game was finished on an earlier visit
};

class CompletionTable : public Completion, public ::testing::WithParamInterface<CompletionCase> {};

// The row with level number 0 resolves to LevelCount(), so it keeps meaning the last level when
// levels are added.
TEST_P(CompletionTable, ShowsItsDialogAndMovesTheProgressOn) {
  const CompletionCase& c = GetParam();
  const int number = c.levelNumber > 0 ? c.levelNumber : LevelCount();
  int index = number - 1;
  if (c.wonBefore) {
    // A finished game replays random levels; the last one is put in play by hand.
    StoreLevel(number);
    g.svc.settings.SetInt("FinishedGame", 1);
    ASSERT_TRUE(g.Load("04Gameplay"));
    SkipStoryCard(g);
    // Set after the load, since the scene picks its own level once the game is finished; `index`
    // is zero-based, unlike the stored number.
    gm().LevelNumber = index;
    g.Frames(1);
  } else {
    OpenAt(number);
  }
  // Read before completing, because the last level is expected to leave this value untouched.
  int storedBefore = Stored("Level_Number");
  ExpectPanelTween(c.panel, c.ease, c.duration, 1.4f);
  EXPECT_EQ(gm().gameStatus, GameStatus::LevelComplete);
  for (int d = 1; d < 8; ++d) {
    // Some slots of kDialogs are null and have no dialog to look up.
    if (kDialogs[d]) {
      EXPECT_EQ(Shown(kDialogs[d]), d == c.dialog) << d;
    }
  }
  EXPECT_TRUE(Shown("PopUpCanvas/PopUpBG"));
  EXPECT_TRUE(Shown("PopUpCanvas/RotatingBG"));
  EXPECT_FALSE(Shown(kHud));
  EXPECT_TRUE(ButtonsTweeningOn(c.dialog));
  EXPECT_GE(g.Find("Effects/ConfettiLeft")->GetComponent<ParticleSystem>()->playCount(), 1);
  EXPECT_TRUE(gm().isLevelCompButRetry);
  // Any other level moves on: winning stored level 3 (index 2) saves Level_Number 4, sets
  // levels_0_3 and leaves LevelNumber at 3. The last level has no successor, so its number stays.
  if (index == LevelCount() - 1) {
    EXPECT_EQ(Stored("FinishedGame"), 1);
    EXPECT_EQ(Stored("Level_Number"), storedBefore);
    EXPECT_TRUE(gm().IsLastLevel);
  } else {
    EXPECT_EQ(Stored("FinishedGame"), 0);
    EXPECT_EQ(Stored("Level_Number"), number + 1);
    EXPECT_EQ(Stored("levels_0_" + std::to_string(index + 1)), 1);
    EXPECT_EQ(gm().LevelNumber, index + 1);
  }
  EXPECT_EQ(Stored("Level_Completed"), 0);
  g.Seconds(2);
  // Star3 of the ordinary dialog is read for every row; where another dialog is shown it must have
  // stayed at scale 0.
  float starScale = g.Find("PopUpCanvas/Dialogs/CompleteDialog/Panel/Stars/Star3")->localScale().x;
  EXPECT_FLOAT_EQ(starScale, c.stars ? 1 : 0);
  EXPECT_EQ(Count("audio.play", "star"), c.stars ? 3 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Levels, CompletionTable,
    ::testing::Values(
        CompletionCase{1, 1, "PopUpCanvas/Dialogs/CompleteDialog/Panel", Ease::OutBounce, 1, true},
        CompletionCase{2, 5, "PopUpCanvas/Dialogs/CompleteCatchDialog/Panel", Ease::OutBounce, 1,
                       false},
        CompletionCase{3, 6, "PopUpCanvas/Dialogs/CompleteCollectDialog/Panel", Ease::OutBounce, 1,
                       false},
        CompletionCase{4, 7, "PopUpCanvas/Dialogs/CompletePuzzleDialog/Panel", Ease::OutBounce, 1,
                       false},
        CompletionCase{6, 1, "PopUpCanvas/Dialogs/CompleteDialog/Panel", Ease::OutBounce, 1, true},
        CompletionCase{10, 1, "PopUpCanvas/Dialogs/CompleteDialog/Panel", Ease::OutBounce, 1, true},
        CompletionCase{0, 1, "PopUpCanvas/Dialogs/CompleteDialog/Panel", Ease::OutElastic, 0.25f,
                       true, true}),
    [](const auto& info) {
      // Test names must be unique within the suite, so only one row may use level number 0.
      return info.param.levelNumber ? "LevelNumber" + std::to_string(info.param.levelNumber)
                                    : std::string("LastLevel");
    });

// The first win of the last level is the end of the whole game: the celebration takes the place
// of the completion dialog, with its own stars and fanfare, and leads back to the menu.
TEST_F(Completion, FirstWinOfTheLastLevelCelebratesTheWholeGame) {
  OpenAt(LevelCount());
  ExpectPanelTween("PopUpCanvas/GameCompleteDialog/Panel", Ease::OutBounce, 1, 1.4f);
  EXPECT_TRUE(Shown("PopUpCanvas/GameCompleteDialog"));
  for (int d = 1; d < 8; ++d) {
    if (kDialogs[d]) {
      EXPECT_FALSE(Shown(kDialogs[d])) << d;
    }
  }
  EXPECT_EQ(Stored("FinishedGame"), 1);
  EXPECT_EQ(Stored("Level_Number"), LevelCount());
  EXPECT_EQ(Count("audio.play", "fanfare"), 1);
  EXPECT_GE(g.Find("Effects/ConfettiLeft")->GetComponent<ParticleSystem>()->playCount(), 1);
  g.Seconds(2);
  for (const char* star : {"Star1", "Star2", "Star3"})
    EXPECT_FLOAT_EQ(
        g.Find("PopUpCanvas/GameCompleteDialog/Panel/Stars/" + std::string(star))->localScale().x,
        1)
        << star;
  EXPECT_EQ(Count("audio.play", "star"), 3);
  Press("PopUpCanvas/GameCompleteDialog/Panel/Menu");
  g.Seconds(7.1f);
  EXPECT_EQ(g.w().activeSceneName(), "02MainMenu");
}

// The middle part of the key comes from SceneNumber, so winning level 5 of set 2 must not mark
// level 5 of set 0.
TEST_F(Completion, ProgressKeyUsesTheStoredLevelSet) {
  g.svc.settings.SetInt("SceneNumber", 2);
  OpenAt(5);
  gm().OnLevelComplete();
  g.Seconds(1);
  EXPECT_EQ(Stored("levels_2_5"), 1);
  EXPECT_EQ(Stored("levels_0_5"), 0);
}

// Level_Completed is 4 while the stored level is 3, the one-ahead case. The table's rows show the
// other side, where the counter stays at 0.
TEST_F(Completion, LevelCounterMovesOnlyWhenItIsOneAhead) {
  g.svc.settings.SetInt("Level_Completed", 4);
  OpenAt(3);
  gm().OnLevelComplete();
  g.Seconds(1);
  EXPECT_EQ(Stored("Level_Completed"), 5);
  EXPECT_EQ(Stored("Level_Number"), 5);  // +1 in step with the counter, +1 for the level
}

// INT32_MAX has no successor, so the counter must stay put. The stored -5 must not be incremented
// to -4 either: progress follows the level actually played, number 1.
TEST_F(Completion, CorruptedCountersNeitherOverflowNorStopTheLevel) {
  g.svc.settings.SetInt("Level_Completed", INT32_MAX);
  OpenAt(-5);  // plays the first level
  gm().OnLevelComplete();
  g.Seconds(1);
  EXPECT_EQ(Stored("Level_Completed"), INT32_MAX);
  EXPECT_EQ(Stored("Level_Number"), 2);  // the next visit plays the level after the one won
  EXPECT_EQ(Stored("levels_0_1"), 1);
  EXPECT_TRUE(Shown(kDialogs[1]));
}

// Level 5 is counted once: the stored number becomes 6, not 7, and the zero-based index 5, with no
// further advertisement.
TEST_F(Completion, SecondCallOnlyReplaysTheSound) {
  OpenAt(5);
  gm().OnLevelComplete();
  g.Seconds(1);
  int interstitials = Count("ads.interstitial");
  gm().OnLevelComplete();
  g.Seconds(2);
  EXPECT_EQ(Count("audio.play", "complete"), 2);
  EXPECT_EQ(Stored("Level_Number"), 6);
  EXPECT_EQ(gm().LevelNumber, 5);
  EXPECT_EQ(Count("ads.interstitial"), interstitials);
}

// The advertisement is due 0.65 s after the call, 0.25 for the dialog plus 0.4. The first wait
// ends two frames short of that and the second runs one frame past it.
TEST_F(Completion, InterstitialFollowsTheDialogByFourTenths) {
  OpenAt(5);
  gm().OnLevelComplete();
  g.Seconds(0.25f + 0.4f - 2 * kDt);
  EXPECT_EQ(Count("ads.interstitial"), 0);
  g.Seconds(3 * kDt);
  EXPECT_EQ(Count("ads.interstitial"), 1);
}

// The remaining time is sampled just after the win and must be identical 20 s later. Unlike a
// failure, a completion does not pause the music.
TEST_F(Completion, CompletionStopsTheAdCountdownAndKeepsTheMusic) {
  OpenAt(5);
  g.Seconds(3);
  gm().OnLevelComplete();
  g.Seconds(0.1f);
  float left = TimeCount::instance->timeRemaining;
  g.Seconds(20);
  EXPECT_FLOAT_EQ(TimeCount::instance->timeRemaining, left);
  EXPECT_TRUE(TimeCount::instance->LevelCompleteBool);
  EXPECT_FALSE(TimeCount::instance->timerIsRunning);
  EXPECT_EQ(Count("audio.pause", "music_gameplay"), 0);
}

TEST_F(Completion, FailureAfterCompletionDoesNothing) {
  OpenAt(5);
  gm().OnLevelComplete();
  gm().OnLevelFail();
  g.Seconds(2);
  EXPECT_EQ(gm().gameStatus, GameStatus::LevelComplete);
  EXPECT_FALSE(Shown(kDialogs[3]));
  EXPECT_EQ(Count("haptics.vibrate"), 0);
}

using Failure = Completion;

TEST_F(Failure, FailCardBouncesInOverOneSecond) {
  OpenAt(5);
  ExpectPanelTween("PopUpCanvas/Dialogs/FailDialog/Panel", Ease::OutBounce, 1, 1.2f, true);
}

// Both flags are passed: `timeOver` selects TimeRanOut and `fail` drops the delay. The ordinary
// fail card must stay parked meanwhile.
TEST_F(Failure, TimeOverCardBouncesInOverOneSecond) {
  OpenAt(5);
  ExpectPanelTween("PopUpCanvas/Dialogs/TimeOverDialog/Panel", Ease::OutBounce, 1, 1.2f, true,
                   true);
  EXPECT_FLOAT_EQ(Anchored("PopUpCanvas/Dialogs/FailDialog/Panel").y, kOffTop);
}

// The second call in the same frame must add no vibration or jingle. Raindrops belong to a failure
// and clocks to running out of time, and the stored level stays 5 so that it can be retried.
TEST_F(Failure, FailedLevelShowsTheFailDialogOnce) {
  OpenAt(5);
  g.Seconds(1);
  gm().OnLevelFail();
  gm().OnLevelFail();
  EXPECT_EQ(gm().gameStatus, GameStatus::GameOver);
  EXPECT_TRUE(Shown(kDialogs[3]));
  EXPECT_FALSE(Shown(kDialogs[4]));
  EXPECT_FALSE(Shown(kHud));
  EXPECT_TRUE(g.Find("PopUpCanvas/PopUpBGPanel")->GetComponent<Image>()->enabled());
  EXPECT_EQ(Count("haptics.vibrate"), 1);
  EXPECT_EQ(Count("audio.play", "fail"), 1);
  EXPECT_EQ(Count("audio.pause", "music_gameplay"), 1);  // the jingle pauses the music
  g.Seconds(0.4f - 2 * kDt);
  EXPECT_EQ(Count("ads.interstitial"), 0);
  g.Seconds(1.2f);
  EXPECT_EQ(Count("ads.interstitial"), 1);
  EXPECT_FLOAT_EQ(Anchored("PopUpCanvas/Dialogs/FailDialog/Panel").y, 0);
  EXPECT_GE(g.Find("Effects/Raindrops")->GetComponent<ParticleSystem>()->playCount(), 1);
  EXPECT_EQ(g.Find("Effects/Clocks")->GetComponent<ParticleSystem>()->playCount(), 0);
  EXPECT_TRUE(g.Find(kDialogs[3])->GetComponent<ButtonsTweening>()->enabled());
  EXPECT_EQ(Stored("Level_Number"), 5);
  gm().OnLevelComplete();  // too late: only the sound
  EXPECT_EQ(gm().gameStatus, GameStatus::GameOver);
}

TEST_F(Failure, NoVibrationWhenSwitchedOff) {
  StoreLevel(5);
  g.svc.settings.SetInt("Vibration", 0);
  Open();
  gm().OnLevelFail();
  EXPECT_EQ(Count("haptics.vibrate"), 0);
}

}  // namespace
}  // namespace sb::test
