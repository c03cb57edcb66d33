/*
 * Converts gun part slots to and from their names with one constant table.
 */
#include "core/ids/GunPartKind.h"

#include <array>

namespace sniper::core {

namespace {

// "Magazine" is also a GunAttribute name, with value 1 there and 4 here. The text alone does not
// tell which enumeration is meant; the type of the out argument selects the table.
constexpr std::array<EnumName<GunPartKind>, 9> kNames{{
    {GunPartKind::Default, "Default"},
    {GunPartKind::GunFrame, "GunFrame"},
    {GunPartKind::GunStock, "GunStock"},
    {GunPartKind::GunBarrel, "GunBarrel"},
    {GunPartKind::Magazine, "Magazine"},
    {GunPartKind::GunSight, "GunSight"},
    {GunPartKind::Attachments, "Attachments"},
    {GunPartKind::Laser, "Laser"},
    {GunPartKind::Bolt, "Bolt"},
}};

}  // namespace

const char* ToString(GunPartKind value) { return NameOf(std::span<const EnumName<GunPartKind>>(kNames), value); }

bool FromName(std::string_view name, GunPartKind& out) {
  return ValueOf(std::span<const EnumName<GunPartKind>>(kNames), name, out);
}

std::span<const EnumName<GunPartKind>> AllGunPartKinds() { return kNames; }

}  // namespace sniper::core
