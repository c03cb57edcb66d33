#pragma once

#include <cstdint>

namespace sniper::data {

// How a locked hero, gun or part is unlocked; tables store the number.
enum class UnlockCostType : std::int32_t {
  None = 0,
  ShowAds = 1,
  CostCoin = 2,
};

const char* ToString(UnlockCostType value);
// The table number as a cost type; false (out untouched) for a number that names none.
bool CostTypeFromNumber(std::int32_t number, UnlockCostType& out);

}  // namespace sniper::data
