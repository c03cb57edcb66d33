#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "core/ids/EnumNames.h"

namespace sniper::core {

// The slot a gun part occupies.
enum class GunPartKind : std::int32_t {
  Default = 0,
  GunFrame = 1,
  GunStock = 2,
  GunBarrel = 3,
  Magazine = 4,
  GunSight = 5,
  Attachments = 6,
  Laser = 7,
  Bolt = 8,
};

const char* ToString(GunPartKind value);
// Exact, case-sensitive value name; false (out untouched) when there is none.
bool FromName(std::string_view name, GunPartKind& out);
// Every value with its name, in ascending value order.
std::span<const EnumName<GunPartKind>> AllGunPartKinds();

}  // namespace sniper::core
