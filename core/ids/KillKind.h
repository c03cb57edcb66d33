#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "core/ids/EnumNames.h"

namespace sniper::core {

// The kinds a target collects from the shot or blast that kills it.
enum class KillKind : std::int32_t {
  None = 0,
  Normal = 1,
  DoubleKill = 2,
  Bomb = 3,
  HeadKill = 4,
  InterActiveKill = 5,
};

const char* ToString(KillKind value);
// Exact, case-sensitive value name; false (out untouched) when there is none.
bool FromName(std::string_view name, KillKind& out);
// Every value with its name, in ascending value order.
std::span<const EnumName<KillKind>> AllKillKinds();

}  // namespace sniper::core
