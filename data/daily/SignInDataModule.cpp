/*
 * Decides whether today's sign-in can be claimed, pays it as a coin fly event and keeps the day
 * count and claim time in step with the progress store. Loading reads the reward rows and both
 * saved values; later changes update the member and the store together. A claim starts with the
 * day check, because that check also begins a new week after day 7.
 */
#include "data/daily/SignInDataModule.h"

#include <algorithm>
#include <cmath>

#include "core/events/EconomyEvents.h"
#include "core/utility/GameLog.h"
#include "core/utility/GameUtility.h"
#include "data/modules/ModuleLookup.h"
#include "data/progress/PlayerDataCenter.h"
#include "engine/time/WallClock.h"
#include "framework/datatable/DataTableManager.h"

namespace sniper::data {

void SignInDataModule::OnLoad() {
  LoadSignInRows();
  LoadSignedDays();
  LoadSignInTime();
}

void SignInDataModule::LoadSignInRows() {
  m_Rows.clear();
  const framework::DataTableManager* tables = GameTables();
  const framework::DataTable<SignInRow>* rows = tables != nullptr ? tables->GetDataTable<SignInRow>() : nullptr;
  if (rows == nullptr) {
    core::GameLog::Error("SignInDataModule: the sign-in table is not loaded; every day pays 0");
    return;
  }
  for (const SignInRow& row : *rows) {
    // A repeated id keeps its last row.
    m_Rows.insert_or_assign(row.Id(), row);
  }
}

void SignInDataModule::LoadSignedDays() {
  const PlayerDataCenter* store = Store();
  SignedDays = store != nullptr ? store->GetSignInDaysOrZero() : 0;
  if (SignedDays < 0 || SignedDays > kWeekDays) {
    const std::int32_t kept = std::clamp(SignedDays, 0, kWeekDays);
    core::GameLog::Error("SignInDataModule: the saved day count {} is outside 0..7; it reads as {}", SignedDays, kept);
    SignedDays = kept;
  }
}

void SignInDataModule::LoadSignInTime() {
  const PlayerDataCenter* store = Store();
  // Without a store the time is 1.0, one second into the epoch, so the day check sees a date long
  // past and a claim is open.
  LastSignInTime = store != nullptr ? store->GetSignInTimeOrOne() : 1.0;
  // NaN would make every comparison in IsSignedToday false, so it is replaced before use.
  if (!std::isfinite(LastSignInTime)) {
    core::GameLog::Error("SignInDataModule: the saved claim time is not a number; it reads as never");
    LastSignInTime = 1.0;
  }
}

bool SignInDataModule::IsSignedToday() {
  if (LastSignInTime == 0.0) {
    return false;
  }
  if (LastSignInTime > Clock().LocalEpochSecondsPrecise()) {
    return true;
  }
  return CheckSignInDay();
}

// More than a query: with 7 days signed and the last claim on another date, it stores 0 so that
// the next claim is day 1. With 3 days signed the count stays 3, since missed days do not restart
// the week.
bool SignInDataModule::CheckSignInDay() {
  const engine::DateTime last = core::GameUtility::FromEpochSeconds(LastSignInTime);
  const engine::DateTime now = core::GameUtility::FromEpochSeconds(Clock().LocalEpochSecondsPrecise());
  if (core::GameUtility::IsSameDay(last, now)) {
    return true;
  }
  if (SignedDays < kWeekDays) {
    return false;
  }
  SaveSignedDays(0);
  return false;
}

int SignInDataModule::ClaimSignIn(int multiplier, const glm::vec3& worldPosition) {
  if (IsSignedToday()) {
    return -1;
  }
  if (multiplier < 1) {
    core::GameLog::Error("SignInDataModule: a claim with multiplier {} pays the plain reward", multiplier);
    multiplier = 1;
  }
  // Read only after IsSignedToday, which may have just set the count back to 0. With 2 days signed
  // this is day 3; a reward of 150 and a multiplier of 2 then fire 300 coins.
  const int day = SignedDays + 1;
  const int reward = GetSignInReward(day);
  // The count and time are stored before the event fires, so a handler that asks during the event
  // already finds today signed.
  SaveSignedDays(day);
  StampSignInTime();
  FireEvent(core::CoinFlyEventArgs::Create(static_cast<double>(multiplier) * reward, worldPosition, "", nullptr));
  Outside().ReportSignInClaimed(day, multiplier != 1);
  return day;
}

int SignInDataModule::GetSignInReward(int day) const {
  const auto it = m_Rows.find(day);
  if (it == m_Rows.end()) {
    return 0;
  }
  // A row count of 3 and a unit of 12.5 give 37.5, paid as 37.
  const double coins = static_cast<double>(it->second.GFRewardCount()) * LevelCoinUnit();
  return std::isfinite(coins) ? static_cast<int>(std::trunc(coins)) : 0;
}

int SignInDataModule::GetSecondsToMidnight() const {
  const double local = Clock().LocalEpochSecondsPrecise();
  // Rounds up to the next multiple of 86400 local seconds: 90000 gives 172800, so 82800 seconds
  // remain. Exactly at midnight the result is a full day, not 0.
  const double midnight = (std::floor(local / 86400.0) + 1.0) * 86400.0;
  return static_cast<int>(midnight - local);
}

void SignInDataModule::SaveSignedDays(std::int32_t days) {
  SignedDays = days;
  if (PlayerDataCenter* store = Store()) {
    store->SetSignInDays(days);
  }
}

void SignInDataModule::StampSignInTime() {
  LastSignInTime = Clock().LocalEpochSecondsPrecise();
  if (PlayerDataCenter* store = Store()) {
    store->SetSignInTime(LastSignInTime);
  }
}

}  // namespace sniper::data
