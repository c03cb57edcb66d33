/*
 * Gives each movement state its name as a string literal, and "?" for a number that is none of
 * them.
 */
#include "targets/vehicles/VehicleMoveState.h"

namespace sniper::targets {

const char* ToString(VehicleMoveState value) {
  switch (value) {
    case VehicleMoveState::None: return "None";
    case VehicleMoveState::Idle: return "Idle";
    case VehicleMoveState::Move: return "Move";
    case VehicleMoveState::Stop: return "Stop";
    case VehicleMoveState::Arrive: return "Arrive";
  }
  return "?";
}

}  // namespace sniper::targets
