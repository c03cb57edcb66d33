/*
 * Counts the free-coin offers taken and prices the next one from the level's coin unit. The count
 * is loaded from the progress store, raised in memory and written back by the registered writer.
 */
#include "data/daily/AddCoinDataModule.h"

#include <algorithm>
#include <cmath>

#include "core/utility/GameLog.h"
#include "data/progress/PlayerDataCenter.h"

namespace sniper::data {

void AddCoinDataModule::OnLoad() {
  m_OfferCount = 0;
  if (const PlayerDataCenter* store = Store()) {
    m_OfferCount = store->GetAddCoinCount();
    if (m_OfferCount < 0) {
      core::GameLog::Error("AddCoinDataModule: the saved offer count {} is negative; it counts from 0",
                           m_OfferCount);
      m_OfferCount = 0;
    }
  }
  SetWriter(ProgressWriterSlot::AddCoinOffers, [this](PlayerDataCenter& store) { SaveOfferCount(store); });
}

void AddCoinDataModule::OnUnload() { RemoveWriter(ProgressWriterSlot::AddCoinOffers); }

int AddCoinDataModule::GetCoinOfferAmount() {
  // The unit is cut to whole coins and kept for GetCoinUnit, which is therefore only as fresh as
  // the last call here.
  m_CoinUnit = static_cast<int>(LevelCoinUnit());
  const int index = std::clamp(m_OfferCount, 0, kDailyLimit);
  // The float factors carry noise (1.2f x 100 is 120.0000048): a product within a thousandth of a
  // whole number counts as that number, so 100 coins give 120 and not 121.
  const double product = static_cast<double>(kAmountFactors[static_cast<size_t>(index)]) * m_CoinUnit;
  int amount = static_cast<int>(std::ceil(product - 1e-3));
  // The last offer pays double: with a unit of 100, count 5 gives 3.0 x 100 = 300, then 600.
  if (m_OfferCount >= kDailyLimit) {
    amount *= 2;
  }
  return amount;
}

void AddCoinDataModule::SaveOfferCount(PlayerDataCenter& store) const { store.SetAddCoinCount(m_OfferCount); }

void AddCoinDataModule::ResetDailyOfferCount() {
  // The member is cleared too, or the next save would write the old count back.
  m_OfferCount = 0;
  if (PlayerDataCenter* store = Store()) {
    store->SetAddCoinCount(0);
  }
}

}  // namespace sniper::data
