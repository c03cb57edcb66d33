#pragma once

#include <cstdint>

#include "core/events/types/ItemKind.h"
#include "data/modules/UnlockCostType.h"

namespace sniper::data {

using ItemKind = core::ItemKind;

// One unlock rule. Made by the unlock module at load and shared (by pointer) with the part
// models; it never changes afterwards.
struct UnlockEntry {
  // A rule made from the item's own row is available at every level.
  static constexpr std::int32_t kEveryLevel = -1;

  UnlockEntry(std::int32_t unlockLevel, ItemKind kind, std::int32_t targetId, UnlockCostType costType,
              std::int32_t costCount)
      : UnlockLevel(unlockLevel), Kind(kind), TargetId(targetId), CostType(costType), CostCount(costCount) {}

  std::int32_t UnlockLevel;
  ItemKind Kind;
  std::int32_t TargetId;
  UnlockCostType CostType;
  // Coins for CostCoin, advertisements for ShowAds.
  std::int32_t CostCount;
};

}  // namespace sniper::data
