/*
 * Names the cover poses and checks stored integers before they are cast to the enumeration.
 */
#include "data/layout/BlindageType.h"

namespace sniper::data {

const char* ToString(BlindageType value) {
  switch (value) {
    case BlindageType::None:
      return "None";
    case BlindageType::Crouch:
      return "Crouch";
    case BlindageType::Stand:
      return "Stand";
    case BlindageType::Prone:
      return "Prone";
  }
  // Reached only by a value cast from outside the named ones.
  return "Unknown";
}

// Takes the wide integer because a cast first would hide errors: 257 would wrap to 1, Crouch. A
// new enumerator needs a case here too.
bool IsBlindageTypeValue(long long value) {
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
