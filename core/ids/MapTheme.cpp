/*
 * Translates map themes to and from their names using one constant table.
 */
#include "core/ids/MapTheme.h"

#include <array>

namespace sniper::core {

namespace {

// No theme has the value 0, so a zero-initialised MapTheme prints as "Unknown". Values step by
// 100: Snow is 300 at index 2.
constexpr std::array<EnumName<MapTheme>, 8> kNames{{
    {MapTheme::Desert, "Desert"},
    {MapTheme::Island, "Island"},
    {MapTheme::Snow, "Snow"},
    {MapTheme::Valley, "Valley"},
    {MapTheme::Desert_Night, "Desert_Night"},
    {MapTheme::Island_Night, "Island_Night"},
    {MapTheme::Snow_Night, "Snow_Night"},
    {MapTheme::Valley_Night, "Valley_Night"},
}};

}  // namespace

const char* ToString(MapTheme value) { return NameOf(std::span<const EnumName<MapTheme>>(kNames), value); }

bool FromName(std::string_view name, MapTheme& out) {
  return ValueOf(std::span<const EnumName<MapTheme>>(kNames), name, out);
}

std::span<const EnumName<MapTheme>> AllMapThemes() { return kNames; }

}  // namespace sniper::core
