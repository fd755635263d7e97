// Fuzz target: driver scripts run against the real game, headless, as `--script` runs them (a
// script that does not begin with a scene starts from the first one). Scripts that ask for more
// than a few seconds of frames are skipped: they only make the fuzzer slow.
#include <cstdint>
#include <sstream>
#include <string_view>

#include "FuzzSupport.h"
#include "game/GameTypes.h"
#include "platform/headless/HeadlessGame.h"
#include "platform/headless/ScriptParser.h"
#include "platform/headless/ScriptRunner.h"
#include "platform/scene/SceneCatalogue.h"

namespace {

constexpr long kFrameBudget = 300;

// Frames a script asks for, counting each tap, key and pointer as the frames they step.
long FramesAsked(const sb::Script& s) {
  long total = 0;
  for (const sb::ScriptCommand& c : s.commands) {
    if (c.verb == "frames")
      total += *sb::ParseScriptInt(c.args[0]);
    else if (c.verb == "seconds")
      total += *sb::ScriptSecondsToFrames(c.args[0]);
    else if (c.verb == "drag")
      total += (c.args.size() > 3 ? *sb::ParseScriptInt(c.args[3]) : 20) + 2;
    else
      total += 2;
  }
  return total;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool registered = (sb::RegisterGameTypes(), true);
  (void)registered;
  sb::ParseResult parsed =
      sb::ParseScript(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz");
  if (!parsed.ok() || parsed.script.commands.empty() || FramesAsked(parsed.script) > kFrameBudget)
    return 0;
  sb::HeadlessGame game;
  if (parsed.script.commands.front().verb != "scene" &&
      !game.Load(game.w().catalogue().At(0)->name))
    sb::fuzz::Fail("the starting scene did not load");
  std::ostringstream out;
  sb::ScriptRunner runner(game, out);
  auto outcome = runner.Run(parsed.script);
  if (outcome == sb::ScriptRunner::kScriptError && runner.error().line < 1)
    sb::fuzz::Fail("a script error without its line");
  return 0;
}
