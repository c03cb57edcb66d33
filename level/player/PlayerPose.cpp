/*
 * Turns pose and move-state values into names, and the layout's cover and travel enums into the
 * one PlayerPose type the player code works with.
 */
#include "level/player/PlayerPose.h"

namespace sniper::level {

const char* ToString(PlayerPose value) {
  switch (value) {
    case PlayerPose::None:
      return "None";
    case PlayerPose::Crouch:
      return "Crouch";
    case PlayerPose::Stand:
      return "Stand";
    case PlayerPose::Prone:
      return "Prone";
  }
  // Each enumerator returns above, so this is reached only by a number cast into the enum.
  return "?";
}

// The layout's pose enums share the numbering; a value outside it reads as no pose.
PlayerPose PoseOf(data::BlindageType cover) {
  const auto value = static_cast<std::uint8_t>(cover);
  // For example 2 gives Stand, while 4 lies past Prone (3) and gives None.
  return value <= static_cast<std::uint8_t>(PlayerPose::Prone) ? static_cast<PlayerPose>(value) : PlayerPose::None;
}

PlayerPose PoseOf(data::PassAreaType travel) {
  const auto value = static_cast<std::uint8_t>(travel);
  return value <= static_cast<std::uint8_t>(PlayerPose::Prone) ? static_cast<PlayerPose>(value) : PlayerPose::None;
}

const char* ToString(PlayerMoveState value) {
  switch (value) {
    case PlayerMoveState::None:
      return "None";
    case PlayerMoveState::Idle:
      return "Idle";
    case PlayerMoveState::Run:
      return "Run";
  }
  return "?";
}

}  // namespace sniper::level
