/*
 * Links gun actions to their names in both directions through one constant table, scanned from the
 * top on each call.
 */
#include "core/ids/GunAction.h"

#include <array>

namespace sniper::core {

namespace {

constexpr std::array<EnumName<GunAction>, 5> kNames{{
    {GunAction::None, "None"},
    {GunAction::OpenFire, "OpenFire"},
    {GunAction::Remagazine, "Remagazine"},
    {GunAction::CutFireMode, "CutFireMode"},
    {GunAction::PullBolt, "PullBolt"},
}};

}  // namespace

const char* ToString(GunAction value) { return NameOf(std::span<const EnumName<GunAction>>(kNames), value); }

// An empty name matches no row and returns false; it does not produce None.
bool FromName(std::string_view name, GunAction& out) {
  return ValueOf(std::span<const EnumName<GunAction>>(kNames), name, out);
}

std::span<const EnumName<GunAction>> AllGunActions() { return kNames; }

}  // namespace sniper::core
