#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "core/ids/EnumNames.h"

namespace sniper::core {

// Attributes a gun shows; parts contribute to five of them.
enum class GunAttribute : std::int32_t {
  ShootSpeed = 0,
  Magazine = 1,
  Damage = 2,
  Penetrate = 3,
  SniperLens = 4,
  Range = 5,
  Mass = 6,
  Recoil = 7,
  ReloadTime = 8,
};

const char* ToString(GunAttribute value);
// Exact, case-sensitive value name; false (out untouched) when there is none.
bool FromName(std::string_view name, GunAttribute& out);
// Every value with its name, in ascending value order.
std::span<const EnumName<GunAttribute>> AllGunAttributes();

}  // namespace sniper::core
