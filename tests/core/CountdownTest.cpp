/*
 * Checks the level clock in the gameplay scene: its label, the single time-over it triggers,
 * pausing, and which levels are timed at all. Most tests overwrite the first level's time limit
 * after loading and before any frame counts it down, then advance simulated time. The frame-rate
 * test builds its own games instead, so that each step size starts from fresh state and empty call
 * records.
 */
#include <cmath>

#include "GameplayFixture.h"
#include "core/ButtonsTweening.h"
#include "platform/render/Effects.h"

namespace sb::test {
namespace {

class Countdown : public GameplayTest {
 protected:
  // Level index 0 with its time replaced before the first frame.
  void OpenTimed(float seconds, bool timed = true) {
    // Stored level 1 is index 0 of AllLevelsData, the entry changed below. The change has to
    // follow the load, which creates the gameManager holding that data.
    StoreLevel(1);
    ASSERT_TRUE(g.Load("04Gameplay"));
    SkipStoryCard(g);
    gm().AllLevelsData[0].IfLevelConsistTime = timed;
    gm().AllLevelsData[0].LevelsTime = seconds;
  }
  std::string Label() { return g.Find(kTimeLabel)->GetComponent<Text>()->text; }
};

// One frame leaves slightly less than 65 s, and the label drops the fraction: one minute and 4
// whole seconds. The hundredths depend on the frame length, so only their presence is checked,
// through the label's size.
TEST_F(Countdown, FirstFrameOfA65SecondLevelShowsOneMinuteFour) {
  OpenTimed(65);
  g.Frames(1);
  EXPECT_TRUE(Shown(kTimePanel));
  EXPECT_EQ(Label().substr(0, 5), "01:04");
  EXPECT_EQ(Label().size(), 8u);  // mm:ss:cc
}

// Three seconds is no whole number of 0.7 s steps, so the coarsest rate jumps past zero; the label
// must still read 00:00 rather than something negative.
TEST_F(Countdown, TimeOverRunsOnceWhateverTheFrameRate) {
  for (float dt : {1.0f / 60, 1.0f / 30, 0.1f, 0.7f}) {
    SCOPED_TRACE(dt);
    HeadlessGame game(CoreTestAssets());
    game.svc.settings.SetInt("FirstPlay", 1);
    game.svc.settings.SetInt("Vibration", 1);
    game.svc.settings.SetInt("Level_Number", 1);
    ASSERT_TRUE(game.Load("04Gameplay"));
    SkipStoryCard(game);
    gameManager& m = *gameManager::instance.Get();
    m.AllLevelsData[0].IfLevelConsistTime = true;
    m.AllLevelsData[0].LevelsTime = 3;
    Text* label = game.Find(kTimeLabel)->GetComponent<Text>();
    int failFrames = 0;
    std::string labelWhenOver;
    // Rounding up covers at least 6 s at any rate, for example 9 frames of 0.7 s: 3 s for the
    // clock and the rest for the card's drop.
    for (int i = 0; i < static_cast<int>(std::ceil(6 / dt)); ++i) {
      bool before = m.IsTimeOver;
      game.Frames(1, dt);
      // Counts changes of IsTimeOver from false to true, so a flag that was cleared and raised
      // again would show up as 2.
      if (!before && m.IsTimeOver) {
        ++failFrames;
        labelWhenOver = label->text;
      }
    }
    EXPECT_EQ(failFrames, 1);
    EXPECT_EQ(labelWhenOver.substr(0, 5), "00:00");
    EXPECT_EQ(m.gameStatus, GameStatus::GameOver);
    EXPECT_TRUE(m.isGameOver);
    EXPECT_FALSE(m.IsGameStart);
    EXPECT_EQ(game.svc.recorder.Count("haptics.vibrate"), 1);
    EXPECT_EQ(game.svc.recorder.Count("audio.play", "fail"), 1);
    EXPECT_TRUE(game.Find(kDialogs[4])->activeInHierarchy());
    EXPECT_FALSE(game.Find(kDialogs[3])->activeInHierarchy());
    // Run long enough for the time-over card to have arrived.
    EXPECT_FLOAT_EQ(game.Find("PopUpCanvas/Dialogs/TimeOverDialog/Panel")
                        ->GetComponent<RectTransform>()
                        ->anchoredPosition()
                        .y,
                    0);
    EXPECT_GE(game.Find("Effects/Clocks")->GetComponent<ParticleSystem>()->playCount(), 1);
    EXPECT_EQ(game.Find("Effects/Raindrops")->GetComponent<ParticleSystem>()->playCount(), 0);
    EXPECT_TRUE(game.Find(kDialogs[4])->GetComponent<ButtonsTweening>()->enabled());
  }
}

// The 2 s limit is set but switched off, and the run lasts five times as long.
TEST_F(Countdown, UntimedLevelNeverShowsTheClockOrRunsOut) {
  OpenTimed(2, /*timed=*/false);
  g.Seconds(10);
  EXPECT_FALSE(Shown(kTimePanel));
  EXPECT_EQ(gm().gameStatus, GameStatus::GamePlaying);
  EXPECT_FALSE(gm().IsTimeOver);
}

// The 30 s wait is shorter than the 60 s or so left, so the exact comparison of gameTime is what
// proves the clock stood still.
TEST_F(Countdown, PausedClockDoesNotCount) {
  OpenTimed(65);
  g.Seconds(5);
  Back();
  float left = gm().gameTime;
  g.Seconds(30);
  EXPECT_FLOAT_EQ(gm().gameTime, left);
  EXPECT_EQ(gm().gameStatus, GameStatus::Pause);
}

// Only level 6 races the clock: the tutorial (level 0) lets a first-time player take their time.
TEST_F(Countdown, SceneTimesLevelSixButNotTheTutorial) {
  // `i` is zero-based, so the timed entry at index 6 is stored level number 7.
  Open();
  for (size_t i = 0; i < gm().AllLevelsData.size(); ++i) {
    const LevelsData& d = gm().AllLevelsData[i];
    EXPECT_EQ(d.IfLevelConsistTime, i == 6) << i;
    if (d.IfLevelConsistTime) {
      EXPECT_GT(d.LevelsTime, 30) << i;
    }
  }
}

}  // namespace
}  // namespace sb::test
