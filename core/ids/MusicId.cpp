/*
 * Maps background music ids to their names and back through one constant table.
 */
#include "core/ids/MusicId.h"

#include <array>

namespace sniper::core {

namespace {

constexpr std::array<EnumName<MusicId>, 6> kNames{{
    {MusicId::None, "None"},
    {MusicId::bgm_main, "bgm_main"},
    {MusicId::bgm_shop, "bgm_shop"},
    {MusicId::bgm_sniper_low, "bgm_sniper_low"},
    {MusicId::bgm_sniper_med, "bgm_sniper_med"},
    {MusicId::bgm_sniper_high, "bgm_sniper_high"},
}};

}  // namespace

const char* ToString(MusicId value) { return NameOf(std::span<const EnumName<MusicId>>(kNames), value); }

// These names are lower case with underscores, and the match is exact: "bgm_shop" gives 2, while
// "BGM_shop" returns false.
bool FromName(std::string_view name, MusicId& out) {
  return ValueOf(std::span<const EnumName<MusicId>>(kNames), name, out);
}

std::span<const EnumName<MusicId>> AllMusicIds() { return kNames; }

}  // namespace sniper::core
