/*
 * Checks which level the gameplay scene picks from the stored settings, and what it writes back.
 * The stored Level_Number is 1-based and LevelNumber is the 0-based index, so the tests convert
 * between them throughout. Tests that need several stores build a new HeadlessGame per case and
 * fill its settings before Load, since the choice is made from what is stored by then.
 */
#include <set>

#include "GameplayFixture.h"

namespace sb::test {
namespace {

using LevelChoice = GameplayTest;

TEST_F(LevelChoice, EmptyStorePlaysTheFirstLevelWithHints) {
  // Nothing is stored first, unlike OpenAt, so the defaults written by the scene itself are what
  // the checks see.
  Open();
  EXPECT_EQ(gm().LevelNumber, 0);
  EXPECT_EQ(Stored("FirstPlay"), 1);
  EXPECT_EQ(Stored("Level_Number"), 1);
  EXPECT_TRUE(gm().ShowIndication);
  EXPECT_EQ(gm().gameStatus, GameStatus::GamePlaying);
  EXPECT_TRUE(Shown("Levels/Level0"));
  for (size_t i = 1; i < g.Find("Levels")->childCount(); ++i)
    EXPECT_FALSE(g.Find("Levels")->GetChild(i)->activeSelf()) << i;
  EXPECT_TRUE(Shown(kHud));
  for (const char* d : kDialogs) {
    // The dialog table has a null slot, which is skipped here.
    if (d) {
      EXPECT_FALSE(Shown(d)) << d;
    }
  }
  EXPECT_EQ(Count("ads.banner", "show"), 1);
  EXPECT_GE(Count("audio.play", "music_gameplay"), 1);
}

TEST_F(LevelChoice, LevelRecordsPointAtTheLevelParentsChildren) {
  OpenAt(4);
  // One record per level object, each object in exactly one record.
  ASSERT_EQ(gm().AllLevelsData.size(), g.Find("Levels")->childCount());
  // Equal counts plus no repeated object make the match between records and children one to one.
  std::set<const GameObject*> seen;
  for (const LevelsData& d : gm().AllLevelsData) {
    ASSERT_TRUE(d.Levels);
    EXPECT_EQ(d.Levels->parent(), g.Find("Levels"));
    EXPECT_TRUE(seen.insert(d.Levels.Get()).second) << d.Levels->name;
  }
  EXPECT_TRUE(gm().AllLevelsData[3].Levels->activeSelf());
}

TEST_F(LevelChoice, FinishedGameReplaysARandomMiddleLevelOnEveryVisit) {
  std::set<int> seen;
  // With 20 levels, last would be 19: the picks may be indices 1 to 18, which makes 18 different
  // values, or last - 1.
  const int last = LevelCount() - 1;
  for (uint32_t seed = 1; seed <= 200; ++seed) {
    HeadlessGame game(CoreTestAssets(), seed);
    game.svc.settings.SetInt("FirstPlay", 1);
    game.svc.settings.SetInt("FinishedGame", 1);
    game.svc.settings.SetInt("Level_Number", last + 1);
    ASSERT_TRUE(game.Load("04Gameplay"));
    SkipStoryCard(game);
    game.Frames(1);
    gameManager& m = *gameManager::instance.Get();
    ASSERT_GE(m.LevelNumber, 1) << "seed " << seed;
    ASSERT_LE(m.LevelNumber, last - 1) << "seed " << seed;
    // The pick replaces the stored number, so the store agrees with the level on screen.
    EXPECT_EQ(game.svc.settings.GetInt("Level_Number"), m.LevelNumber + 1);
    // The log lines' text, the colon with nothing after it included, is the game's own.
    EXPECT_TRUE(game.svc.log.Contains("Game is Finished Already: "));
    EXPECT_TRUE(game.svc.log.Contains("Selected Level is: " + std::to_string(m.LevelNumber + 1)));
    EXPECT_EQ(m.isCatchMG, m.LevelNumber == 1);
    EXPECT_EQ(m.isCollectMG, m.LevelNumber == 2);
    EXPECT_EQ(m.isPuzzleMG, m.LevelNumber == 3);
    seen.insert(m.LevelNumber);
  }
  // Every middle level comes up, never the first or the last.
  EXPECT_EQ(static_cast<int>(seen.size()), last - 1);
}

TEST_F(LevelChoice, MiniGameOfferFollowsTheLevelIndex) {
  struct Case {
    int stored;
    bool catchMG, collectMG, puzzleMG;
  };
  // Stored 2, 3 and 4 give indices 1, 2 and 3, one offer each; the neighbours 1 and 5, and a later
  // level, give none.
  for (Case c :
       {Case{1, false, false, false}, Case{2, true, false, false}, Case{3, false, true, false},
        Case{4, false, false, true}, Case{5, false, false, false}, Case{10, false, false, false}}) {
    HeadlessGame game(CoreTestAssets());
    game.svc.settings.SetInt("FirstPlay", 1);
    game.svc.settings.SetInt("Level_Number", c.stored);
    ASSERT_TRUE(game.Load("04Gameplay"));
    SkipStoryCard(game);
    gameManager& m = *gameManager::instance.Get();
    EXPECT_EQ(m.LevelNumber, c.stored - 1);
    EXPECT_EQ(m.isCatchMG, c.catchMG) << c.stored;
    EXPECT_EQ(m.isCollectMG, c.collectMG) << c.stored;
    EXPECT_EQ(m.isPuzzleMG, c.puzzleMG) << c.stored;
  }
}

TEST_F(LevelChoice, StoredNumberOutsideTheLevelsPlaysTheNearestLevel) {
  const int last = LevelCount() - 1;
  // INT32_MIN is there because taking 1 from it to get an index would overflow, so the number has
  // to be limited before the subtraction.
  for (auto [stored, index] :
       {std::pair{0, 0}, std::pair{-3, 0}, std::pair{142, last}, std::pair{INT32_MIN, 0}}) {
    HeadlessGame game(CoreTestAssets());
    game.svc.settings.SetInt("FirstPlay", 1);
    game.svc.settings.SetInt("Level_Number", stored);
    ASSERT_TRUE(game.Load("04Gameplay"));
    SkipStoryCard(game);
    game.Frames(2);
    gameManager& m = *gameManager::instance.Get();
    EXPECT_EQ(m.LevelNumber, index) << stored;
    // The corrected number is stored as well: 142 becomes the level count, and 0 or less becomes
    // 1.
    EXPECT_EQ(game.svc.settings.GetInt("Level_Number"), index + 1) << stored;
    EXPECT_EQ(m.gameStatus, GameStatus::GamePlaying);
    EXPECT_TRUE(game.Find("Levels")->GetChild(static_cast<size_t>(index))->activeSelf());
  }
}

TEST_F(LevelChoice, DevelopmentEditorKeepsTheAuthoredLevel) {
  // Set before the scene opens, because the level is chosen on the way in. The stored 6 would
  // otherwise give index 5.
  g.svc.app.platform = RuntimePlatform::OSXEditor;
  OpenAt(6);
  EXPECT_EQ(gm().LevelNumber, 0);  // the scene's own value
}

}  // namespace
}  // namespace sb::test
