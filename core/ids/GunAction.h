#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "core/ids/EnumNames.h"

namespace sniper::core {

// What touching a part of a gun model does.
enum class GunAction : std::int32_t {
  None = 0,
  OpenFire = 1,
  Remagazine = 2,
  CutFireMode = 3,
  PullBolt = 4,
};

const char* ToString(GunAction value);
// Exact, case-sensitive value name; false (out untouched) when there is none.
bool FromName(std::string_view name, GunAction& out);
// Every value with its name, in ascending value order.
std::span<const EnumName<GunAction>> AllGunActions();

}  // namespace sniper::core
