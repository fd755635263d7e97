#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "core/SoundsManager.h"
#include "game/GameTypes.h"
#include "minigames/CatchItemsManager.h"
#include "minigames/FindObjectsManager.h"
#include "minigames/PuzzleManager.h"
#include "platform/headless/HeadlessGame.h"
#include "platform/services/AppConfig.h"
#include "platform/ui/ParentalGate.h"
#include "platform/ui/UI.h"
#include "shell/MainMenuController.h"
#include "shell/MenuTweening.h"

namespace sb {
namespace {

constexpr const char* kPrivacy = "Canvas/Dialogs/PrivacyDialog/PrivacyPanel";
constexpr const char* kExit = "Canvas/Dialogs/ExitDialog/ExitPanel";
constexpr const char* kRateUs = "Canvas/Dialogs/RateUsDialog/RateUsPanel";
constexpr const char* kBlack = "Canvas/BlackPanel";
constexpr const char* kPlay = "Canvas/PlayButton";
constexpr const char* kMinigames = "Canvas/MinigamesButton";

class MainMenu : public ::testing::Test {
 protected:
  void SetUp() override { RegisterGameTypes(); }

  // Opens the menu as a visit would; `accepted` answers the privacy notice beforehand. The
  // buttons have popped in by the time the test presses them.
  void Open(bool accepted = true) {
    if (accepted) g.svc.settings.SetInt("Privacy", 1);
    ASSERT_TRUE(g.Load("02MainMenu"));
    g.Frames(2);
    g.Seconds(kButtonsIn);
  }
  static constexpr float kButtonsIn = 2.3f;
  bool Shown(const char* path) {
    GameObject* o = g.Find(path);
    return o && o->activeInHierarchy();
  }
  void Tap(const std::string& path) { ASSERT_TRUE(g.TapObject(path)) << path; }
  void Back() {
    g.w().input.PressBack();
    g.Frames(1);
  }
  MainMenuController& menu() { return *MainMenuController::instance.Get(); }
  Button& MinigamesButton() { return *g.Find(kMinigames)->GetComponent<Button>(); }

