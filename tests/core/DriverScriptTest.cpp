/*
 * Reads a gameplay script from disk, parses it and runs it against the headless fixture game,
 * putting the runner's own output in the failure message when an expectation breaks.
 */
#include <fstream>
#include <sstream>

#include "GameplayFixture.h"
#include "platform/headless/ScriptRunner.h"

namespace sb::test {
namespace {

using DriverScript = GameplayTest;

// The gameplay script over stand-in levels: only the level controller decides what happens.
TEST_F(DriverScript, WinThenNextPlaysTheFollowingLevel) {
  std::ifstream file(HeadlessGame::DefaultAssetRoot() / ".." / "tests" / "scripts" / "core" /
                     "win_then_next.script");
  ASSERT_TRUE(file) << "script not found";
  std::stringstream text;
  text << file.rdbuf();
  ParseResult parsed = ParseScript(text.str(), "win_then_next.script");
  ASSERT_TRUE(parsed.ok()) << parsed.errors[0].line << ": " << parsed.errors[0].message;
  std::ostringstream out;
  ScriptRunner runner(g, out);
  EXPECT_EQ(runner.Run(parsed.script), ScriptRunner::kAllHeld) << out.str();
  // A script cut short could hold trivially, so more than 15 expectations must actually have been
  // counted.
  EXPECT_GT(runner.expectations(), 15);
}

}  // namespace
}  // namespace sb::test
