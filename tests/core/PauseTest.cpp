#include "GameplayFixture.h"
#include "platform/physics/Physics2D.h"

namespace sb::test {
namespace {

// A level object that counts the presses that reach it.
class TapProbe : public Component {
 public:
  int presses = 0;
  void OnMouseDown() override { ++presses; }
};

class PauseResume : public GameplayTest {
 protected:
  void ExpectPaused() {
    EXPECT_TRUE(gameManager::gamePaused);
    EXPECT_EQ(gm().gameStatus, GameStatus::Pause);
    EXPECT_EQ(g.w().time.timeScale, 0);
    EXPECT_TRUE(Shown(kDialogs[0]));
    EXPECT_TRUE(Shown("PopUpCanvas/PopUpBG"));
    EXPECT_TRUE(g.Find("PopUpCanvas/PopUpBGPanel")->GetComponent<Image>()->enabled());
    EXPECT_FALSE(Shown(kHud));
    EXPECT_FALSE(gm().IsGameStart);
  }
};

TEST_F(PauseResume, BackKeyPausesOnceAndResumeContinues) {
  OpenAt(1);
  int clicks = Count("audio.play", "click");
  Back();
  ExpectPaused();
  EXPECT_EQ(Count("ads.interstitial"), 1);
  EXPECT_EQ(Count("audio.play", "click"), clicks + 1);

  Back();  // a second press does nothing
  ExpectPaused();
  EXPECT_EQ(Count("ads.interstitial"), 1);
  EXPECT_EQ(Count("audio.play", "click"), clicks + 1);

  int banners = Count("ads.banner", "show");
  Press("PopUpCanvas/Dialogs/PauseDialog/Panel/Buttons/Resume");
  EXPECT_FALSE(gameManager::gamePaused);
  EXPECT_EQ(gm().gameStatus, GameStatus::GamePlaying);
  EXPECT_EQ(g.w().time.timeScale, 1);
  EXPECT_FALSE(Shown(kDialogs[0]));
  EXPECT_TRUE(Shown(kHud));
  EXPECT_FALSE(g.Find("PopUpCanvas/PopUpBGPanel")->GetComponent<Image>()->enabled());
  EXPECT_TRUE(gm().IsGameStart);
  EXPECT_EQ(Count("ads.banner", "show"), banners + 1);

  Back();  // paused again after resuming
  ExpectPaused();
}

TEST_F(PauseResume, PauseButtonPauses) {
  OpenAt(1);
  Press("GameCanvas/HUD/PauseButton");
  ExpectPaused();
}

TEST_F(PauseResume, ResumeOutsideThePauseDoesNothing) {
  OpenAt(1);
  gm().Resume();
  EXPECT_EQ(gm().gameStatus, GameStatus::GamePlaying);
  EXPECT_EQ(Count("ads.banner", "show"), 1);
}

TEST_F(PauseResume, BackKeyOnAResultDialogOnlySetsTheFlag) {
  OpenAt(3);
  gm().OnLevelComplete();
  g.Seconds(2);
  int interstitials = Count("ads.interstitial");
  Back();
  EXPECT_TRUE(gameManager::gamePaused);
  EXPECT_EQ(gm().gameStatus, GameStatus::LevelComplete);
  EXPECT_FALSE(Shown(kDialogs[0]));
  EXPECT_EQ(g.w().time.timeScale, 1);
  EXPECT_EQ(Count("ads.interstitial"), interstitials);

  // Next clears the flag, so the next visit can be paused again.
  Press("PopUpCanvas/Dialogs/CompleteCollectDialog/Panel/Buttons/Next");
  EXPECT_FALSE(gameManager::gamePaused);
  g.Seconds(7.1f);
  ASSERT_EQ(gm().LevelNumber, 3);
  EXPECT_EQ(gm().gameStatus, GameStatus::GamePlaying);
  PressGo();
  Back();
  EXPECT_EQ(gm().gameStatus, GameStatus::Pause);
  EXPECT_TRUE(Shown(kDialogs[0]));
}

TEST_F(PauseResume, BackKeyDuringTheLoadingPanelDoesNotFreezeTheNextVisit) {
  OpenAt(3);
  gm().OnLevelComplete();
  g.Seconds(2);
  gm().Next();
  g.Seconds(1);
  Back();
  EXPECT_TRUE(gameManager::gamePaused);
  g.Seconds(6.1f);
  ASSERT_EQ(gm().LevelNumber, 3);
  EXPECT_FALSE(gameManager::gamePaused);
  PressGo();
  Back();
  EXPECT_EQ(gm().gameStatus, GameStatus::Pause);
}

TEST_F(PauseResume, OpenDialogsKeepTapsAwayFromTheLevel) {
  OpenAt(5);
  GameObject& piece = g.w().CreateObject("Piece", g.Find("Levels/Level4"));
  piece.SetPosition({0, -8.5f, 0});  // below every dialog card
  piece.AddComponent<BoxCollider2D>().size = {3, 1.5f};
  auto& probe = piece.AddComponent<TapProbe>();
  g.Frames(1);
  Vec2 at = g.WorldToScreen(piece.position());
  g.Tap(at);
  ASSERT_EQ(probe.presses, 1);
  gm().OnLevelComplete();
  g.Seconds(2);
  g.Tap(at);
  EXPECT_EQ(probe.presses, 1);
}

TEST_F(PauseResume, SettingsButtonOpensTheAudioPanel) {
  OpenAt(1);
  Press("GameCanvas/HUD/SettingsButton");
  EXPECT_TRUE(Shown("SoundsManager/SettingsPanel"));
  g.Seconds(1.2f);  // the card's buttons pop in one after another
  Press("SoundsManager/SettingsPanel/Card/Ok");
  EXPECT_FALSE(Shown("SoundsManager/SettingsPanel"));
}

// The back key while the settings card is up closes the card instead of pausing under it, where
// its buttons would stay half popped in; the next back key pauses.
TEST_F(PauseResume, BackKeyClosesTheSettingsCardFirst) {
  OpenAt(1);
  Press("GameCanvas/HUD/SettingsButton");
  g.Frames(3);
  g.w().input.PressBack();
  g.Frames(2);
  EXPECT_FALSE(Shown("SoundsManager/SettingsPanel"));
  EXPECT_EQ(gm().gameStatus, GameStatus::GamePlaying);
  EXPECT_FALSE(gameManager::gamePaused);
  g.w().input.PressBack();
  g.Frames(2);
  EXPECT_EQ(gm().gameStatus, GameStatus::Pause);
}

// The card holds a timed level as the pause does, and its OK closes it and lets the level go on.
TEST_F(PauseResume, SettingsCardHoldsTheLevelUntilItsOk) {
  OpenAt(17);  // a timed level
  ASSERT_TRUE(gm().AllLevelsData.at(16).IfLevelConsistTime);
  Press("GameCanvas/HUD/SettingsButton");
  const float held = gm().gameTime;
  g.Seconds(10);
  EXPECT_EQ(gm().gameTime, held);
  EXPECT_EQ(gm().gameStatus, GameStatus::Pause);
  EXPECT_FALSE(Shown(kDialogs[0])) << "no pause dialog under the card";
  EXPECT_FALSE(Shown(kHud));
  EXPECT_TRUE(Shown("SoundsManager/SettingsPanel"));

  Press("SoundsManager/SettingsPanel/Card/Ok");
  EXPECT_FALSE(Shown("SoundsManager/SettingsPanel"));
  EXPECT_FALSE(gameManager::gamePaused);
  EXPECT_EQ(gm().gameStatus, GameStatus::GamePlaying);
  EXPECT_TRUE(Shown(kHud));
  g.Seconds(2);
  EXPECT_NEAR(gm().gameTime, held - 2, 0.1f);
  Back();  // and the back key pauses as before
  ExpectPaused();
}

}  // namespace
}  // namespace sb::test
