#pragma once
// The platform log. Components write a few state lines; nothing stops on a logged problem.
#include <string>
#include <string_view>

namespace sb {

enum class LogLevel { Debug, Info, Warning, Error };

class ILog {
 public:
  virtual ~ILog() = default;
  virtual void Write(LogLevel level, std::string_view line) = 0;
  void Info(std::string_view l) { Write(LogLevel::Info, l); }
  void Warning(std::string_view l) { Write(LogLevel::Warning, l); }
  void Error(std::string_view l) { Write(LogLevel::Error, l); }
  void Debug(std::string_view l) { Write(LogLevel::Debug, l); }
};

}  // namespace sb
