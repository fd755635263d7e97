// Fuzz target: the driver script parser. Every command it accepts must carry numbers that the
// runner can use as they stand.
#include <cstdint>
#include <string_view>

#include "FuzzSupport.h"
#include "platform/headless/ScriptParser.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  sb::ParseResult r =
      sb::ParseScript(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz");
  for (const sb::ScriptCommand& c : r.script.commands) {
    if (c.verb == "frames" && (*sb::ParseScriptInt(c.args[0]) < 0 ||
                               *sb::ParseScriptInt(c.args[0]) > sb::kMaxScriptFrames))
      sb::fuzz::Fail("frames out of range accepted");
    if (c.verb == "seconds" && !sb::ScriptSecondsToFrames(c.args[0]))
      sb::fuzz::Fail("seconds out of range accepted");
  }
  for (const sb::ScriptError& e : r.errors)
    if (e.line < 1 || e.message.empty()) sb::fuzz::Fail("an error without its line");
  return 0;
}