  HeadlessGame g;
};

// The menu opens with its title sliding in and its buttons popping up one after another, each
// with a pop; the last is fully in 0.3 + 0.15 x 6 + 1 s after the first frame. The album's and
// the parents' buttons pop in beside them, from 0.45 s.
TEST_F(MainMenu, TitleSlidesInAndButtonsPopInOneAfterAnother) {
  g.svc.settings.SetInt("Privacy", 1);
  ASSERT_TRUE(g.Load("02MainMenu"));
  g.Frames(1);
  const char* buttons[] = {"Canvas/PlayButton", "Canvas/BottomBar/ExitButton"};
  for (const char* b : buttons) EXPECT_EQ(g.Find(b)->localScale().x, 0) << b;
  g.Seconds(0.6f);
  EXPECT_GT(g.Find(buttons[0])->localScale().x, 0.5f);
  EXPECT_EQ(g.Find(buttons[1])->localScale().x, 0);
  g.Seconds(1.7f);
  for (const char* b : buttons) EXPECT_NEAR(g.Find(b)->localScale().x, 1, 1e-4) << b;
  EXPECT_EQ(g.svc.recorder.Count("audio.oneshot", "pop"), 9);
  EXPECT_NEAR(g.Find("Canvas/Title")->position().x, 0, 1e-3);
  EXPECT_NEAR(g.Find("Canvas/Logo")->position().x, 0, 1e-3);
  EXPECT_EQ(g.svc.recorder.Count("ads.appopen", "load"), 1);
  EXPECT_EQ(g.svc.recorder.Count("ads.appopen", "show"), 0);
}

// The butterflies sit still until the buttons are nearly in, then set off one after the other,
// flutter out and come back; the flower that popped in last starts turning after a moment.
TEST_F(MainMenu, ButterfliesSetOffInTurnAndComeBack) {
  g.svc.settings.SetInt("Privacy", 1);
  ASSERT_TRUE(g.Load("02MainMenu"));
  g.Frames(1);
  GameObject* first = g.Find("Canvas/Butterfly0");
  GameObject* second = g.Find("Canvas/Butterfly1");
  const Vec3 home0 = first->position(), home1 = second->position();
  g.Seconds(1.4f);
  EXPECT_EQ(first->position(), home0);
  g.Seconds(0.2f);  // 1.6 s: the first is on its way, the second not yet
  EXPECT_NE(first->position(), home0);
  EXPECT_EQ(second->position(), home1);
  g.Seconds(0.2f);
  EXPECT_NE(second->position(), home1);
  g.Seconds(12);  // out and back: 4 s and 5 s each way
  EXPECT_NEAR(first->position().x, home0.x, 1e-3);
  EXPECT_NEAR(second->position().y, home1.y, 1e-3);
  EXPECT_NE(g.Find("Canvas/Flower2")->localEulerAngles().z, 0);
}

TEST_F(MainMenu, EmptyStoreShowsTheNoticeAndWritesTheFirstRunDefaults) {
  Open(/*accepted=*/false);
  EXPECT_TRUE(Shown(kPrivacy));
  EXPECT_TRUE(Shown(kBlack));
  EXPECT_TRUE(Shown(kPlay));
  for (const char* key : {"Music", "Sound", "Vibration", "FirstTime", "Level_Number"})
    EXPECT_EQ(g.svc.settings.GetInt(key), 1) << key;
  EXPECT_EQ(g.svc.settings.GetInt("Privacy"), 0);
  EXPECT_FALSE(menu().Isprivacy);  // the notice at start-up does not count as opened from the menu
  EXPECT_EQ(g.svc.recorder.Count("app.keepawake", "1"), 1);
  EXPECT_FALSE(g.w().input.multiTouchEnabled);
}

TEST_F(MainMenu, StoredChoicesAreNotOverwrittenOnLaterVisits) {
  g.svc.settings.SetInt("FirstTime", 1);
  g.svc.settings.SetInt("Music", 0);
  g.svc.settings.SetInt("Level_Number", 6);
  Open();
  EXPECT_EQ(g.svc.settings.GetInt("Music"), 0);
  EXPECT_EQ(g.svc.settings.GetInt("Level_Number"), 6);
  EXPECT_FALSE(Shown(kPrivacy));
  EXPECT_FALSE(Shown(kBlack));
}

// Each way out of the notice: what is stored and whether the next visit asks again.
struct NoticeCase {
  const char* button;
  int storedPrivacy;
  bool asksAgain;
};
class PrivacyNotice : public MainMenu, public ::testing::WithParamInterface<NoticeCase> {};

TEST_P(PrivacyNotice, AnswerIsStoredAndDecidesTheNextVisit) {
  const NoticeCase c = GetParam();
  Open(/*accepted=*/false);
  Tap(std::string(kPrivacy) + "/" + c.button);
  EXPECT_EQ(g.svc.settings.GetInt("Privacy"), c.storedPrivacy);
  EXPECT_FALSE(Shown(kBlack));
  g.Seconds(0.6f);
  EXPECT_FALSE(Shown(kPrivacy));
  EXPECT_TRUE(Shown(kPlay));

  ASSERT_TRUE(g.Load("02MainMenu"));
  g.Frames(2);
  EXPECT_EQ(Shown(kPrivacy), c.asksAgain);
  EXPECT_EQ(Shown(kBlack), c.asksAgain);
}

INSTANTIATE_TEST_SUITE_P(Answers, PrivacyNotice,
                         ::testing::Values(NoticeCase{"AcceptButton", 1, false},
                                           NoticeCase{"DeclineButton", 0, true},
                                           NoticeCase{"ReadButton", 1, false}));

TEST_F(MainMenu, BackKeyOpensTheExitDialogOnceUntilNo) {
  Open();
  Back();
  EXPECT_TRUE(Shown(kExit));
  EXPECT_TRUE(Shown(kBlack));
  EXPECT_TRUE(menu().isback);

  // Hide it behind the menu's back: further presses must not bring it back.
  g.Find(kExit)->SetActive(false);
  Back();
  Back();
  EXPECT_FALSE(Shown(kExit));

  g.Find(kExit)->SetActive(true);
  g.Seconds(1.5f);
  Tap(std::string(kExit) + "/NoButton");
  EXPECT_FALSE(menu().isback);
  g.Seconds(0.6f);
  EXPECT_FALSE(Shown(kExit));
  EXPECT_TRUE(Shown(kPlay));
  EXPECT_EQ(g.svc.recorder.Count("app.quit"), 0);

  Back();
  EXPECT_TRUE(Shown(kExit));
}

TEST_F(MainMenu, BackKeyIsBlockedWhileThePrivacyDialogOpenedFromTheMenuIsUp) {
  Open();
  Tap("Canvas/BottomBar/PrivacyButton");
  EXPECT_TRUE(menu().Isprivacy);
  EXPECT_TRUE(Shown(kPrivacy));
  EXPECT_FALSE(Shown(kPlay));
  Back();
  EXPECT_FALSE(Shown(kExit));
  EXPECT_FALSE(menu().isback);

  g.Seconds(1.5f);  // let its buttons pop in
  Tap(std::string(kPrivacy) + "/DeclineButton");
  g.Seconds(0.6f);
  Back();
  EXPECT_TRUE(Shown(kExit));
}

TEST_F(MainMenu, ExitYesQuits) {
  Open();
  Tap("Canvas/BottomBar/ExitButton");
  EXPECT_TRUE(Shown(kExit));
  EXPECT_FALSE(Shown(kPlay));
  g.Seconds(1.5f);
  Tap(std::string(kExit) + "/YesButton");
  EXPECT_EQ(g.svc.recorder.Count("app.quit"), 1);

  // Where quitting leaves the program running (a browser tab with nowhere to go back to), the
  // menu works again: the dialog goes, play is back and the back key asks again.
  g.Seconds(0.6f);
  EXPECT_FALSE(Shown(kExit));
  EXPECT_TRUE(Shown(kPlay));
  EXPECT_FALSE(menu().isback);
  Back();
  EXPECT_TRUE(Shown(kExit));
}

TEST_F(MainMenu, BackKeyDialogRisesAndFadesInWithItsButtonsPoppingInTurn) {
  Open();
  Back();
  auto& group = *g.Find(kExit)->GetComponent<CanvasGroup>();
  GameObject* panel = g.Find(kExit);
  GameObject* yes = g.Find(std::string(kExit) + "/YesButton");
  GameObject* no = g.Find(std::string(kExit) + "/NoButton");
  EXPECT_LT(group.alpha, 0.1f);
  EXPECT_LT(panel->localPosition().y, -300);  // rising from 1000 below
  EXPECT_EQ(yes->localScale().x, 0);
  g.Seconds(0.38f);
  EXPECT_EQ(yes->localScale().x, 0);
  g.Seconds(0.2f);  // the panel has arrived; the first button is popping
  EXPECT_NEAR(group.alpha, 1, 1e-3);
  EXPECT_NEAR(panel->localPosition().y, 0, 1e-3);
  EXPECT_GT(yes->localScale().x, 0);
  EXPECT_EQ(no->localScale().x, 0);
  g.Seconds(1.0f);
  EXPECT_NEAR(yes->localScale().x, 1, 1e-3);
  EXPECT_NEAR(no->localScale().x, 1, 1e-3);

  Tap(std::string(kExit) + "/NoButton");
  g.Seconds(0.25f);
  EXPECT_LT(group.alpha, 0.9f);
  EXPECT_LT(panel->localPosition().y, -100);
}

TEST_F(MainMenu, MinigamesButtonUnfoldsAndFoldsItsThreeButtonsAndWaitsMeanwhile) {
  Open();
  GameObject* mg = g.Find(kMinigames);
  auto scaleOf = [&](size_t i) { return mg->GetChild(i)->localScale().x; };
  const int popsBefore = g.svc.recorder.Count("audio.play", "pop");
  Tap(kMinigames);
  EXPECT_TRUE(menu().isOpened);
  EXPECT_FALSE(MinigamesButton().interactable);
  // A press while it unfolds changes nothing.
  Tap(kMinigames);
  EXPECT_TRUE(menu().isOpened);
  g.Seconds(0.35f);  // 0.15 s after the click the first child has begun, 0.3 s the second
  EXPECT_GT(scaleOf(0), 0);
  EXPECT_GT(scaleOf(1), 0);
  EXPECT_EQ(scaleOf(2), 0);
  EXPECT_FALSE(MinigamesButton().interactable);
  g.Seconds(0.1f);  // 0.45 s: the third tween has started and the button is back
  EXPECT_GT(scaleOf(2), 0);
  EXPECT_TRUE(MinigamesButton().interactable);
  EXPECT_EQ(mg->GetComponent<Image>()->sprite, menu().MinigamesUp);
  g.Seconds(0.6f);
  for (size_t i = 0; i < 3; ++i) EXPECT_NEAR(scaleOf(i), 1, 1e-3) << i;
  EXPECT_EQ(g.svc.recorder.Count("audio.play", "pop") - popsBefore, 3);

  Tap(kMinigames);
  EXPECT_FALSE(menu().isOpened);
  g.Seconds(0.2f);  // folding starts with the last child
  EXPECT_LT(scaleOf(2), 1);
  EXPECT_NEAR(scaleOf(0), 1, 1e-3);
  g.Seconds(1.2f);
  for (size_t i = 0; i < 3; ++i) EXPECT_NEAR(scaleOf(i), 0, 1e-3) << i;
  EXPECT_TRUE(MinigamesButton().interactable);
  EXPECT_EQ(mg->GetComponent<Image>()->sprite, menu().MinigamesDown);
}

TEST_F(MainMenu, PlayLeavesForTheGameplaySceneSevenSecondsLater) {
  Open();
  Tap(kPlay);
  EXPECT_FALSE(Shown(kPlay));
  EXPECT_TRUE(Shown("Canvas/Loading"));
  g.Seconds(6.9f);
  EXPECT_EQ(g.w().activeSceneName(), "02MainMenu");
  g.Seconds(0.2f);
  EXPECT_EQ(g.w().activeSceneName(), "04Gameplay");
}

TEST_F(MainMenu, LevelsButtonOpensTheLevelSelectionThroughTheLoadingPanel) {
  Open();
  Tap("Canvas/LevelsButton");
  EXPECT_TRUE(Shown("Canvas/Loading"));
  g.Seconds(4.9f);
  EXPECT_EQ(g.w().activeSceneName(), "02MainMenu");
  g.Seconds(0.2f);
  EXPECT_EQ(g.w().activeSceneName(), "03LevelSelection");
}

// The game's assets with one scene left out of the catalogue, as a broken install would have it.
std::filesystem::path AssetsWithout(const std::string& scene) {
  namespace fs = std::filesystem;
  const fs::path real = fs::absolute(HeadlessGame::DefaultAssetRoot());
  const fs::path dir = fs::temp_directory_path() / ("snackbox-menu-" + std::to_string(getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir / "scenes");
  // Copies, not links: the loader refuses links that lead out of its assets folder.
  fs::copy(real / "prefabs", dir / "prefabs", fs::copy_options::recursive);
  for (const auto& e : fs::directory_iterator(real / "scenes"))
    if (e.path().filename() != "catalogue.json")
      fs::copy_file(e.path(), dir / "scenes" / e.path().filename());
  nlohmann::json cat = nlohmann::json::parse(std::ifstream(real / "scenes/catalogue.json"));
  auto& list = cat["scenes"];
  list.erase(std::remove_if(list.begin(), list.end(),
                            [&](const nlohmann::json& e) { return e["name"] == scene; }),
             list.end());
  std::ofstream(dir / "scenes/catalogue.json") << cat.dump();
  return dir;
}

TEST_F(MainMenu, MissingMiniGameSceneFailsSoftlyAndTheMenuStaysUsable) {
  const std::filesystem::path root = AssetsWithout("05Puzzle");
  {
    HeadlessGame game(root);
    auto shown = [&](const char* path) {
      GameObject* o = game.Find(path);
      return o && o->activeInHierarchy();
    };
    game.svc.settings.SetInt("Privacy", 1);
    ASSERT_TRUE(game.Load("02MainMenu"));
    game.Frames(2);
    game.Seconds(kButtonsIn);
    ASSERT_TRUE(game.TapObject(kMinigames));
    game.Seconds(1.2f);
    ASSERT_TRUE(game.TapObject(std::string(kMinigames) + "/PuzzleButton"));
    EXPECT_FALSE(shown(kPlay));
    game.Seconds(7.2f);
    EXPECT_EQ(game.w().activeSceneName(), "02MainMenu");
    EXPECT_GE(game.svc.log.Errors(), 1);
    EXPECT_TRUE(game.svc.log.Contains("05Puzzle"));
    EXPECT_FALSE(shown("Canvas/Loading"));
    EXPECT_TRUE(shown(kPlay));

    ASSERT_TRUE(game.TapObject(kPlay));
    game.Seconds(7.1f);
    EXPECT_EQ(game.w().activeSceneName(), "04Gameplay");
  }
  std::filesystem::remove_all(root);
}

TEST_F(MainMenu, LandingFlagsAreClearedAtFirstActivation) {
  PuzzleManager::isLandedFromGP = true;
  CatchItemsManager::isLandedFromGP = true;
  FindObjectsManager::isLandedFromGP = true;
  Open();
  EXPECT_FALSE(PuzzleManager::isLandedFromGP);
  EXPECT_FALSE(CatchItemsManager::isLandedFromGP);
  EXPECT_FALSE(FindObjectsManager::isLandedFromGP);
}

TEST_F(MainMenu, SettingsOpenOverTheDarkPanelAndTheirOkClosesBoth) {
  Open();
  Tap("Canvas/BottomBar/SettingsButton");
  SoundsManager* sm = SoundsManager::instance.Get();
  ASSERT_NE(sm, nullptr);
  EXPECT_TRUE(sm->Settings->activeInHierarchy());
  EXPECT_TRUE(Shown(kBlack));
  sm->SettingsPanelOk();
  g.Frames(1);
  EXPECT_FALSE(sm->Settings->activeInHierarchy());
  EXPECT_FALSE(Shown(kBlack));
}

// The settings card's switches and its OK pop in one after another, each with a pop, the first
// time the card opens; the OK is in 0.1 + 0.15 x 3 + 1 s after the press.
TEST_F(MainMenu, SettingsSwitchesPopInInTurnAndCanBeTappedOnceIn) {
  Open();
  const int popsBefore = g.svc.recorder.Count("audio.oneshot", "pop");
  Tap("Canvas/BottomBar/SettingsButton");
  const char* music = "SoundsManager/SettingsPanel/Card/Music";
  const char* ok = "SoundsManager/SettingsPanel/Card/Ok";
  EXPECT_EQ(g.Find(music)->localScale().x, 0);
  g.Seconds(0.5f);
  EXPECT_GT(g.Find(music)->localScale().x, 0.3f);
  EXPECT_EQ(g.Find(ok)->localScale().x, 0);
  g.Seconds(1.1f);
  EXPECT_NEAR(g.Find(ok)->localScale().x, 1, 1e-4);
  EXPECT_EQ(g.svc.recorder.Count("audio.oneshot", "pop") - popsBefore, 4);
  Tap(ok);
  EXPECT_FALSE(Shown("SoundsManager/SettingsPanel"));
}

// The addresses come from the program's settings, never from the menu.
TEST_F(MainMenu, RateUsAndPrivacyOpenTheConfiguredAddresses) {
  AppConfig config;
  config.privacyHost = "kids.example.org";
  config.storeHost = "store.example.net";
  SetCurrentAppConfig(config);
  g.svc.app.packageId = "org.example.lunch";
  Open();
  Tap("Canvas/BottomBar/RateButton");
  EXPECT_TRUE(Shown(kRateUs));
  g.Seconds(1.5f);
  Tap(std::string(kRateUs) + "/YesButton");
  Tap("Canvas/BottomBar/PrivacyButton");
  g.Seconds(1.5f);
  Tap(std::string(kPrivacy) + "/ReadButton");
  SetCurrentAppConfig(AppConfig{});

  ASSERT_EQ(g.svc.recorder.Count("app.openurl"), 2);
  EXPECT_EQ(g.svc.recorder.Count(
                "app.openurl", "https://store.example.net/store/apps/details?id=org.example.lunch"),
            1);
  EXPECT_EQ(g.svc.recorder.Count("app.openurl", "https://kids.example.org/privacy-policy.html"), 1);
  EXPECT_FALSE(Shown(kPrivacy));
  EXPECT_TRUE(Shown(kPlay));
}

// With the program's gate in front of the application service, the rate-us address waits for a
// grown-up; closing the gate leaves the menu as it was.
TEST_F(MainMenu, RateUsGoesThroughTheGrownUpsGate) {
  ParentalGate gate(g.svc.app);
  gate.Attach(&g.w());
  g.w().services.app = &gate;
  Open();
  Tap("Canvas/BottomBar/RateButton");
  g.Seconds(1.5f);
  Tap(std::string(kRateUs) + "/YesButton");
  ASSERT_TRUE(gate.isOpen());
  EXPECT_EQ(g.svc.recorder.Count("app.openurl"), 0);
  g.w().input.PressBack();  // closes the gate and nothing else
  g.Frames(1);
  g.Seconds(0.6f);
  EXPECT_FALSE(gate.isOpen());
  EXPECT_FALSE(Shown(kExit));
  EXPECT_FALSE(menu().isback);
  EXPECT_FALSE(Shown(kRateUs));
  EXPECT_TRUE(Shown(kPlay));

  Tap("Canvas/BottomBar/RateButton");
  g.Seconds(1.5f);
  Tap(std::string(kRateUs) + "/YesButton");
  ParentalGatePanel& p = *gate.panel();
  for (char c : std::to_string(p.answer())) p.Digit(c - '0');
  p.Submit();
  EXPECT_EQ(g.svc.recorder.Count("app.openurl", AppConfig{}.StoreUrl(g.svc.app.packageId)), 1);
}

// The back key pressed again just after "no" reopens the exit dialog while its closing is
// still under way: it must stay up, or the child is left behind a dark panel with every key
// blocked.
TEST_F(MainMenu, ExitDialogReopenedWhileClosingStaysOpen) {
  Open();
  Back();
  g.Seconds(1.5f);
  Tap(std::string(kExit) + "/NoButton");
  g.Seconds(0.2f);
  Back();
  g.Seconds(1.5f);
  EXPECT_TRUE(Shown(kExit));
  EXPECT_TRUE(Shown(kBlack));
  EXPECT_TRUE(menu().isback);
  EXPECT_NEAR(g.Find(kExit)->GetComponent<CanvasGroup>()->alpha, 1, 1e-3);
  EXPECT_NEAR(g.Find(kExit)->localPosition().y, 0, 1e-3);
  Tap(std::string(kExit) + "/NoButton");
  g.Seconds(0.6f);
  EXPECT_FALSE(Shown(kExit));
  EXPECT_FALSE(Shown(kBlack));
}

}  // namespace
}  // namespace sb
