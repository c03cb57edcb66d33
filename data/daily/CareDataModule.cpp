/*
 * Compares the level module's win and fail streaks with fixed thresholds, which themselves count
 * as reached; without a level module both answers are false.
 */
#include "data/daily/CareDataModule.h"

#include "data/level/LevelDataModule.h"

namespace sniper::data {

bool CareDataModule::IsFailStreakReached() const {
  const LevelDataModule* levels = Levels();
  return levels != nullptr && levels->GetConsecutiveFailCount() >= kFailThreshold;
}

bool CareDataModule::IsWinStreakReached() const {
  const LevelDataModule* levels = Levels();
  return levels != nullptr && levels->GetConsecutiveWinCount() >= kWinThreshold;
}

}  // namespace sniper::data
