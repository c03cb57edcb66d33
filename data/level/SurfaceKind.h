#pragma once

#include <cstdint>
#include <string_view>

namespace sniper::data {

// What a bullet hit when it hit no target; keys the hit-obstacle rows.
enum class SurfaceKind : std::uint8_t {
  None = 0,
  Wood = 1,
  Stone = 2,
  Iron = 3,
  Water = 4,
};

const char* ToString(SurfaceKind value);
// Exact, case-sensitive value name; false (out untouched) when there is none.
bool FromName(std::string_view name, SurfaceKind& out);

}  // namespace sniper::data
