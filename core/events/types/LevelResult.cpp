/*
 * Converts level outcomes to text and back through one constant table, which is also handed out
 * whole for iteration.
 */
#include "core/events/types/LevelResult.h"

#include <array>

namespace sniper::core {

namespace {

constexpr std::array<EnumName<LevelResult>, 3> kNames{{
    {LevelResult::None, "None"},
    {LevelResult::Success, "Success"},
    {LevelResult::Fail, "Fail"},
}};

}  // namespace

const char* ToString(LevelResult value) {
  return NameOf(std::span<const EnumName<LevelResult>>(kNames), value);
}

// Case matters: "success" matches no row, so the call returns false.
bool FromName(std::string_view name, LevelResult& out) {
  return ValueOf(std::span<const EnumName<LevelResult>>(kNames), name, out);
}

std::span<const EnumName<LevelResult>> AllLevelResults() {
  return kNames;
}

}  // namespace sniper::core
