#pragma once

#include <cstdint>
#include <map>

#include <glm/vec3.hpp>

#include "data/daily/DailyDataModule.h"
#include "data/tables/SignInRow.h"

namespace sniper::data {

// The seven-day sign-in: one claim per local calendar day, day 1 to 7, then the week starts
// again. The day count and the last claim's local-clock time are stored when they change.
class SignInDataModule final : public DailyDataModule {
 public:
  static constexpr std::int32_t kWeekDays = 7;

  // True when no claim is possible now: claimed on today's local date, or the last claim lies
  // ahead of the clock (the clock was set back).
  bool IsSignedToday();
  // The day claimed, or -1 when already signed today. Fires the coin fly of multiplier x reward.
  int ClaimSignIn(int multiplier, const glm::vec3& worldPosition);
  // Coins of the day before the multiplier: its row's count x the level coin unit, truncated.
  int GetSignInReward(int day) const;
  int GetSecondsToMidnight() const;
  bool IsSignInOpen() const { return true; }

  std::int32_t SignedDays = 0;
  double LastSignInTime = 0.0;

 protected:
  void OnLoad() override;

 private:
  void LoadSignInRows();
  void LoadSignedDays();
  void LoadSignInTime();
  void SaveSignedDays(std::int32_t days);
  void StampSignInTime();
  bool CheckSignInDay();

  std::map<std::int32_t, SignInRow> m_Rows;
};

}  // namespace sniper::data
