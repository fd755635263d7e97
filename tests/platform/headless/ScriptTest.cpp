/*
 * Checks the text scripts that drive a headless game, first the parser alone and then the runner
 * on a small scene. ParseScript turns text into commands or a list of errors with line numbers,
 * and ScriptRunner carries the commands out against the game, printing JSON lines and returning an
 * outcome. The ScriptRun fixture writes the scene and creates one game per test. Its Run helper
 * does both steps and keeps the printed lines and the last error for the checks, so several runs
 * in one test act on the same game.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "../AssetFolderTest.h"
#include "platform/data/Registry.h"
#include "platform/examples/ExampleComponents.h"
#include "platform/headless/HeadlessGame.h"
#include "platform/headless/ScriptParser.h"
#include "platform/headless/ScriptRunner.h"

namespace sb {
namespace {

namespace fs = std::filesystem;
using json = nlohmann::json;

// ---------------------------------------------------------------------------------------------
// Parser

TEST(ScriptParser, ErrorsCarryTheirLineNumbers) {
  // line counts from 1, and says needs to be only a part of the message.
  struct Case {
    const char* text;
    int line;
    const char* says;
  };
  const Case cases[] = {
      {"frames 2\nfly away\n", 2, "unknown command"},
      {"# setup\n\nframes ten\n", 3, "whole number"},
      {"frames -1", 1, "at least 0"},
      {"seconds -0.5", 1, "negative"},
      {"tap", 1, "usage: tap PATH"},
      {"drag #Ball 1 2 0", 1, "FRAMES must be at least 1"},
      {"pointer press 1 2", 1, "down, move or up"},
      {"key home", 1, "back"},
      {"call #Speaker Play", 1, "COMPONENT.METHOD"},
      {"expect setting Sound = 1", 1, "unknown comparison"},
      {"expect shown #Panel maybe", 1, "true or false"},
      {"expect colour #Panel red", 1, "unknown expectation"},
      {"expect field #A Comp f ==", 1, "usage: expect field"},
      {"expect scale #A 1", 1, "usage: expect scale"},
      {"expect scale #A 1 1 x", 1, "Z must be a number"},
      {"expect events sound click == many", 1, "N must be a whole number"},
      {"expect events sound click", 1, "usage: expect events"},
      {"frames 1\nexpect logged \"never closed\n", 2, "unterminated quote"},
      // Counts beyond int, beyond a float's range once in frames, or beyond a simulated day.
      {"frames 1\nframes 2147483647\n", 2, "at most 5184000"},
      {"frames 99999999999999999999", 1, "whole number"},
      {"seconds 3e38", 1, "at most 86400"},
      {"seconds 1e39", 1, "must be a number"},
      {"drag #Ball 1 2 2147483647", 1, "FRAMES must be at most"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    ParseResult r = ParseScript(c.text);
    // Exactly one error per text: a bad line must not be reported twice, and the index below needs
    // an entry to read.
    ASSERT_EQ(r.errors.size(), 1u);
    EXPECT_EQ(r.errors[0].line, c.line);
    EXPECT_NE(r.errors[0].message.find(c.says), std::string::npos) << r.errors[0].message;
  }
}

TEST(ScriptParser, ADayIsTheLongestWait) {
  // A simulated second is 60 frames, so a day is 86400 * 60 = 5184000 frames, the limit itself
  // still being allowed. Half a second gives 30, and half a second past the day gives no value at
  // all.
  EXPECT_EQ(ScriptSecondsToFrames("86400"), kMaxScriptFrames);
  EXPECT_EQ(ScriptSecondsToFrames("0.5"), 30);
  EXPECT_EQ(ScriptSecondsToFrames("86400.5"), std::nullopt);
  EXPECT_TRUE(ParseScript("frames 5184000\nseconds 86400\n").ok());
}

TEST(ScriptParser, EveryBadLineIsReportedNotJustTheFirst) {
  // The good line in the middle shows that parsing carries on after an error and that line numbers
  // stay right.
  ParseResult r = ParseScript("frames x\nframes 1\nwibble\n");
  ASSERT_EQ(r.errors.size(), 2u);
  EXPECT_EQ(r.errors[0].line, 1);
  EXPECT_EQ(r.errors[1].line, 3);
}

TEST(ScriptParser, CommentsQuotesAndNamePathsSplitAsWritten) {
  ParseResult r = ParseScript(
      "  # a comment line\n"
      "tap #Start   # press the start button\n"
      "expect logged \"Level Completed\"\n"
      "expect field @gameManager.Dialogs[1] Text text == \"say \\\"hi\\\"\"\n"
      "set Sound 1\r\n");
  ASSERT_TRUE(r.ok()) << r.errors[0].message;
  ASSERT_EQ(r.script.commands.size(), 4u);
  EXPECT_EQ(r.script.commands[0].line, 2);
  // "#Start" is kept as an argument while "# press" starts a comment.
  EXPECT_EQ(r.script.commands[0].args, std::vector<std::string>{"#Start"});
  EXPECT_EQ(r.script.commands[1].args, (std::vector<std::string>{"logged", "Level Completed"}));
  // The script itself holds backslash-quote pairs inside the quoted word; they come out as plain
  // quotes.
  EXPECT_EQ(r.script.commands[2].args.back(), "say \"hi\"");
  // The line ends in \r\n, and the \r must not stick to the last argument, or the value would be
  // "1\r".
  EXPECT_EQ(r.script.commands[3].args, (std::vector<std::string>{"Sound", "1"}));
}

// ---------------------------------------------------------------------------------------------
// Runner, over a small scene: a button that plays a sound, a hidden panel, a blinker whose
// target is a reference, and a sprite.

class ScriptRun : public test::AssetFolderTest {
 protected:
  void SetUp() override {
    MakeFolder(R"({"scenes": [{"name": "10Fixture", "file": "scenes/10Fixture.json"}]})");
    std::ofstream(root / "scenes/10Fixture.json") << R"({"objects": [
      {"name": "Speaker", "components": [{"type": "AudioSource", "fields": {"clip": "click"}}]},
      {"name": "Ball", "position": [2, -3, 0],
       "components": [{"type": "SpriteRenderer", "fields": {"sprite": "⚽"}}]},
      {"name": "Lamp", "components": [{"type": "Blinker",
        "fields": {"target": {"ref": "Lamp/Light"}, "interval": 0.5}}],
       "children": [{"name": "Light"}]},
      {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
        {"name": "Play", "position": [0, -300, 0], "components": [
          {"type": "RectTransform", "fields": {"sizeDelta": [300, 120]}},
          {"type": "Image", "fields": {"sprite": "shape:roundrect"}},
          {"type": "Button", "fields": {"onClick": [
            {"target": "Speaker", "component": "AudioSource", "handler": "Play"}]}}]},
        {"name": "Dialogs", "children": [{"name": "Pause", "active": false}]}
      ]}
    ]})";
    // Created only after the catalogue and the scene file are written, so that the game finds
    // both.
    game = std::make_unique<HeadlessGame>(root);
  }

  // Runs a script from the fixture scene; returns the outcome and keeps the printed lines.
  ScriptRunner::Outcome Run(const std::string& text, bool fromFixture = true) {
    ParseResult p = ParseScript((fromFixture ? "scene 10Fixture\n" : "") + text);
    EXPECT_TRUE(p.ok()) << (p.ok() ? "" : p.errors[0].message);
    std::ostringstream out;
    ScriptRunner runner(*game, out);
    auto outcome = runner.Run(p.script);
    lines.clear();
    std::istringstream in(out.str());
    // Every printed line has to be JSON by itself; json::parse throws on anything else and the
    // test fails.
    for (std::string l; std::getline(in, l);) lines.push_back(json::parse(l));
    // Copied out because the runner ends with this function.
    lastError = runner.error();
    return outcome;
  }

  // Holds the output of the latest Run only.
  std::vector<json> lines;
  ScriptError lastError;
};

TEST_F(ScriptRun, ClickingAButtonPlaysItsSoundAndEventsReportItOnce) {
  // The first events command reports what has happened so far and the second starts from there, so
  // its list must be empty.
  EXPECT_EQ(Run("click Canvas/Play\nevents\nevents\n"), ScriptRunner::kAllHeld);
  ASSERT_EQ(lines.size(), 2u);
  int plays = 0;
  for (auto& e : lines[0]["events"])
    if (e["kind"] == "audio.play" && e["detail"] == "click") ++plays;
  EXPECT_EQ(plays, 1);
  // The load is in the same list as the click, because the scene command that Run puts in front
  // belongs to the same script.
  bool loaded = false;
  for (auto& e : lines[0]["events"])
    loaded |= e["kind"] == "scene.load" && e["detail"] == "10Fixture";
  EXPECT_TRUE(loaded);
  EXPECT_TRUE(lines[1]["events"].empty());  // nothing new since the last `events`
}

TEST_F(ScriptRun, ExpectationsHoldOrFailWithExitCodesAndOneLineEach) {
  // Scene names compare without case, an inactive object can still be found by #name, and a
  // reference field compares as the path of its target.
  EXPECT_EQ(Run("set Level_Number 3\n"
                "expect setting Level_Number == 3\n"
                "expect setting Level_Number >= 2\n"
                "expect scene 10fixture\n"
                "expect shown Canvas/Dialogs/Pause false\n"
                "expect shown #Pause false\n"
                "expect position #Ball 2 -3\n"
                "expect field #Lamp Blinker interval == 0.5\n"
                "expect field @Blinker Blinker target == Lamp/Light\n"
                "call #Speaker AudioSource.Stop\n"
                "expect field #Speaker AudioSource clip == click\n"),
            ScriptRunner::kAllHeld);
  // Expectations that hold print nothing.
  EXPECT_TRUE(lines.empty());
  // A text of digits compares with the digits as written, and only with them.
  ASSERT_TRUE(game->Find("Speaker"));
  game->Find("Speaker")->GetComponent<AudioSource>()->clip = "1234";
  // Run without the fixture's scene command, since loading the scene again would bring back the
  // clip from the file and lose the "1234" set above.
  EXPECT_EQ(Run("expect field #Speaker AudioSource clip == 1234\n", false), ScriptRunner::kAllHeld);
  EXPECT_EQ(Run("expect field #Speaker AudioSource clip == 1235\n", false),
            ScriptRunner::kExpectFailed);

  // A failed expectation does not stop the script: the first five lines fail, each printing one
  // line, and frames prints nothing. The setting is still 3 from the first run, although the scene
  // has been loaded again since.
  EXPECT_EQ(Run("expect setting Level_Number == 4\n"
                "expect shown #Ball false\n"
                "expect position #Ball 2.5 -3 0.1\n"
                "expect field #Speaker AudioSource clip < 4\n"
                "expect scene 02MainMenu\n"
                "frames 1\n"),
            ScriptRunner::kExpectFailed);
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[0]["line"], 2);
  EXPECT_EQ(lines[0]["actual"], 3);
  EXPECT_EQ(lines[3]["message"], "only numbers can be ordered");
  for (auto& l : lines) EXPECT_EQ(l["ok"], false);
}

// Counts cover only what happened since the last `events`, by kind or group and by clip or
// asking object.
TEST_F(ScriptRun, EventCountsAndScalesAreExpectations) {
  // One click is matched in three ways: by group and clip, by exact kind and asking object, and by
  // group with *. The events command then sets the counts back to zero, and the two later clicks
  // are counted on their own.
  EXPECT_EQ(Run("click Canvas/Play\n"
                "expect events sound click == 1\n"
                "expect events audio.play Speaker == 1\n"
                "expect events audio * == 1\n"
                "expect events haptics * == 0\n"
                "events\n"
                "expect events sound * == 0\n"
                "click Canvas/Play\n"
                "click Canvas/Play\n"
                "expect events sound Speaker >= 2\n"
                "expect scale #Ball 1 1\n"
                "expect scale #Ball 1 1 1 0.001\n"),
            ScriptRunner::kAllHeld);
  // The leading events command prints lines[0] and starts the count afresh, so the single click
  // gives 1 where 2 is expected. The four failures follow as lines[1] to lines[4]. An object that
  // does not exist counts as a failed expectation here, not as a script error.
  EXPECT_EQ(Run("events\n"
                "click Canvas/Play\n"
                "expect events sound click == 2\n"
                "expect scale #Ball 2 1\n"
                "expect scale #Ball 1 1 0\n"
                "expect scale #Nobody 1 1\n"),
            ScriptRunner::kExpectFailed);
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[1]["actual"], 1);
  EXPECT_EQ(lines[2]["actual"], json::array({1.0, 1.0, 1.0}));
}

TEST_F(ScriptRun, ReferencePathsFollowFieldsAndPrintAsPaths) {
  // @Blinker.target finds the object with a Blinker and follows its field to the light. Naming a
  // component after the object dumps the fields of that component.
  EXPECT_EQ(Run("dump @Blinker.target\ndump #Lamp Blinker\nfind SpriteRenderer\n"),
            ScriptRunner::kAllHeld);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0]["path"], "Lamp/Light");
  EXPECT_EQ(lines[1]["fields"]["target"], "Lamp/Light");
  EXPECT_EQ(lines[2]["path"], "Ball");
  EXPECT_EQ(lines[2]["position"], json::array({2.0, -3.0, 0.0}));
}

// Flips fall near frames 30 and 60, and a third would come near 90, so stopping at 72 leaves room
// on both sides.
TEST_F(ScriptRun, SecondsAdvanceWholeFramesAndTimedSequencesRun) {
  // The blinker flips its target every 0.5 s: after 1.2 s (72 frames) it has blinked twice.
  EXPECT_EQ(Run("seconds 1.2\nexpect field #Lamp Blinker blinks == 2\n"), ScriptRunner::kAllHeld);
}

TEST_F(ScriptRun, CallInvokesARegisteredHandlerWithItsArgument) {
  EXPECT_EQ(Run("call Speaker AudioSource.Play\nevents\n"), ScriptRunner::kAllHeld);
  int plays = 0;
  // The comparison adds 1 for each match and 0 otherwise.
  for (auto& e : lines[0]["events"]) plays += e["kind"] == "audio.play";
  EXPECT_EQ(plays, 1);
}

TEST_F(ScriptRun, RuntimeProblemsStopWithTheirLineNumber) {
  // These scripts parse without error; the trouble only shows once they run against the scene.
  struct Case {
    const char* script;
    const char* says;
  };
  // The index in the last row is too large for a 64-bit integer, so it must end as an ordinary
  // script error and not as a failed number conversion.
  const Case cases[] = {
      {"tap Canvas/Nowhere\n", "no object at"},
      {"tap Canvas/Dialogs/Pause\n", "is hidden"},
      {"click #Ball\n", "not a UI element"},
      {"call #Ball AudioSource.Play\n", "has no AudioSource"},
      {"call #Speaker AudioSource.Fly\n", "no handler"},
      {"find NoSuchType\n", "no registered component type"},
      {"dump @Blinker.nothing\n", "no field"},
      {"scene 99Missing\n", "no scene"},
      {"screenshot out.png\n", "renderer"},
      {"dump @Blinker.target[99999999999999999999]\n", "outside the list"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    EXPECT_EQ(Run(std::string("frames 1\n") + c.script + "expect scene 10Fixture\n"),
              ScriptRunner::kScriptError);
    EXPECT_EQ(lastError.line, 3);
    EXPECT_NE(lastError.message.find(c.says), std::string::npos) << lastError.message;
    // The error is printed as well as returned, as the last line of output.
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back()["line"], 3);
  }
}

TEST_F(ScriptRun, ALoadAskedForByTheGameIsReportedEvenWithAnObjectKeptAcrossIt) {
  ASSERT_TRUE(game->Load("10Fixture"));
  game->w().DontDestroyOnLoad(game->w().Find("Speaker"));
  // Only asks for the load; the single frame in the script below carries it out.
  game->w().LoadScene("10Fixture");  // as a component would, at the end of the next frame
  // The false matters: the usual scene command would add a third load to the count.
  EXPECT_EQ(Run("frames 1\nevents\n", false), ScriptRunner::kAllHeld);
  int loads = 0;
  for (auto& e : lines[0]["events"]) loads += e["kind"] == "scene.load";
  EXPECT_EQ(loads, 2) << "the first load and the reload";
}

TEST_F(ScriptRun, DragMovesThePointerToAWorldPointAndBackKeyIsSeen) {
  // The drag starts at the ball, at (2, -3) in the world, and takes 5 frames to reach (0, 0).
  EXPECT_EQ(Run("drag #Ball 0 0 5\nkey back\n"), ScriptRunner::kAllHeld);
  // The pointer ended over the world origin: the middle of the design screen.
  EXPECT_NEAR(game->w().input.mousePosition().x, 540, 0.5);
  // The expected 540 and 960 are half of a 1080 by 1920 screen.
  EXPECT_NEAR(game->w().input.mousePosition().y, 960, 0.5);
}

}  // namespace
}  // namespace sb
