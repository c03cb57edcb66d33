#pragma once

#include <cstdint>

namespace sniper::targets {

// What a human target is doing; only the target itself sets it.
enum class TargetBehaviour : std::int32_t {
  None = 0,
  Idle = 1,
  Run = 2,
  WalkLook = 3,
  StandLook = 4,
  Attack = 5,
  Death = 100,
};

const char* ToString(TargetBehaviour value);

}  // namespace sniper::targets
