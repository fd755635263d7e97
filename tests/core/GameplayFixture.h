#pragma once
// The gameplay scene in a headless world: stored progress set up front, frames at a fixed step.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "LevelOrder.h"
#include "PassStory.h"
#include "core/SoundsManager.h"
#include "core/TimeCount.h"
#include "core/gameManager.h"
#include "game/GameTypes.h"
#include "minigames/CatchItemsManager.h"
#include "minigames/FindObjectsManager.h"
#include "minigames/PuzzleManager.h"
#include "platform/headless/HeadlessGame.h"
#include "platform/ui/UI.h"

namespace sb::test {

inline constexpr const char* kDialogs[8] = {"PopUpCanvas/Dialogs/PauseDialog",
                                            "PopUpCanvas/Dialogs/CompleteDialog",
                                            nullptr,
                                            "PopUpCanvas/Dialogs/FailDialog",
                                            "PopUpCanvas/Dialogs/TimeOverDialog",
                                            "PopUpCanvas/Dialogs/CompleteCatchDialog",
                                            "PopUpCanvas/Dialogs/CompleteCollectDialog",
                                            "PopUpCanvas/Dialogs/CompletePuzzleDialog"};
inline constexpr const char* kHud = "GameCanvas/HUD";
inline constexpr const char* kTimePanel = "GameCanvas/HUD/TimePanel";
inline constexpr const char* kTimeLabel = "GameCanvas/HUD/TimePanel/TimeLabel";
inline constexpr const char* kAdNotice = "GameCanvas/HUD/AdNotice";
inline constexpr const char* kLoading = "LoadingCanvas/Loading";

// The real gameplay scene and core prefabs, with empty stand-ins for the levels and the
// other scenes, so these tests see only what the level controller does.
inline std::filesystem::path CoreTestAssets() {
  namespace fs = std::filesystem;
  static const fs::path root = [] {
    fs::path real = HeadlessGame::DefaultAssetRoot();
    fs::path dir = fs::temp_directory_path() / ("snackbox-core-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "scenes");
    fs::create_directories(dir / "prefabs/levels");
    // A copy, not a link: the loader refuses files reached through links out of the assets root.
    fs::copy(real / "prefabs/core", dir / "prefabs/core", fs::copy_options::recursive);
    fs::copy_file(real / "scenes/04Gameplay.json", dir / "scenes/04Gameplay.json");
    for (const auto& f : fs::directory_iterator(real / "prefabs/levels"))
      std::ofstream(dir / "prefabs/levels" / f.path().filename())
          << R"({"name": ")" << f.path().stem().string() << R"(", "active": false})";
    std::ofstream(dir / "scenes/Other.json")
        << R"({"objects": [{"prefab": "prefabs/core/SoundsManager.json", "name": "SoundsManager"}]})";
    std::ofstream cat(dir / "scenes/catalogue.json");
    cat << R"({"scenes": [)";
    const char* names[] = {"01Splash", "02MainMenu",     "03LevelSelection", "04Gameplay",
                           "05Puzzle", "06CollectItems", "07ObjectsCatching"};
    for (const char* n : names) {
      std::string file =
          std::string(n) == "04Gameplay" ? "scenes/04Gameplay.json" : "scenes/Other.json";
      cat << (n == names[0] ? "" : ", ") << R"({"name": ")" << n << R"(", "file": ")" << file
          << R"("})";
    }
    cat << "]}";
    return dir;
  }();
  struct Remover {
    std::filesystem::path dir;
    ~Remover() {
      std::error_code ec;
      std::filesystem::remove_all(dir, ec);
    }
  };
  static const Remover remover{root};
  return root;
}

class GameplayTest : public ::testing::Test {
 protected:
  void SetUp() override { RegisterGameTypes(); }

  // A returning player at the given stored level number (1-based).
  void StoreLevel(int levelNumber) {
    g.svc.settings.SetInt("FirstPlay", 1);
    g.svc.settings.SetInt("FirstTime", 1);
    g.svc.settings.SetInt("Music", 1);
    g.svc.settings.SetInt("Sound", 1);
    g.svc.settings.SetInt("Vibration", 1);
    g.svc.settings.SetInt("Level_Number", levelNumber);
  }
  // Loads the scene (without its story card); the level starts on the first frame.
  void Open() {
    ASSERT_TRUE(g.Load("04Gameplay"));
    SkipStoryCard(g);
    g.Frames(1);
  }
  // Go on the story card of a visit that began with one (after a reload).
  void PressGo() { Press("PopUpCanvas/Story/Panel/Go"); }
  void OpenAt(int levelNumber) {
    StoreLevel(levelNumber);
    Open();
  }
  gameManager& gm() { return *gameManager::instance.Get(); }
  bool Shown(const char* path) {
    GameObject* o = g.Find(path);
    return o && o->activeInHierarchy();
  }
  int Stored(const std::string& key) { return g.svc.settings.GetInt(key); }
  int Count(const char* kind, const char* detail = "") {
    return g.svc.recorder.Count(kind, detail);
  }
  void Back() {
    g.w().input.PressBack();
    g.Frames(1);
  }
  void Press(const std::string& path) {
    GameObject* o = g.Find(path);
    ASSERT_TRUE(o) << path;
    auto* b = o->GetComponent<Selectable>();
    ASSERT_TRUE(b) << path;
    ASSERT_TRUE(o->activeInHierarchy()) << path << " is not shown";
    ASSERT_TRUE(g.TapObject(path)) << path;
  }
  Vec2 Anchored(const char* path) {
    return g.Find(path)->GetComponent<RectTransform>()->anchoredPosition();
  }

  HeadlessGame g{CoreTestAssets()};
};

}  // namespace sb::test
