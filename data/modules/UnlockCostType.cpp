/*
 * Turns unlock cost types into names for text output and table numbers into cost types, refusing
 * numbers outside the enum.
 */
#include "data/modules/UnlockCostType.h"

namespace sniper::data {

const char* ToString(UnlockCostType value) {
  switch (value) {
    case UnlockCostType::None:
      return "None";
    case UnlockCostType::ShowAds:
      return "ShowAds";
    case UnlockCostType::CostCoin:
      return "CostCoin";
  }
  return "Unknown";
}

bool CostTypeFromNumber(std::int32_t number, UnlockCostType& out) {
  // The upper bound is the last enumerator, so a cost type added after CostCoin is refused until
  // this changes.
  if (number < 0 || number > static_cast<std::int32_t>(UnlockCostType::CostCoin)) {
    return false;
  }
  out = static_cast<UnlockCostType>(number);
  return true;
}

}  // namespace sniper::data
