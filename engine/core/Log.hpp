#pragma once
// Development log lines on stderr. Tests keep it quiet, or capture it to check what was said.

#include <functional>
#include <string_view>

namespace engine {

enum class LogLevel { Info = 0, Warn = 1, Error = 2, Silent = 3 };

class Log {
 public:
  static void Info(std::string_view message);
  static void Warn(std::string_view message);
  static void Error(std::string_view message);

  // Lines below this level are dropped (default Info).
  static void SetLevel(LogLevel level);
  // Every line, whatever the level, also goes to the sink when one is set (tests use it).
  using Sink = std::function<void(LogLevel, std::string_view)>;
  static void SetSink(Sink sink);

 private:
  static void Write(LogLevel level, std::string_view message);
};

}  // namespace engine
