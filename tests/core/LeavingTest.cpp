/*
 * Checks the ways out of the gameplay scene: next level, retry, menu and the mini-game offers. A
 * typical test stores a level number, opens the scene, brings up a dialog by completing, failing
 * or pausing, presses a button, then steps time through the loading transition and looks at which
 * scene is active. Stored numbers are 1-based while LevelNumber is 0-based, so stored 5 plays
 * index 4. The pause flag is static, so it outlives a single gameManager; several tests raise it
 * beforehand to see that leaving clears it.
 */
#include "GameplayFixture.h"
#include "platform/scene/SceneCatalogue.h"

namespace sb::test {
namespace {

constexpr float kDt = 1.0f / 60;
constexpr const char* kCompletePanel = "PopUpCanvas/Dialogs/CompleteDialog/Panel";
constexpr const char* kFailPanel = "PopUpCanvas/Dialogs/FailDialog/Panel";
constexpr const char* kPausePanel = "PopUpCanvas/Dialogs/PauseDialog/Panel";
constexpr const char* kTimeOverPanel = "PopUpCanvas/Dialogs/TimeOverDialog/Panel";

class Leaving : public GameplayTest {
 protected:
  // Runs until just before the 7 s transition ends: the scene must still be the gameplay one.
  void ExpectLoadAfterSevenSeconds(const std::string& scene, float alreadyRun = 0) {
    // With alreadyRun at 0.3 this stops two frames short of 7 s after the press, and the four
    // frames below end two frames past it. The load must fall inside that window, so callers have
    // to pass on any time they stepped since the press.
    g.Seconds(7 - alreadyRun - 2 * kDt);
    EXPECT_EQ(g.w().activeSceneName(), "04Gameplay") << "loaded too early";
    EXPECT_EQ(g.w().activeSceneIndex(), 3);
    g.Seconds(4 * kDt);
    EXPECT_EQ(g.w().activeSceneName(), scene);
  }
  void Complete() {
    gm().OnLevelComplete();
    g.Seconds(2);
  }
};

TEST_F(Leaving, NextReloadsTheSceneAtTheNextLevel) {
  OpenAt(5);
  Complete();
  // Raised by hand so that the check after the press proves Next lowers it. Left up, it would also
  // bring the interstitial step into the transition, which the unchanged count below rules out.
  gameManager::gamePaused = true;
  Press("PopUpCanvas/Dialogs/CompleteDialog/Panel/Buttons/Next");
  EXPECT_FALSE(gameManager::gamePaused);
  EXPECT_TRUE(Shown(kLoading));
  g.Seconds(0.3f);
  EXPECT_FLOAT_EQ(Anchored(kCompletePanel).x, 1260);
  int interstitials = Count("ads.interstitial");
  ExpectLoadAfterSevenSeconds("04Gameplay", 0.3f);
  EXPECT_EQ(Count("ads.interstitial"), interstitials);  // the flag was cleared first
  // The level starts on the first frame after a load, so one frame runs before the new gameManager
  // is read. Level 5 was completed, so 6 is stored and index 5 plays.
  g.Frames(1);
  EXPECT_EQ(gm().LevelNumber, 5);
  EXPECT_TRUE(Shown(("Levels/" + LevelOrder()[5]).c_str()));
  EXPECT_FALSE(Shown(kLoading));
}

TEST_F(Leaving, RetryAfterCompletionPlaysTheSameLevelAndKeepsTheNextOneOpen) {
  OpenAt(5);
  Complete();
  EXPECT_EQ(Stored("Level_Number"), 6);
  Press("PopUpCanvas/Dialogs/CompleteDialog/Panel/Buttons/Retry");
  // Completion moved the stored number from 5 to 6 and the first tap brings it back to 5. The
  // second tap still finds the button shown, and must neither change the number again nor start a
  // second transition.
  Press("PopUpCanvas/Dialogs/CompleteDialog/Panel/Buttons/Retry");  // a double tap counts once
  EXPECT_EQ(Stored("Level_Number"), 5);
  // The marks use the 0-based index: 4 is the level just finished, 5 the one after it. Both must
  // survive the retry.
  EXPECT_EQ(Stored("levels_0_4"), 1);
  EXPECT_EQ(Stored("levels_0_5"), 1);
  ExpectLoadAfterSevenSeconds("04Gameplay");
  g.Frames(1);
  EXPECT_EQ(gm().LevelNumber, 4);
}

TEST_F(Leaving, RetryAfterFailureLeavesTheProgressAlone) {
  OpenAt(5);
  gm().OnLevelFail();
  g.Seconds(2);
  Back();  // on a result dialog only the flag is set
  ASSERT_TRUE(gameManager::gamePaused);
  Press("PopUpCanvas/Dialogs/FailDialog/Panel/Buttons/Retry");
  EXPECT_FALSE(gameManager::gamePaused);
  EXPECT_EQ(Stored("Level_Number"), 5);
  // A failed level earns no mark, unlike the completed one in the test above.
  EXPECT_EQ(Stored("levels_0_4"), 0);
  int interstitials = Count("ads.interstitial");
  g.Seconds(0.3f);
  EXPECT_FLOAT_EQ(Anchored(kFailPanel).x, -1260);  // the transition slides it away
  ExpectLoadAfterSevenSeconds("04Gameplay", 0.3f);
  EXPECT_EQ(Count("ads.interstitial"), interstitials);
  g.Frames(1);
  EXPECT_EQ(gm().LevelNumber, 4);
  EXPECT_EQ(gm().gameStatus, GameStatus::GamePlaying);
}

// The number stored is one past the end, which the finished game replaces on the next visit.
TEST_F(Leaving, RetryAfterTheLastLevelStoresOnePastTheEnd) {
  OpenAt(LevelCount());
  Complete();
  // Called directly instead of through a button, so the test does not depend on which dialog the
  // last level ends with.
  gm().Retry();
  EXPECT_EQ(Stored("Level_Number"), LevelCount() + 1);
  ExpectLoadAfterSevenSeconds("04Gameplay");
  g.Frames(1);
  EXPECT_GE(gm().LevelNumber, 1);  // the finished game picks a middle level
  EXPECT_LE(gm().LevelNumber, LevelCount() - 2);
}

TEST_F(Leaving, MenuFromThePauseSlidesEveryPanelAway) {
  OpenAt(5);
  Back();
  Press("PopUpCanvas/Dialogs/PauseDialog/Panel/Buttons/Menu");
  EXPECT_FALSE(gameManager::gamePaused);
  // The pause had stopped the time scale. It has to be back at 1 for the transition to run at
  // normal speed.
  EXPECT_EQ(g.w().time.timeScale, 1);
  // Long enough for the slides to reach their ends; the same 1.3 s is then taken off the wait for
  // the load.
  g.Seconds(1.3f);
  EXPECT_FLOAT_EQ(Anchored(kCompletePanel).x, 1260);
  EXPECT_FLOAT_EQ(Anchored(kFailPanel).x, -1260);
  EXPECT_FLOAT_EQ(Anchored(kPausePanel).y, -2360);
  EXPECT_FLOAT_EQ(Anchored(kTimeOverPanel).y, -2360);
  EXPECT_FLOAT_EQ(Anchored(kLoading).x, 1);
  EXPECT_FLOAT_EQ(Anchored(kLoading).y, 1);
  ExpectLoadAfterSevenSeconds("02MainMenu", 1.3f);
}

// A scene that cannot be loaded: the loading panel goes, the dialog pressed on comes back as it
// was, and its buttons answer again.
TEST_F(Leaving, AFailedLoadGivesBackTheDialogItCameFrom) {
  struct Case {
    int levelNumber;
    const char* dialog;  // shown before the press, with its panel
    const char* button;
    const char* scene;  // the one whose file is missing
    bool paused;        // the game stays paused behind the dialog
  };
  // One case leaves from a result dialog with time running, the other from the pause dialog, where
  // the flag and the stopped time must come back too.
  const Case cases[] = {
      {2, "PopUpCanvas/Dialogs/CompleteCatchDialog",
       "PopUpCanvas/Dialogs/CompleteCatchDialog/Panel/Buttons/PlayMiniGame", "07ObjectsCatching",
       false},
      {5, "PopUpCanvas/Dialogs/PauseDialog", "PopUpCanvas/Dialogs/PauseDialog/Panel/Buttons/Menu",
       "02MainMenu", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scene);
    OpenAt(c.levelNumber);
    if (c.paused)
      Back();
    else
      Complete();
    const std::string panel = std::string(c.dialog) + "/Panel";
    ASSERT_TRUE(Shown(c.dialog));
    const Vec2 at = Anchored(panel.c_str());
    const GameStatus status = gm().gameStatus;
    // A copy, because the catalogue is cleared next and the full list is needed again for the
    // second press. Entries go back in the same order, with just the target scene's file swapped
    // for one that does not exist.
    std::vector<SceneEntry> kept = g.w().catalogue().scenes();
    g.w().catalogue().Clear();
    for (SceneEntry e : kept) {
      if (e.name == c.scene) e.file = "scenes/Missing.json";
      g.w().catalogue().Add(e);
    }

    Press(c.button);
    // Just past the 7 s mark, so the load has been tried and has failed by the time the checks
    // run.
    g.Seconds(7.2f);
    EXPECT_EQ(g.w().activeSceneName(), "04Gameplay");
    EXPECT_FALSE(Shown(kLoading));
    EXPECT_TRUE(Shown(c.dialog));
    EXPECT_FLOAT_EQ(Anchored(panel.c_str()).x, at.x);
    EXPECT_FLOAT_EQ(Anchored(panel.c_str()).y, at.y);
    EXPECT_EQ(gm().gameStatus, status);
    // Menu lowers the flag and restarts time when pressed, so for the pause case these values show
    // that the failure put the pause back.
    EXPECT_EQ(gameManager::gamePaused, c.paused);
    EXPECT_EQ(g.w().time.timeScale, c.paused ? 0 : 1);

    // The guard is released: the same button tries again.
    Press(c.button);
    EXPECT_TRUE(Shown(kLoading));
    // The real entries return while the second transition is still waiting. Its load therefore
    // succeeds, and the next case starts from a complete catalogue.
    g.w().catalogue().Clear();
    for (const SceneEntry& e : kept) g.w().catalogue().Add(e);
    g.Seconds(7);
    EXPECT_EQ(g.w().activeSceneName(), c.scene);
  }
}

struct MiniGameCase {
  int levelNumber;
  const char* button;
  const char* scene;
  bool (*landed)();  // the mini-game's isLandedFromGP
};

// Derives from Leaving to reuse its helpers, and takes the level, button, target scene and landing
// flag from the parameter.
class MiniGames : public Leaving, public ::testing::WithParamInterface<MiniGameCase> {};

TEST_P(MiniGames, OfferSetsTheLandingFlagAndLeavesForTheMiniGame) {
  const MiniGameCase& c = GetParam();
  OpenAt(c.levelNumber);
  Complete();
  gameManager::gamePaused = true;
  Press(c.button);
  EXPECT_TRUE(c.landed());
  EXPECT_FALSE(gameManager::gamePaused);
  EXPECT_EQ(Stored("Level_Number"), c.levelNumber + 1);  // coming back plays the next level
  ExpectLoadAfterSevenSeconds(c.scene);
}

// Stored levels 2, 3 and 4 are indices 1, 2 and 3, the ones whose completion brings up a mini-game
// dialog. The scene name serves as the test name, which works because it holds just letters and
// digits.
INSTANTIATE_TEST_SUITE_P(
    Offers, MiniGames,
    ::testing::Values(
        MiniGameCase{2, "PopUpCanvas/Dialogs/CompleteCatchDialog/Panel/Buttons/PlayMiniGame",
                     "07ObjectsCatching", [] { return bool(CatchItemsManager::isLandedFromGP); }},
        MiniGameCase{3, "PopUpCanvas/Dialogs/CompleteCollectDialog/Panel/Buttons/PlayMiniGame",
                     "06CollectItems", [] { return bool(FindObjectsManager::isLandedFromGP); }},
        MiniGameCase{4, "PopUpCanvas/Dialogs/CompletePuzzleDialog/Panel/Buttons/PlayMiniGame",
                     "05Puzzle", [] { return bool(PuzzleManager::isLandedFromGP); }}),
    [](const auto& info) { return std::string(info.param.scene); });

TEST_F(Leaving, InterstitialStepOnlyWhileThePauseFlagIsSet) {
  OpenAt(5);
  gameManager::gamePaused = true;
  gm().LoadingScreen("02MainMenu", 3);
  // The transition waits 2 s, makes its advertising requests, then waits the 3 s passed in. The
  // checks fall two frames before 2 s, one frame after it, one frame before 5 s and two frames
  // after it.
  g.Seconds(2 - 2 * kDt);
  EXPECT_EQ(Count("ads.interstitial"), 0);
  int banners = Count("ads.banner", "show");
  g.Seconds(3 * kDt);
  EXPECT_EQ(Count("ads.interstitial"), 1);
  EXPECT_EQ(Count("ads.banner", "show"), banners + 1);
  g.Seconds(3 - 2 * kDt);
  EXPECT_EQ(g.w().activeSceneName(), "04Gameplay");
  g.Seconds(3 * kDt);
  EXPECT_EQ(g.w().activeSceneName(), "02MainMenu");
}

TEST_F(Leaving, LoadingTitleShowsTheAdPictureOnlyWithANetwork) {
  for (auto net : {NetworkReachability::NotReachable, NetworkReachability::CarrierData,
                   NetworkReachability::LocalAreaNetwork}) {
    // A fresh game for each network state, with reachability set before the scene loads. The
    // fixture's own game stays unloaded here, so gameManager::instance belongs to this one.
    HeadlessGame game(CoreTestAssets());
    game.svc.app.reachability = net;
    game.svc.settings.SetInt("FirstPlay", 1);
    game.svc.settings.SetInt("Level_Number", 5);
    ASSERT_TRUE(game.Load("04Gameplay"));
    SkipStoryCard(game);
    game.Frames(1);
    Image* title = game.Find("LoadingCanvas/Loading/Title")->GetComponent<Image>();
    // Read before Menu runs, as the transition may replace the sprite. The last check in the loop
    // makes sure the two pictures differ, or the comparison would prove nothing.
    std::string authored = title->sprite;
    gameManager::instance->Menu();
    bool online = net != NetworkReachability::NotReachable;
    EXPECT_EQ(title->sprite, online ? gameManager::instance->LoadingAd : authored);
    EXPECT_NE(gameManager::instance->LoadingAd, authored);
  }
}

}  // namespace
}  // namespace sb::test
