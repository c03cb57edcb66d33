/*
 * Filters log lines by level and passes them to a coloured console logger and to the registered
 * sinks. The settings, the sinks and the logger live in one shared object, and the functions that
 * use it hold its mutex. Sinks run while that mutex is held and it is not recursive, so a sink
 * must not call back into this log.
 */
#include "engine/log/Log.h"

#include <mutex>
#include <vector>

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

namespace sniper::engine::log {
namespace {

struct LogState {
  std::mutex mutex;
  Level level = Level::Info;
  bool console = true;
  int nextToken = 1;
  std::vector<std::pair<int, Sink>> sinks;
  std::shared_ptr<spdlog::logger> logger;
};

// Built on the first call, which C++ makes thread-safe, so logging also works during the start-up
// of other static objects.
LogState& State() {
  static LogState state;
  return state;
}

spdlog::level::level_enum ToSpd(Level level) {
  switch (level) {
    case Level::Trace: return spdlog::level::trace;
    case Level::Debug: return spdlog::level::debug;
    case Level::Info: return spdlog::level::info;
    case Level::Warn: return spdlog::level::warn;
    case Level::Error: return spdlog::level::err;
    case Level::Off: return spdlog::level::off;
  }
  return spdlog::level::info;
}

}  // namespace

const char* ToString(Level level) {
  switch (level) {
    case Level::Trace: return "trace";
    case Level::Debug: return "debug";
    case Level::Info: return "info";
    case Level::Warn: return "warn";
    case Level::Error: return "error";
    case Level::Off: return "off";
  }
  return "unknown";
}

bool ParseLevel(std::string_view text, Level& out) {
  // Matching against ToString keeps the names in one place; the match is case-sensitive, and out
  // is left alone on failure.
  for (Level l : {Level::Trace, Level::Debug, Level::Info, Level::Warn, Level::Error, Level::Off}) {
    if (text == ToString(l)) {
      out = l;
      return true;
    }
  }
  return false;
}

void SetLevel(Level level) {
  std::lock_guard lock(State().mutex);
  State().level = level;
}

Level GetLevel() {
  std::lock_guard lock(State().mutex);
  return State().level;
}

void Write(Level level, std::string_view message) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  // Levels compare by number: with Warn (3) set, Info (2) is dropped and Error (4) passes. Off (5)
  // as the threshold stops them all, and a message may not use it as its own level.
  if (level < s.level || level == Level::Off) {
    return;
  }
  if (s.console) {
    if (!s.logger) {
      // Standard error, so that standard output stays free for traces and summaries.
      s.logger = spdlog::stderr_color_mt("sniper");
      s.logger->set_pattern("[%H:%M:%S.%e] [%^%l%$] %v");
      // The level was checked above; spdlog's default of info would drop debug and trace lines.
      s.logger->set_level(spdlog::level::trace);
    }
    // Passed as an argument, so braces in the message are not read as a format.
    s.logger->log(ToSpd(level), "{}", message);
  }
  for (auto& [token, sink] : s.sinks) {
    sink(level, message);
  }
}

int AddSink(Sink sink) {
  std::lock_guard lock(State().mutex);
  int token = State().nextToken++;
  State().sinks.emplace_back(token, std::move(sink));
  return token;
}

void RemoveSink(int token) {
  std::lock_guard lock(State().mutex);
  auto& sinks = State().sinks;
  std::erase_if(sinks, [token](const auto& entry) { return entry.first == token; });
}

void SetConsoleEnabled(bool enabled) {
  std::lock_guard lock(State().mutex);
  State().console = enabled;
}

}  // namespace sniper::engine::log
