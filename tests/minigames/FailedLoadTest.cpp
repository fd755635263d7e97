// A scene that cannot be loaded from a mini-game: the loading panel goes, the pause dialog the
// child pressed on comes back with the game still paused behind it, and its buttons answer.
#include <vector>

#include "HuntFixture.h"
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
  constexpr const char* kPause = "PopUpCanvas/PausePanel";
  constexpr const char* kMenu = "PopUpCanvas/PausePanel/Panel/Buttons/Menu";
  for (const char* scene : {"07ObjectsCatching", "06CollectItems"}) {
    SCOPED_TRACE(scene);
    ASSERT_TRUE(g.Load(scene));
    g.Frames(1);
    Press("PopUpCanvas/InstructionPopup/Panel/Ok");
    Press("GameCanvas/HUD/PauseButton");
    BreakScene("02MainMenu");
    Press(kMenu);
    ASSERT_TRUE(Shown("LoadingCanvas/Loading"));
    g.Seconds(7.2f);
    EXPECT_EQ(g.w().activeSceneName(), scene);
    EXPECT_FALSE(Shown("LoadingCanvas/Loading"));
    EXPECT_TRUE(Shown(kPause));
    EXPECT_FLOAT_EQ(g.w().time.timeScale, 0);
    if (CatchItemsManager* c = CatchItemsManager::instance.Get()) {
      EXPECT_TRUE(c->isGamePaused);
      EXPECT_TRUE(Shown("Spawner")) << "play comes back after resume";
      EXPECT_TRUE(Shown("MagicCap"));
    }
    if (FindObjectsManager* f = FindObjectsManager::instance.Get()) {
      EXPECT_TRUE(f->isGamePaused);
    }

    // The guard is released: the same button tries again, and this time the menu loads.
    MendScenes();
    Press(kMenu);
    EXPECT_TRUE(Shown("LoadingCanvas/Loading"));
    g.Seconds(7.2f);
    EXPECT_EQ(g.w().activeSceneName(), "02MainMenu");
  }
}

}  // namespace
}  // namespace sb::test
