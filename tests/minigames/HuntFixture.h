#pragma once
// The shipped hunt scene in a headless world, driven by taps on its items and buttons.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/gameManager.h"
#include "game/GameTypes.h"
#include "minigames/CatchItemsManager.h"
#include "minigames/FindObjectsManager.h"
#include "platform/headless/HeadlessGame.h"
#include "platform/render/Effects.h"
#include "platform/ui/UI.h"

namespace sb::test {

class MiniGameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterGameTypes();
    g.svc.settings.SetInt("FirstTime", 1);
    g.svc.settings.SetInt("Music", 1);
    g.svc.settings.SetInt("Sound", 1);
    g.svc.settings.SetInt("Vibration", 1);
  }
  bool Shown(const std::string& path) {
    GameObject* o = g.Find(path);
    return o && o->activeInHierarchy();
  }
  void Press(const std::string& path) {
    ASSERT_TRUE(Shown(path)) << path << " is not shown";
    ASSERT_TRUE(g.TapObject(path)) << path;
  }
  int Count(const char* kind, const char* detail = "") {
    return g.svc.recorder.Count(kind, detail);
  }
  HeadlessGame g;
};

class HuntTest : public MiniGameTest {
 protected:
  static constexpr const char* kPopup = "PopUpCanvas/LevelCompletePopup";
  static constexpr const char* kOk = "PopUpCanvas/InstructionPopup/Panel/Ok";

  // Opens the scene; `beforeStart` may change the authored values before the first frame.
  template <class F>
  void Open(F beforeStart) {
    ASSERT_TRUE(g.Load("06CollectItems"));
    FindObjectsManager* m = g.w().FindObjectOfType<FindObjectsManager>();
    ASSERT_TRUE(m);
    beforeStart(*m);
    g.Frames(1);
  }
  void Open() {
    Open([](FindObjectsManager&) {});
  }
  void OpenAndPlay() {
    Open();
    Press(kOk);
  }
  FindObjectsManager& fm() { return *FindObjectsManager::instance.Get(); }
  std::string Item(const char* tag, int n) {
    return "Items/" + std::string(tag) + std::to_string(n);
  }
  void Tap(const std::string& path) { ASSERT_TRUE(g.TapObject(path)) << path; }

  // The list entry of a kind, as the child sees it.
  const FindObjectsManager::Kind& K(int kind) { return FindObjectsManager::kKinds[size_t(kind)]; }
  Text& Label(int kind) { return *(fm().*K(kind).label).Get(); }
  bool LabelShown(int kind) { return Label(kind).gameObject().activeInHierarchy(); }
  bool TickShown(int kind) { return (fm().*K(kind).tick)->activeInHierarchy(); }
  GameObject& Icon(int kind) { return *(fm().*K(kind).icon).Get(); }
  int& CountOf(int kind) { return fm().*K(kind).count; }

  // Taps as many different items of every kind as the list asks for.
  void FindEverything() {
    for (int k = 0; k < 6; ++k)
      for (int n = 1, c = CountOf(k); n <= c; ++n) Tap(Item(K(k).tag, n));
  }
  // The largest uniform scale of an object over the next `seconds`.
  float PeakScale(GameObject& o, float seconds) {
    float peak = o.localScale().x;
    for (int f = 0; f < int(seconds * 60); ++f) {
      g.Frames(1);
      peak = std::max(peak, o.localScale().x);
    }
    return peak;
  }
};

}  // namespace sb::test
