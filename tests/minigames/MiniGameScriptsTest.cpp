#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "game/GameTypes.h"
#include "platform/headless/HeadlessGame.h"
#include "platform/headless/ScriptParser.h"
#include "platform/headless/ScriptRunner.h"
#include "platform/scene/SceneCatalogue.h"

namespace sb {
namespace {

std::filesystem::path ScriptDir() {
  return HeadlessGame::DefaultAssetRoot().parent_path() / "tests" / "scripts" / "minigames";
}

class MiniGameScript : public ::testing::TestWithParam<std::string> {};

// Each automation script of the mini-games runs as the headless program would run it.
TEST_P(MiniGameScript, EveryExpectationHolds) {
  RegisterGameTypes();
  std::ifstream in(ScriptDir() / GetParam());
  ASSERT_TRUE(in) << GetParam();
  std::stringstream text;
  text << in.rdbuf();
  ParseResult parsed = ParseScript(text.str(), GetParam());
  ASSERT_TRUE(parsed.ok()) << parsed.errors.front().line << ": " << parsed.errors.front().message;

  HeadlessGame g;
  // Like the program: a script that does not begin with a scene starts at the first one.
  if (parsed.script.commands.front().verb != "scene") {
    ASSERT_TRUE(g.Load(g.w().catalogue().At(0)->name));
  }
  std::ostringstream out;
  ScriptRunner runner(g, out);
  EXPECT_EQ(runner.Run(parsed.script), ScriptRunner::kAllHeld)
      << out.str() << runner.error().line << ": " << runner.error().message;
  EXPECT_GT(runner.expectations(), 0);
}

INSTANTIATE_TEST_SUITE_P(Scripts, MiniGameScript,
                         ::testing::Values("hunt_from_the_menu.script", "catch_to_a_win.script",
                                           "catch_to_a_loss.script"),
                         [](const auto& info) {
                           return info.param.substr(0, info.param.find('.'));
                         });

}  // namespace
}  // namespace sb
