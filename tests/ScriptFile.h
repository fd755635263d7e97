#pragma once
// Plays a driver script under tests/scripts/<group>/ in-process, as the headless program would,
// so that the builds without the program (the clang sanitizer build) play the scripts too.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "game/GameTypes.h"
#include "platform/headless/HeadlessGame.h"
#include "platform/headless/ScriptParser.h"
#include "platform/headless/ScriptRunner.h"
#include "platform/scene/SceneCatalogue.h"

namespace sb::test {

inline void ExpectScriptHolds(const std::string& group, const std::string& name) {
  RegisterGameTypes();
  std::ifstream in(HeadlessGame::DefaultAssetRoot().parent_path() / "tests" / "scripts" / group /
                   name);
  ASSERT_TRUE(in) << name;
  std::stringstream text;
  text << in.rdbuf();
  ParseResult parsed = ParseScript(text.str(), name);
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

}  // namespace sb::test
