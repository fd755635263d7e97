// A scene that cannot be loaded from a mini-game: the loading panel goes, the pause dialog the
// child pressed on comes back with the game still paused behind it, and its buttons answer.
#include <vector>

#include "HuntFixture.h"
#include "minigames/PuzzleManager.h"
#include "platform/scene/SceneCatalogue.h"
#include "platform/scene/World.h"

namespace sb::test {
namespace {

class MiniGameFailedLoad : public MiniGameTest {
 protected:
  void BreakScene(const char* name) {
    kept_ = g.w().catalogue().scenes();
    g.w().catalogue().Clear();
    for (SceneEntry e : kept_) {
      if (e.name == name) e.file = "scenes/Missing.json";
      g.w().catalogue().Add(e);
    }
  }
  void MendScenes() {
    g.w().catalogue().Clear();
    for (const SceneEntry& e : kept_) g.w().catalogue().Add(e);
  }
  std::vector<SceneEntry> kept_;
};

TEST_F(MiniGameFailedLoad, ThePauseDialogComesBackAndTheGameWaitsBehindIt) {
  const struct {
    const char* scene;
    float okAfter;  // seconds before the instruction's OK shows
    const char* ok;
    const char* menu;  // on the pause dialog
  } cases[] = {
      {"07ObjectsCatching", 0, "PopUpCanvas/InstructionPopup/Panel/Ok",
       "PopUpCanvas/PausePanel/Panel/Buttons/Menu"},
      {"06CollectItems", 0, "PopUpCanvas/InstructionPopup/Panel/Ok",
       "PopUpCanvas/PausePanel/Panel/Buttons/Menu"},
      {"05Puzzle", 3.1f, "PopUpCanvas/InstructionPopup/Card/OK",
       "PopUpCanvas/PausePanel/Card/Buttons/Menu"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.scene);
    ASSERT_TRUE(g.Load(c.scene));
    g.Frames(1);
    g.Seconds(c.okAfter);
    Press(c.ok);
    Press("GameCanvas/HUD/PauseButton");
    BreakScene("02MainMenu");
    Press(c.menu);
    ASSERT_TRUE(Shown("LoadingCanvas/Loading"));
    g.Seconds(7.2f);
    EXPECT_EQ(g.w().activeSceneName(), c.scene);
    EXPECT_FALSE(Shown("LoadingCanvas/Loading"));
    EXPECT_TRUE(Shown("PopUpCanvas/PausePanel"));
    EXPECT_FLOAT_EQ(g.w().time.timeScale, 0);
    if (CatchItemsManager* m = CatchItemsManager::instance.Get()) {
      EXPECT_TRUE(m->isGamePaused);
      EXPECT_TRUE(Shown("Spawner")) << "play comes back after resume";
      EXPECT_TRUE(Shown("MagicCap"));
    }
    if (FindObjectsManager* m = FindObjectsManager::instance.Get()) {
      EXPECT_TRUE(m->isGamePaused);
    }
    if (PuzzleManager* m = PuzzleManager::instance.Get()) {
      EXPECT_TRUE(m->isGamePaused);
    }

    // The guard is released: the same button tries again, and this time the menu loads.
    MendScenes();
    Press(c.menu);
    EXPECT_TRUE(Shown("LoadingCanvas/Loading"));
    g.Seconds(7.2f);
    EXPECT_EQ(g.w().activeSceneName(), "02MainMenu");
  }
}

}  // namespace
}  // namespace sb::test
