#pragma once
// Automation scripts: one command a line, read whole before anything runs so that a typo on the
// last line fails before the first frame.
//
// Words are separated by blanks; "double quotes" keep blanks inside one word (\" and \\ escape).
// A `#` at the start of a line, or a `#` standing alone after a blank, starts a comment that runs
// to the end of the line; `#Name` is an object path, not a comment.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sb {

struct ScriptCommand {
  int line = 0;
  std::string verb;               // "tap", "expect", ...
  std::vector<std::string> args;  // the words after the verb, quotes removed
};

struct ScriptError {
  int line = 0;
  std::string message;
};

struct Script {
  std::string name;  // file name, for messages
  std::vector<ScriptCommand> commands;
};

struct ParseResult {
  Script script;
  std::vector<ScriptError> errors;  // every problem found, in line order
  bool ok() const { return errors.empty(); }
};

// Splits one line into words. Returns nullopt with `error` set on an unterminated quote.
std::optional<std::vector<std::string>> SplitScriptLine(std::string_view line, std::string& error);

ParseResult ParseScript(std::string_view text, std::string name = "script");

// Number forms the commands accept.
std::optional<int> ParseScriptInt(std::string_view s);
std::optional<float> ParseScriptFloat(std::string_view s);

// The longest wait one command may ask for: a simulated day at 60 frames a second.
constexpr int kMaxScriptFrames = 24 * 60 * 60 * 60;
// The frames `seconds T` runs; nullopt when T is not a number, is negative or is over a day.
std::optional<int> ScriptSecondsToFrames(std::string_view s);

// Comparison operators of `expect`.
enum class CompareOp { Eq, Ne, Lt, Le, Gt, Ge };
std::optional<CompareOp> ParseCompareOp(std::string_view s);

}  // namespace sb
