#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace sniper::engine::native {

class INativeProxy;

// One argument or result of a call across to the phone's side. Empty (monostate) is "no value":
// the result of a method that returns nothing, or of a call the side did not answer.
using NativeValue = std::variant<std::monostate, bool, std::int32_t, std::int64_t, float, std::string,
                                 std::vector<std::string>, std::vector<std::int32_t>, std::vector<std::int64_t>,
                                 std::shared_ptr<INativeProxy>>;
using NativeArgs = std::vector<NativeValue>;

// The value when it holds a T, else the fallback: a side that answers with the wrong type is
// treated as one that did not answer.
template <typename T>
T ValueOr(const NativeValue& value, T fallback) {
  if (const T* held = std::get_if<T>(&value)) {
    return *held;
  }
  return fallback;
}

}  // namespace sniper::engine::native
