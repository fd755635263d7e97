#include <gtest/gtest.h>

#include <map>
#include <string>

#include "../core/LevelOrder.h"
#include "../core/PassStory.h"
#include "core/gameManager.h"
#include "game/GameTypes.h"
#include "platform/headless/HeadlessGame.h"
#include "platform/scene/SceneCatalogue.h"
#include "platform/ui/UI.h"
#include "shell/levelManager.h"

namespace sb {
namespace {

class LevelSelection : public ::testing::Test {
 protected:
  void SetUp() override { RegisterGameTypes(); }
  void Open() {
    ASSERT_TRUE(g.Load("03LevelSelection"));
    g.Frames(2);
  }
  static std::string Path(int i) { return "Canvas/Map/LevelGrid/Level" + std::to_string(i + 1); }
  bool Open(int i) { return g.Find(Path(i))->GetComponent<Button>()->interactable; }
  bool LockShown(int i) { return g.Find(Path(i) + "/Lock")->activeInHierarchy(); }
  // Indices of the buttons a child can press, checked against their lock overlays.
  std::vector<int> OpenButtons() {
    std::vector<int> open;
    for (int i = 0; i < test::LevelCount(); ++i) {
      EXPECT_NE(Open(i), LockShown(i)) << "button " << i;
      if (Open(i)) open.push_back(i);
    }
    return open;
  }

