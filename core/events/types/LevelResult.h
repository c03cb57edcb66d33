#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "core/ids/EnumNames.h"

namespace sniper::core {

// How a level attempt ended.
enum class LevelResult : std::uint8_t {
  None = 0,
  Success = 1,
  Fail = 2,
};

const char* ToString(LevelResult value);
// Exact, case-sensitive value name; false (out untouched) when there is none.
bool FromName(std::string_view name, LevelResult& out);
// Every value with its name, in ascending value order.
std::span<const EnumName<LevelResult>> AllLevelResults();

}  // namespace sniper::core
