#pragma once

#include "data/daily/DailyDataModule.h"

namespace sniper::data {

// The coin unit per second of the running level, of which the air-drop reward is made.
class BattleCoinDataModule final : public DailyDataModule {
 public:
  float GetCoinUnitPerSecond() const;
};

}  // namespace sniper::data
