#pragma once

#include <cstdint>

#include "data/layout/BlindageType.h"
#include "data/layout/PassAreaType.h"

namespace sniper::level {

// The shooter's pose at a spot: behind cover, or while passing on to the next spot.
enum class PlayerPose : std::uint8_t { None = 0, Crouch = 1, Stand = 2, Prone = 3 };
const char* ToString(PlayerPose value);
PlayerPose PoseOf(data::BlindageType cover);
PlayerPose PoseOf(data::PassAreaType travel);

enum class PlayerMoveState : std::uint8_t { None = 0, Idle = 1, Run = 2 };
const char* ToString(PlayerMoveState value);

}  // namespace sniper::level
