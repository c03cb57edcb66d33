/*
 * Maps pass-area poses to their names and checks whether a stored integer is one of them, so 3
 * passes and 4 does not.
 */
#include "data/layout/PassAreaType.h"

namespace sniper::data {

const char* ToString(PassAreaType value) {
  switch (value) {
    case PassAreaType::None:
      return "None";
    case PassAreaType::Crouch:
      return "Crouch";
    case PassAreaType::Stand:
      return "Stand";
    case PassAreaType::Prone:
      return "Prone";
  }
  return "Unknown";
}

bool IsPassAreaTypeValue(long long value) {
  switch (value) {
    case 0:
    case 1:
    case 2:
    case 3:
      return true;
    default:
      return false;
  }
}

}  // namespace sniper::data
