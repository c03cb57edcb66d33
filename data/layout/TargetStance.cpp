/*
 * Maps target stances to their names and checks stored integers; the named values start at 1, so a
 * stored 0 is refused.
 */
#include "data/layout/TargetStance.h"

namespace sniper::data {

const char* ToString(TargetStance value) {
  switch (value) {
    case TargetStance::Stand:
      return "Stand";
    case TargetStance::Crouch:
      return "Crouch";
    case TargetStance::Prone:
      return "Prone";
  }
  return "Unknown";
}

bool IsTargetStanceValue(long long value) {
  switch (value) {
    case 1:
    case 2:
    case 3:
      return true;
    default:
      return false;
  }
}

}  // namespace sniper::data
