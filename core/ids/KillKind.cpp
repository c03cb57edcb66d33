/*
 * Provides the text names of kill kinds and the reverse lookup, both from one constant table.
 */
#include "core/ids/KillKind.h"

#include <array>

namespace sniper::core {

namespace {

constexpr std::array<EnumName<KillKind>, 6> kNames{{
    {KillKind::None, "None"},
    {KillKind::Normal, "Normal"},
    {KillKind::DoubleKill, "DoubleKill"},
    {KillKind::Bomb, "Bomb"},
    {KillKind::HeadKill, "HeadKill"},
    {KillKind::InterActiveKill, "InterActiveKill"},
}};

}  // namespace

const char* ToString(KillKind value) { return NameOf(std::span<const EnumName<KillKind>>(kNames), value); }

// The inner capital in "InterActiveKill" is part of the key, so "InteractiveKill" returns false.
bool FromName(std::string_view name, KillKind& out) {
  return ValueOf(std::span<const EnumName<KillKind>>(kNames), name, out);
}

std::span<const EnumName<KillKind>> AllKillKinds() { return kNames; }

}  // namespace sniper::core
