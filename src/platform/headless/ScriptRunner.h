#pragma once
// Runs an automation script against a headless game, frame by frame at the game's fixed step,
// printing one JSON object a line for every query and every failed expectation.
#include <functional>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <vector>

#include "platform/headless/ScriptParser.h"
#include "platform/object/Handle.h"

namespace sb {

class HeadlessGame;
class GameObject;

class ScriptRunner {
 public:
  enum Outcome { kAllHeld = 0, kExpectFailed = 1, kScriptError = 2 };

  ScriptRunner(HeadlessGame& game, std::ostream& out);

  // Draws what the window would show into a PNG; set by the program (it owns the renderer).
  std::function<bool(const std::string& file, std::string& error)> screenshot;
  // Compares what the window would show with the reference picture called `name`; false with
  // `message` (naming the pictures it wrote) when they differ. Set by the program.
  std::function<bool(const std::string& name, std::string& message)> compareScreen;

  Outcome Run(const Script& script);

  int expectations() const { return expectations_; }
  int failures() const { return failures_; }
  const ScriptError& error() const { return error_; }  // set when Run returned kScriptError

 private:
  struct Stop {
    std::string message;
  };
  void Exec(const ScriptCommand& c);
  void Expect(const ScriptCommand& c);
  void Step(int frames);
  void WatchSceneLoads();
  GameObject& Object(const std::string& path) const;
  void Emit(const ScriptCommand& c, nlohmann::json body);
  void Fail(const ScriptCommand& c, const std::string& expected, const nlohmann::json& actual,
            const std::string& message = {});

  HeadlessGame& game_;
  std::ostream& out_;
  int expectations_ = 0, failures_ = 0;
  ScriptError error_;
  size_t eventCursor_ = 0, logCursor_ = 0;
  uint64_t seenLoads_ = 0;  // the world's scene-load count already reported
};

}  // namespace sb
