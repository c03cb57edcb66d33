/*
 * Derives coins per second from the level's coin unit, cut to whole coins: a unit of 300 gives 300
 * x 0.25 / 30 = 2.5.
 */
#include "data/daily/BattleCoinDataModule.h"

namespace sniper::data {

float BattleCoinDataModule::GetCoinUnitPerSecond() const {
  const auto unit = static_cast<float>(static_cast<int>(LevelCoinUnit()));
  return unit * 0.25f / 30.0f;
}

}  // namespace sniper::data
