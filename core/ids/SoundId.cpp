/*
 * Gives world sounds their text names and resolves names back to ids, with one constant table
 * serving both lookups and the full list. A sound needs both an enumerator and a row here to be
 * reachable by name.
 */
#include "core/ids/SoundId.h"

#include <array>

namespace sniper::core {

namespace {

// After None the ids run without a gap from 10000, so the row at index i holds 9999 + i: fire_01
// sits at index 3 and is 10002. The numbers overlap those of EntityTypeId, where 10001 is
// Explosion and not EnemyImpact, so a raw number must be checked against the right table.
constexpr std::array<EnumName<SoundId>, 31> kNames{{
    {SoundId::None, "None"},
    {SoundId::enemy_explode, "enemy_explode"},
    {SoundId::EnemyImpact, "EnemyImpact"},
    {SoundId::fire_01, "fire_01"},
    {SoundId::fire_02, "fire_02"},
    {SoundId::fire_03, "fire_03"},
    {SoundId::fire_04, "fire_04"},
    {SoundId::BulletFollowSFX, "BulletFollowSFX"},
    {SoundId::DirtImpact, "DirtImpact"},
    {SoundId::Run, "Run"},
    {SoundId::battle_hitWood, "battle_hitWood"},
    {SoundId::battle_hitStone, "battle_hitStone"},
    {SoundId::battle_hitIron, "battle_hitIron"},
    {SoundId::enemy_killcombo2, "enemy_killcombo2"},
    {SoundId::headshot, "headshot"},
    {SoundId::c4_explode, "c4_explode"},
    {SoundId::drum_explode, "drum_explode"},
    {SoundId::battle_hitWater, "battle_hitWater"},
    {SoundId::enemy_Shoot, "enemy_Shoot"},
    {SoundId::enemy_bullet1, "enemy_bullet1"},
    {SoundId::enemy_bullet2, "enemy_bullet2"},
    {SoundId::enemy_bullet3, "enemy_bullet3"},
    {SoundId::enemy_bullet4, "enemy_bullet4"},
    {SoundId::enemy_bullet5, "enemy_bullet5"},
    {SoundId::wind, "wind"},
    {SoundId::snowwind, "snowwind"},
    {SoundId::hillwind, "hillwind"},
    {SoundId::seawater, "seawater"},
    {SoundId::cock_01, "cock_01"},
    {SoundId::cock_02, "cock_02"},
    {SoundId::Reload_fire, "Reload_fire"},
}};

}  // namespace

const char* ToString(SoundId value) { return NameOf(std::span<const EnumName<SoundId>>(kNames), value); }

bool FromName(std::string_view name, SoundId& out) {
  return ValueOf(std::span<const EnumName<SoundId>>(kNames), name, out);
}

std::span<const EnumName<SoundId>> AllSoundIds() { return kNames; }

}  // namespace sniper::core