  HeadlessGame g;
};

TEST_F(LevelSelection, EmptyStoreOpensOnlyTheFirstLevel) {
  Open();
  EXPECT_EQ(OpenButtons(), std::vector<int>{0});
  EXPECT_EQ(g.svc.settings.GetInt("levels_0_0"), 1);
  auto* lm = g.Find("LevelManager")->GetComponent<levelManager>();
  EXPECT_EQ(static_cast<int>(lm->levelButton.size()), test::LevelCount());
  EXPECT_EQ(g.svc.recorder.Count("ads.banner", "hide"), 1);
}

TEST_F(LevelSelection, OnlyAStoredOneUnlocks) {
  const std::map<std::string, int> stored{
      {"levels_0_1", 1}, {"levels_0_2", 2}, {"levels_0_3", -1},
      {"levels_0_4", 1}, {"levels_1_5", 1},  // another set's key
  };
  for (auto& [k, v] : stored) g.svc.settings.SetInt(k, v);
  Open();
  EXPECT_EQ(OpenButtons(), (std::vector<int>{0, 1, 4}));
}

// "SceneNumber" is never written by the game, so one set per number reads set 0 like one set
// does; a number without a container keeps the authored one and reads its own keys.
TEST_F(LevelSelection, SetsOfLevelsFollowTheStoredSceneNumber) {
  for (int sceneNumber : {0, 7}) {
    g.svc.settings.Clear();
    if (sceneNumber) g.svc.settings.SetInt("SceneNumber", sceneNumber);
    g.svc.settings.SetInt("levels_" + std::to_string(sceneNumber) + "_2", 1);
    ASSERT_TRUE(g.Load("03LevelSelection"));
    g.Find("LevelManager")->GetComponent<levelManager>()->gamePlayScenes = GamePlayScenes::Multiple;
    g.Frames(2);
    EXPECT_EQ(OpenButtons(), (std::vector<int>{0, 2})) << sceneNumber;
    EXPECT_EQ(g.svc.settings.GetInt("levels_" + std::to_string(sceneNumber) + "_0"), 1);
  }
}

TEST_F(LevelSelection, LevelsWonInTheGameplaySceneOpenTheirSuccessors) {
  for (int k = 0; k < 4; ++k) {
    ASSERT_TRUE(g.Load("04Gameplay"));
    sb::test::SkipStoryCard(g);
    g.Frames(2);
    gameManager* gm = gameManager::instance.Get();
    ASSERT_NE(gm, nullptr);
    ASSERT_EQ(gm->LevelNumber, k);
    gm->OnLevelComplete();
    g.Seconds(1);
  }
  Open();
  EXPECT_EQ(OpenButtons(), (std::vector<int>{0, 1, 2, 3, 4}));
}

TEST_F(LevelSelection, ChoosingALevelStoresItAndOpensTheGameplaySceneFiveSecondsLater) {
  // Levels 0-3 are open, so the gameplay scene has been visited before.
  g.svc.settings.SetInt("FirstPlay", 1);
  for (int i = 0; i < 4; ++i) g.svc.settings.SetInt("levels_0_" + std::to_string(i), 1);
  Open();
  ASSERT_TRUE(g.TapObject(Path(3)));
  EXPECT_EQ(g.svc.settings.GetInt("Level_Number"), 4);
  EXPECT_TRUE(g.Find("Canvas/Loading")->activeInHierarchy());
  EXPECT_EQ(g.svc.recorder.Count("audio.play", "click"), 1);
  g.Seconds(4.9f);
  EXPECT_EQ(g.w().activeSceneName(), "03LevelSelection");
  g.Seconds(0.2f);
  EXPECT_TRUE(EqualsNoCase(g.w().activeSceneName(), "04GamePlay"));
  EXPECT_EQ(gameManager::instance->LevelNumber, 3);
}

// The gameplay scene's file is gone: the loading panel leaves and the tiles answer again.
TEST_F(LevelSelection, AFailedLoadGivesTheTilesBack) {
  g.svc.settings.SetInt("FirstPlay", 1);
  g.svc.settings.SetInt("levels_0_1", 1);
  Open();
  std::vector<SceneEntry> kept = g.w().catalogue().scenes();
  g.w().catalogue().Clear();
  for (SceneEntry& e : kept) {
    if (EqualsNoCase(e.name, "04GamePlay")) e.file = "scenes/NoSuchScene.json";
    g.w().catalogue().Add(e);
  }
  ASSERT_TRUE(g.TapObject(Path(1)));
  ASSERT_TRUE(g.Find("Canvas/Loading")->activeInHierarchy());
  g.Seconds(5.5f);
  EXPECT_EQ(g.w().activeSceneName(), "03LevelSelection");
  EXPECT_FALSE(g.Find("Canvas/Loading")->activeInHierarchy());

  // A second choice is taken and tries again.
  ASSERT_TRUE(g.TapObject(Path(0)));
  EXPECT_EQ(g.svc.settings.GetInt("Level_Number"), 1);
  EXPECT_TRUE(g.Find("Canvas/Loading")->activeInHierarchy());
}

TEST_F(LevelSelection, ALockedLevelCannotBeChosen) {
  Open();
  ASSERT_TRUE(g.TapObject(Path(2)));  // on screen beside the open first level
  g.Seconds(6);
  EXPECT_EQ(g.svc.settings.GetInt("Level_Number"), 0);
  EXPECT_EQ(g.w().activeSceneName(), "03LevelSelection");
}

TEST_F(LevelSelection, ButtonSoundOnlyWithSoundOn) {
  g.svc.settings.SetInt("FirstTime", 1);
  g.svc.settings.SetInt("Sound", 0);
  Open();
  ASSERT_TRUE(g.TapObject(Path(0)));
  EXPECT_EQ(g.svc.recorder.Count("audio.play", "click"), 0);
}

TEST_F(LevelSelection, BackReturnsToTheSceneBeforeItWithoutTheLoadingPanel) {
  Open();
  ASSERT_TRUE(g.TapObject("Canvas/BackButton"));
  // The menu is built in a few slices while the map stays as it is, with no panel and no wait.
  EXPECT_FALSE(g.Find("Canvas/Loading")->activeInHierarchy());
  EXPECT_LE(g.FramesUntilLoaded(), 10);
  EXPECT_EQ(g.w().activeSceneName(), "02MainMenu");
}

}  // namespace
}  // namespace sb
