#pragma once

#include <cstdint>

namespace sniper::targets {

// What a sailing or flying vehicle is doing.
enum class VehicleMoveState : std::uint8_t { None = 0, Idle = 1, Move = 2, Stop = 3, Arrive = 4 };
const char* ToString(VehicleMoveState value);

}  // namespace sniper::targets
