#pragma once

#include <span>
#include <string_view>

namespace sniper::core {

// One value of an id enumeration with the name that tables and saves use for it.
template <typename E>
struct EnumName {
  E value;
  const char* name;
};

// "Unknown" for a value without a name, so a log line never dereferences garbage.
template <typename E>
const char* NameOf(std::span<const EnumName<E>> names, E value) {
  for (const EnumName<E>& entry : names) {
    if (entry.value == value) {
      return entry.name;
    }
  }
  return "Unknown";
}

template <typename E>
bool ValueOf(std::span<const EnumName<E>> names, std::string_view name, E& out) {
  for (const EnumName<E>& entry : names) {
    if (name == entry.name) {
      out = entry.value;
      return true;
    }
  }
  return false;
}

// Whether the number is one of the enumeration's named values (tables store plain ints).
template <typename E>
bool IsNamedValue(std::span<const EnumName<E>> names, long long number) {
  for (const EnumName<E>& entry : names) {
    if (static_cast<long long>(entry.value) == number) {
      return true;
    }
  }
  return false;
}

}  // namespace sniper::core
