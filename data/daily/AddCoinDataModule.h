#pragma once

#include <array>
#include <cstdint>

#include "data/daily/DailyDataModule.h"

namespace sniper::data {

// The free-coins offer: offers taken today ("ConvertCoinTimes") and the coins of the next one.
class AddCoinDataModule final : public DailyDataModule {
 public:
  static constexpr int kDailyLimit = 5;
  static constexpr std::array<float, 6> kAmountFactors{1.0f, 1.2f, 1.6f, 1.8f, 2.0f, 3.0f};

  // Counts 0 to 5 may still take one: six offers a day.
  bool IsOfferAvailable() const { return m_OfferCount <= kDailyLimit; }
  int GetCoinOfferAmount();
  float GetOfferProgress() const { return static_cast<float>(m_OfferCount) / static_cast<float>(kDailyLimit); }
  void IncrementOfferCount() { ++m_OfferCount; }
  void SaveOfferCount(PlayerDataCenter& store) const;
  // Stored at once, not at the next save.
  void ResetDailyOfferCount();

  int GetOfferCount() const { return m_OfferCount; }
  // The coins of a rewarded advertisement when the player lacks coins: the last computed unit.
  int GetCoinUnit() const { return m_CoinUnit; }

 protected:
  void OnLoad() override;
  void OnUnload() override;

 private:
  int m_CoinUnit = 300;
  int m_OfferCount = 0;
};

}  // namespace sniper::data
