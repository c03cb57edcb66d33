/*
 * Names the gun attributes and parses those names back, using one constant table for both.
 */
#include "core/ids/GunAttribute.h"

#include <array>

namespace sniper::core {

namespace {

// The zero value is a real attribute, ShootSpeed, not a None entry, so a zero-initialised
// GunAttribute prints as "ShootSpeed" and cannot stand for "no attribute".
constexpr std::array<EnumName<GunAttribute>, 9> kNames{{
    {GunAttribute::ShootSpeed, "ShootSpeed"},
    {GunAttribute::Magazine, "Magazine"},
    {GunAttribute::Damage, "Damage"},
    {GunAttribute::Penetrate, "Penetrate"},
    {GunAttribute::SniperLens, "SniperLens"},
    {GunAttribute::Range, "Range"},
    {GunAttribute::Mass, "Mass"},
    {GunAttribute::Recoil, "Recoil"},
    {GunAttribute::ReloadTime, "ReloadTime"},
}};

}  // namespace

const char* ToString(GunAttribute value) { return NameOf(std::span<const EnumName<GunAttribute>>(kNames), value); }

bool FromName(std::string_view name, GunAttribute& out) {
  return ValueOf(std::span<const EnumName<GunAttribute>>(kNames), name, out);
}

std::span<const EnumName<GunAttribute>> AllGunAttributes() { return kNames; }

}  // namespace sniper::core
