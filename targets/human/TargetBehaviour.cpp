/*
 * Turns a behaviour value into the fixed text of its name.
 */
#include "targets/human/TargetBehaviour.h"

namespace sniper::targets {

const char* ToString(TargetBehaviour value) {
  switch (value) {
    case TargetBehaviour::None:
      return "None";
    case TargetBehaviour::Idle:
      return "Idle";
    case TargetBehaviour::Run:
      return "Run";
    case TargetBehaviour::WalkLook:
      return "WalkLook";
    case TargetBehaviour::StandLook:
      return "StandLook";
    case TargetBehaviour::Attack:
      return "Attack";
    case TargetBehaviour::Death:
      return "Death";
  }
  // Reached by a number cast to the enum that matches no enumerator, such as 6.
  return "?";
}

}  // namespace sniper::targets
