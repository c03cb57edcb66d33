#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "core/ids/EnumNames.h"

namespace sniper::core {

// Background music; the music table's row id.
enum class MusicId : std::int32_t {
  None = 0,
  bgm_main = 1,
  bgm_shop = 2,
  bgm_sniper_low = 3,
  bgm_sniper_med = 4,
  bgm_sniper_high = 5,
};

const char* ToString(MusicId value);
// Exact, case-sensitive value name; false (out untouched) when there is none.
bool FromName(std::string_view name, MusicId& out);
// Every value with its name, in ascending value order.
std::span<const EnumName<MusicId>> AllMusicIds();

}  // namespace sniper::core
