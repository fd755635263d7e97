// The gameplay scene builds the level it plays and leaves the others as empty shells, whatever
// the order of the level list.
#include <gtest/gtest.h>

#include "core/gameManager.h"
#include "game/GameTypes.h"
#include "platform/headless/HeadlessGame.h"

namespace sb::test {
namespace {

TEST(LevelBuiltOnDemand, OnlyThePlayedLevelIsBuilt) {
  RegisterGameTypes();
  for (int number : {1, 6, 19}) {
    SCOPED_TRACE("level " + std::to_string(number));
    HeadlessGame g;
    g.svc.settings.SetInt("FirstPlay", 1);
    g.svc.settings.SetInt("Level_Number", number);
    ASSERT_TRUE(g.Load("04Gameplay"));
    g.Frames(1);
    gameManager* gm = gameManager::instance.Get();
    ASSERT_NE(gm, nullptr);
    ASSERT_LT(gm->LevelNumber, static_cast<int>(gm->AllLevelsData.size()));
    EXPECT_EQ(gm->LevelNumber, number - 1);
    for (size_t i = 0; i < gm->AllLevelsData.size(); ++i) {
      const GameObject* root = gm->AllLevelsData[i].Levels.Get();
      ASSERT_NE(root, nullptr) << i;
      const bool played = static_cast<int>(i) == gm->LevelNumber;
      EXPECT_EQ(root->activeSelf(), played) << root->name;
      EXPECT_EQ(root->contentDeferred(), !played) << root->name;
      EXPECT_EQ(root->childCount() > 0, played) << root->name;
    }
  }
}

}  // namespace
}  // namespace sb::test
