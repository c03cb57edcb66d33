/*
 * Names the carrier kinds and checks stored integers before they are cast.
 */
#include "data/layout/CarrierType.h"

namespace sniper::data {

const char* ToString(CarrierType value) {
  switch (value) {
    case CarrierType::None:
      return "None";
    case CarrierType::Helicopter:
      return "Helicopter";
  }
  return "Unknown";
}

// Checked before narrowing, since 256 would wrap to 0 and pass as None. Extend it together with
// the enumeration.
bool IsCarrierTypeValue(long long value) {
  switch (value) {
    case 0:
    case 1:
      return true;
    default:
      return false;
  }
}

}  // namespace sniper::data
