/*
 * Checks the splash in a headless game whose clock advances only when a test steps it, so the
 * tests can look just before and just after the change of scene. One group loads the game's own
 * splash and reads its loading bar; the other writes a tiny two-scene asset folder and runs the
 * splash script alone there. Component types have to be registered before a scene is loaded.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "game/GameTypes.h"
#include "platform/headless/HeadlessGame.h"
#include "platform/scene/SceneCatalogue.h"
#include "platform/ui/UI.h"
#include "shell/Splash.h"

namespace sb {
namespace {

// Dereferences both lookups unchecked, so call it only while the splash scene is active.
Image& Bar(HeadlessGame& g) {
  return *g.Find("Canvas/LoadingBarFrame/LoadingBar")->GetComponent<Image>();
}

// The shipped splash, at two frame rates: the menu follows 4 s after the start, with the bar
// standing near 0.8 just before.
class SplashScene : public ::testing::TestWithParam<float> {};

TEST_P(SplashScene, LoadsTheMenuFourSecondsInWithTheBarNearEightTenths) {
  RegisterGameTypes();
  const float dt = GetParam();
  HeadlessGame g;
  ASSERT_TRUE(g.Load("01Splash"));
  g.Frames(1, dt);
  // The bar fills by 0.2 a second: one frame gives 0.2 x dt, and nearly 4 s gives just under 0.8.
  EXPECT_FLOAT_EQ(Bar(g).fillAmount, 0.2f * dt);
  g.Seconds(3.95f, dt);
  ASSERT_EQ(g.w().activeSceneName(), "01Splash");
  EXPECT_NEAR(Bar(g).fillAmount, 0.8f, 0.02f);
  g.Seconds(0.1f, dt);
  EXPECT_EQ(g.w().activeSceneName(), "02MainMenu");
}

INSTANTIATE_TEST_SUITE_P(FrameRates, SplashScene, ::testing::Values(1.0f / 60, 1.0f / 24),
                         [](const auto& info) {
                           // Adding 0.5 rounds before the cast truncates, so 1/24 yields "At24fps"
                           // even if the division lands slightly below 24.
                           return "At" +
                                  std::to_string(static_cast<int>(1.0f / info.param + 0.5f)) +
                                  "fps";
                         });

// A splash without bars in a build order of its own: "next" is by position, not by name.
class BareSplash : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterGameTypes();
    // The test name in the path keeps the fixture's tests out of each other's folders.
    root_ = std::filesystem::temp_directory_path() /
            ("sb_splash_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
             "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(root_ / "scenes");
    Write("scenes/catalogue.json",
          R"({"scenes": [{"name": "Intro", "file": "scenes/Intro.json"},
                         {"name": "After", "file": "scenes/After.json"}]})");
    Write("scenes/Intro.json",
          R"({"objects": [{"name": "Splash", "components": [{"type": "Splash"}]}]})");
    Write("scenes/After.json", R"({"objects": [{"name": "Here"}]})");
  }
  void TearDown() override { std::filesystem::remove_all(root_); }
  void Write(const std::string& rel, const std::string& text) {
    // The temporary stream closes at the end of the statement, so the file is complete before a
    // game reads it. It creates no folders; "scenes" must already exist.
    std::ofstream(root_ / rel) << text;
  }
  std::filesystem::path root_;
};

TEST_F(BareSplash, WithoutBarsStillLoadsTheNextSceneAfterFourSeconds) {
  HeadlessGame g(root_);
  ASSERT_TRUE(g.Load("Intro"));
  g.w().time.timeScale = 0;  // left paused by an earlier scene: the splash sets it back
  g.Seconds(3.95f);
  EXPECT_EQ(g.w().activeSceneName(), "Intro");
  g.Seconds(0.1f);
  EXPECT_EQ(g.w().activeSceneName(), "After");
  // Missing bars must not be logged as an error either.
  EXPECT_EQ(g.svc.log.Errors(), 0);
}

TEST_F(BareSplash, TypeTextClicksOncePerLetterWithoutWritingAnything) {
  HeadlessGame g(root_);
  ASSERT_TRUE(g.Load("Intro"));
  GameObject* splash = g.Find("Splash");
  AudioSource& click = splash->AddComponent<AudioSource>();
  click.clip = "click";
  g.Frames(1);
  auto* s = splash->GetComponent<Splash>();
  s->sound = &click;
  ASSERT_TRUE(g.w().SendMessage(*splash, "TypeText"));
  g.Seconds(0.15f);
  EXPECT_EQ(g.svc.recorder.Count("audio.oneshot", "click"), 0);
  EXPECT_TRUE(s->message.empty());
  g.Seconds(0.06f);
  // The whole text is set at once, by the time of the first click, about 0.2 s in.
  EXPECT_EQ(s->message, " LOADING\nPLEASE WAIT...");
  EXPECT_EQ(g.svc.recorder.Count("audio.oneshot", "click"), 1);
  g.Seconds(2.3f);  // 23 letters, 0.1 s apart
  // The 23 include the spaces and the line break; the last click falls near 2.4 s of the 2.51 s
  // elapsed.
  EXPECT_EQ(g.svc.recorder.Count("audio.oneshot", "click"), 23);
}

}  // namespace
}  // namespace sb
