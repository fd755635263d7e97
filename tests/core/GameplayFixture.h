#pragma once
// The gameplay scene in a headless world: stored progress set up front, frames at a fixed step.
#include <gtest/gtest.h>

#include <string>

#include "core/SoundsManager.h"
#include "core/TimeCount.h"
#include "core/gameManager.h"
#include "game/GameTypes.h"
#include "minigames/CatchItemsManager.h"
#include "minigames/FindObjectsManager.h"
#include "minigames/PuzzleManager.h"
#include "platform/UI.h"
#include "platform/headless/HeadlessGame.h"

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

class GameplayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterGameTypes();
    // Run-wide flags outlive a world; every test starts a fresh run.
    gameManager::gamePaused = false;
    PuzzleManager::isLandedFromGP = false;
    FindObjectsManager::isLandedFromGP = false;
    CatchItemsManager::isLandedFromGP = false;
  }

  // A returning player at the given stored level number (1-based).
  void StoreLevel(int levelNumber) {
    g.svc.settings.SetInt("FirstPlay", 1);
    g.svc.settings.SetInt("FirstTime", 1);
    g.svc.settings.SetInt("Music", 1);
    g.svc.settings.SetInt("Sound", 1);
    g.svc.settings.SetInt("Vibration", 1);
    g.svc.settings.SetInt("Level_Number", levelNumber);
  }
  // Loads the scene; the level starts on the first frame.
  void Open() {
    ASSERT_TRUE(g.Load("04Gameplay"));
    g.Frames(1);
  }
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
    auto* b = o->GetComponent<Button>();
    ASSERT_TRUE(b) << path;
    ASSERT_TRUE(o->activeInHierarchy()) << path << " is not shown";
    ASSERT_TRUE(g.TapObject(path)) << path;
  }
  Vec2 Anchored(const char* path) {
    return g.Find(path)->GetComponent<RectTransform>()->anchoredPosition();
  }

  HeadlessGame g;
};

}  // namespace sb::test
