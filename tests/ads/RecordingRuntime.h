/*
 * Takes the place of the phone runtime in tests. Each static call is stored as a line of text in
 * calls and with its typed arguments in lastArgs, then answered from answers under "Class.Method".
 * The arguments play no part in the lookup, and a name without an entry gets a default value.
 */
#pragma once

#include <map>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "engine/native/INativeRuntime.h"

namespace sniper::ads::test {

// A phone side that records every call ("Class.Method(args)") and answers from a table.
class RecordingRuntime final : public engine::native::INativeRuntime {
 public:
  engine::native::NativeValue CallStatic(std::string_view className, std::string_view method,
                                         engine::native::NativeArgs args) override {
    const std::string name = std::string(className) + "." + std::string(method);
    calls.push_back(name + "(" + Describe(args) + ")");
    // Overwritten by each later call of the same name, so only the latest arguments remain.
    lastArgs[name] = args;
    const auto answer = answers.find(name);
    return answer == answers.end() ? engine::native::NativeValue{} : answer->second;
  }
  std::string OperatingSystem() const override { return operatingSystem; }

  int Count(const std::string& prefix) const {
    int n = 0;
    for (const std::string& call : calls) {
      // rfind with position 0 tests the start of the text only. A prefix without its closing
      // bracket also counts longer arguments.
      n += call.rfind(prefix, 0) == 0 ? 1 : 0;
    }
    return n;
  }

  static std::string Describe(const engine::native::NativeArgs& args) {
    std::string text;
    for (const engine::native::NativeValue& value : args) {
      if (!text.empty()) {
        text += ", ";
      }
      // std::visit needs one return type for all alternatives, so the lambda names std::string
      // although some branches return literals.
      text += std::visit(
          [](const auto& v) -> std::string {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::monostate>) {
              return "-";
            } else if constexpr (std::is_same_v<T, bool>) {
              return v ? "true" : "false";
            } else if constexpr (std::is_same_v<T, std::string>) {
              return v;
            } else if constexpr (std::is_arithmetic_v<T>) {
              return fmt::format("{}", v);
            } else if constexpr (std::is_same_v<T, std::shared_ptr<engine::native::INativeProxy>>) {
              return v != nullptr ? "proxy " + v->InterfaceName() : "null proxy";
            } else {
              // What remains is treated as a list: 0, 18, 18, 300 becomes "[0 18 18 300]".
              return fmt::format("[{}]", fmt::join(v, " "));
            }
          },
          value);
    }
    return text;
  }

  std::vector<std::string> calls;
  std::map<std::string, engine::native::NativeArgs> lastArgs;
  std::map<std::string, engine::native::NativeValue> answers;
  std::string operatingSystem = "Phone OS 11 / API-30 ";
};

}  // namespace sniper::ads::test
