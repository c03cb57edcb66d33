#pragma once

#include <string_view>
#include <utility>

#include <fmt/format.h>

namespace sniper::core {

// The game's log entry points. Error goes to the program's log at error level (and is counted
// by tests); it never throws or aborts. Info writes nothing, on purpose: the game's own info
// lines are silent.
struct GameLog {
  static void Error(std::string_view message);
  template <typename Arg, typename... Args>
  static void Error(fmt::format_string<Arg, Args...> format, Arg&& arg, Args&&... args) {
    Error(std::string_view(fmt::format(format, std::forward<Arg>(arg), std::forward<Args>(args)...)));
  }

  static void Info(std::string_view /*message*/) {}
  template <typename Arg, typename... Args>
  static void Info(fmt::format_string<Arg, Args...> /*format*/, Arg&& /*arg*/, Args&&... /*args*/) {}
};

}  // namespace sniper::core
