/*
 * Sends each message to an optional sink, then to stderr if its level reaches the threshold; both
 * settings are global to the process.
 */
#include "engine/core/Log.hpp"

#include <cstdio>

namespace engine {
namespace {
LogLevel g_level = LogLevel::Info;
Log::Sink g_sink;
}  // namespace

void Log::Info(std::string_view message) { Write(LogLevel::Info, message); }
void Log::Warn(std::string_view message) { Write(LogLevel::Warn, message); }
void Log::Error(std::string_view message) { Write(LogLevel::Error, message); }
void Log::SetLevel(LogLevel level) { g_level = level; }
void Log::SetSink(Sink sink) { g_sink = std::move(sink); }

void Log::Write(LogLevel level, std::string_view message) {
  if (g_sink) g_sink(level, message);
  if (level < g_level) return;
  // Indexed by the level's value; Silent has no entry, and the three public callers never pass it.
  static constexpr const char* kPrefix[] = {"info", "warning", "error"};
  std::fprintf(stderr, "[%s] %.*s\n", kPrefix[static_cast<int>(level)], static_cast<int>(message.size()),
               message.data());
}

}  // namespace engine
