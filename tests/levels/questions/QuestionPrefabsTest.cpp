#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "../machine/MachineTestWorld.h"
#include "levels/questions/QuestionPanel.h"
#include "platform/ui/UI.h"

namespace sb::testing {
namespace {

namespace fs = std::filesystem;

// The question panels kept ready for further machine levels, each loaded alone into a small
// scene of its own and answered by a tap on the screen.
class QuestionPrefabsTest : public ::testing::TestWithParam<const char*> {
 protected:
  fs::path root;
  std::unique_ptr<HeadlessGame> game;

  void SetUp() override {
    RegisterGameTypes();
    root = fs::temp_directory_path() /
           ("snackbox-questions-" +
            std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" + GetParam());
    fs::create_directories(root / "scenes");
    // A copy, not a link: the loader refuses files reached through links out of the assets root.
    fs::remove_all(root / "prefabs");
    fs::copy(HeadlessGame::DefaultAssetRoot() / "prefabs", root / "prefabs",
             fs::copy_options::recursive);
    std::ofstream(root / "scenes" / "catalogue.json")
        << R"({"scenes": [{"name": "Question", "file": "scenes/Question.json"}]})";
    std::ofstream(root / "scenes" / "Question.json")
        << R"({"objects": [{"name": "GameCanvas", "children": [{"name": "HUD"}]},
             {"name": "Canvas", "components": [{"type": "Canvas"},
             {"type": "RectTransform", "fields": {"sizeDelta": [1080, 1920]}}],
             "children": [{"prefab": "prefabs/questions/)"
        << GetParam() << R"(.json", "name": "Panel", "active": true}]}]})";
    game = std::make_unique<HeadlessGame>(root);
    ASSERT_TRUE(game->Load("Question")) << ::testing::PrintToString(game->w().lastLoadErrors());
    game->Frames(1);
  }
  void TearDown() override {
    game.reset();
    fs::remove_all(root);
  }
  float Scale(const std::string& path) {
    return game->Find("Canvas/Panel/" + path)->localScale().x;
  }
};

TEST_P(QuestionPrefabsTest, RightOptionShowsTheTickThenTheCode) {
  const std::string name = GetParam();
  const bool third = name == "WhatComesNext" || name == "ShadowPuzzle";
  ASSERT_TRUE(game->TapObject(std::string("Canvas/Panel/") + (third ? "Option3" : "Option1")));
  game->Seconds(2.1f);
  EXPECT_NEAR(Scale(third ? "Option3Tick" : "Option1Tick"), 1, 1e-3);
  EXPECT_NEAR(Scale("CodePopup"), 1, 1e-3);
  EXPECT_EQ(game->svc.recorder.Count("audio.play", "success"), 1);
}

TEST_P(QuestionPrefabsTest, WrongOptionShowsItsCross) {
  ASSERT_TRUE(game->TapObject("Canvas/Panel/Option2"));
  game->Seconds(1.1f);
  EXPECT_NEAR(Scale("Option2Cross"), 1, 1e-3);
  EXPECT_EQ(Scale("CodePopup"), 0);
  EXPECT_EQ(game->svc.recorder.Count("audio.play", "wrong"), 1);
}

// Gentle mode: each miss is marked, said and taken back, the options stay live and nothing waits
// to fail the level; from the second miss the right option wiggles, and it still answers.
TEST_P(QuestionPrefabsTest, GentleModeLetsTheChildChooseAgain) {
  game->svc.settings.SetInt("GentleMode", 1);
  game->svc.settings.SetInt("Sound", 1);
  const std::string name = GetParam();
  const bool third = name == "WhatComesNext" || name == "ShadowPuzzle";
  const std::string right = std::string("Canvas/Panel/") + (third ? "Option3" : "Option1");
  for (int miss = 1; miss <= 2; ++miss) {
    SCOPED_TRACE(miss);
    ASSERT_TRUE(game->TapObject("Canvas/Panel/Option2"));
    game->Frames(6);
    EXPECT_EQ(game->Find(right)->localEulerAngles().z != 0, miss == 2);
    game->Seconds(1.5f);
    EXPECT_EQ(Scale("Option2Cross"), 0);
    EXPECT_EQ(game->svc.recorder.Count("audio.play", "wrong"), miss);
    EXPECT_EQ(game->svc.recorder.Count("audio.speak", "Oops! Try again."), miss);
  }
  EXPECT_EQ(game->Find("Canvas/Panel")->GetComponent<QuestionPanel>()->RunningSequences(), 0u);
  ASSERT_TRUE(game->TapObject(right));
  game->Seconds(2.1f);
  EXPECT_NEAR(Scale("CodePopup"), 1, 1e-3);
}

// A child's second tap a moment after the first answer, either way round, is not heard: the
// right answer stays won, and a wrong first answer is not taken back.
TEST_P(QuestionPrefabsTest, ASecondTapAfterTheFirstAnswerIsNotHeard) {
  const std::string name = GetParam();
  const std::string right = name == "WhatComesNext" || name == "ShadowPuzzle" ? "3" : "1";
  ASSERT_TRUE(game->TapObject("Canvas/Panel/Option" + right));
  game->Frames(6);
  ASSERT_TRUE(game->TapObject("Canvas/Panel/Option2"));
  game->Seconds(2.1f);
  EXPECT_NEAR(Scale("CodePopup"), 1, 1e-3);
  EXPECT_EQ(Scale("Option2Cross"), 0);
  EXPECT_EQ(game->svc.recorder.Count("audio.play", "wrong"), 0);
}

TEST_P(QuestionPrefabsTest, ARightTapAfterAWrongOneIsNotHeard) {
  const std::string name = GetParam();
  const std::string right = name == "WhatComesNext" || name == "ShadowPuzzle" ? "3" : "1";
  ASSERT_TRUE(game->TapObject("Canvas/Panel/Option2"));
  game->Frames(6);
  ASSERT_TRUE(game->TapObject("Canvas/Panel/Option" + right));
  game->Seconds(2.1f);
  EXPECT_EQ(Scale("CodePopup"), 0);
  EXPECT_EQ(game->svc.recorder.Count("audio.play", "success"), 0);
}

INSTANTIATE_TEST_SUITE_P(Panels, QuestionPrefabsTest,
                         ::testing::Values("WhatComesNext", "CorrectPicture", "OrangeValue",
                                           "ShadowPuzzle"));

}  // namespace
}  // namespace sb::testing
