#pragma once

#include "data/daily/DailyDataModule.h"

namespace sniper::data {

// Thresholds on the player's streaks of failed and won levels.
class CareDataModule final : public DailyDataModule {
 public:
  static constexpr int kFailThreshold = 2;
  static constexpr int kWinThreshold = 3;

  bool IsFailStreakReached() const;
  bool IsWinStreakReached() const;
};

}  // namespace sniper::data
