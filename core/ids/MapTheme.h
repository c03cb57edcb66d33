#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "core/ids/EnumNames.h"

namespace sniper::core {

// Map themes of the scenes; the names key the theme's level layout rows.
enum class MapTheme : std::int32_t {
  Desert = 100,
  Island = 200,
  Snow = 300,
  Valley = 400,
  Desert_Night = 500,
  Island_Night = 600,
  Snow_Night = 700,
  Valley_Night = 800,
};

const char* ToString(MapTheme value);
// Exact, case-sensitive value name; false (out untouched) when there is none.
bool FromName(std::string_view name, MapTheme& out);
// Every value with its name, in ascending value order.
std::span<const EnumName<MapTheme>> AllMapThemes();

}  // namespace sniper::core
