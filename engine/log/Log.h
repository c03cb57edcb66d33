#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include <fmt/format.h>

// The one log of the program. Everything above the engine logs through here (game code through
// GameLog), so tests can capture and count lines: "logs one error" is a behaviour.
namespace sniper::engine::log {

enum class Level : std::uint8_t { Trace = 0, Debug = 1, Info = 2, Warn = 3, Error = 4, Off = 5 };

const char* ToString(Level level);
// Accepts "trace", "debug", "info", "warn", "error", "off"; false for anything else.
bool ParseLevel(std::string_view text, Level& out);

void SetLevel(Level level);
Level GetLevel();

void Write(Level level, std::string_view message);

template <typename... Args>
void Debug(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Debug, fmt::format(format, std::forward<Args>(args)...));
}
template <typename... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}
template <typename... Args>
void Warn(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Warn, fmt::format(format, std::forward<Args>(args)...));
}
template <typename... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

// Receives every line at or above the current level, in addition to the console.
using Sink = std::function<void(Level, std::string_view)>;
// Returns a token for RemoveSink. Sinks are called on the writing thread under the log's lock.
int AddSink(Sink sink);
void RemoveSink(int token);

// Console output on or off (tests turn it off while they capture).
void SetConsoleEnabled(bool enabled);

}  // namespace sniper::engine::log
