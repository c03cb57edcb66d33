/*
 * Keeps two separate day checks: one against a stored reset moment in UTC milliseconds, the other
 * against the local calendar date of the last check time in Unix seconds. CheckDailyReset first
 * decides, moving LastResetTime as needed, and then applies the result to the other modules. The
 * new state reaches the store only when the registered writer calls SaveClockState, which also
 * stamps the check time.
 */
#include "data/daily/ClockUpdateTaskDataModule.h"

#include <cmath>

#include "core/utility/GameLog.h"
#include "core/utility/GameUtility.h"
#include "data/daily/AddCoinDataModule.h"
#include "data/daily/TaskDataModule.h"
#include "data/level/LevelDataModule.h"
#include "data/modules/ModuleLookup.h"
#include "data/progress/DailyStatsRecorder.h"
#include "data/progress/GamePrefsDataModule.h"
#include "data/progress/PlayerDataCenter.h"
#include "engine/log/Log.h"
#include "engine/time/WallClock.h"

namespace sniper::data {

void ClockUpdateTaskDataModule::OnLoad() {
  LoadClockState();
  SetWriter(ProgressWriterSlot::ClockState, [this](PlayerDataCenter& store) { SaveClockState(store); });
}

void ClockUpdateTaskDataModule::OnUnload() { RemoveWriter(ProgressWriterSlot::ClockState); }

void ClockUpdateTaskDataModule::LoadClockState() {
  LastResetTime = 0;
  LastCheckTime = 0.0;
  const PlayerDataCenter* store = Store();
  if (store == nullptr) {
    return;
  }
  LastResetTime = store->GetClockTaskState();
  if (LastResetTime < 0) {
    core::GameLog::Error("ClockUpdateTaskDataModule: the saved reset moment {} is negative; it reads as never",
                         LastResetTime);
    LastResetTime = 0;
  }
  LastCheckTime = store->GetClockTaskTimeOrZero();
  // The finite test is needed because NaN would pass the comparison with zero.
  if (!std::isfinite(LastCheckTime) || LastCheckTime < 0.0) {
    core::GameLog::Error("ClockUpdateTaskDataModule: the saved check time is not a time; it reads as never");
    LastCheckTime = 0.0;
  }
}

bool ClockUpdateTaskDataModule::CheckDailyReset() {
  const bool reset = IsResetDue();
  // Called for false as well, since the calendar-day counters are checked whether or not the game
  // day has changed.
  ApplyDailyReset(reset);
  return reset;
}

bool ClockUpdateTaskDataModule::IsResetDue() {
  const engine::DateTime now = Clock().LocalNow();
  // Zero means never: the first check only records the current game day and resets nothing.
  if (LastResetTime == 0) {
    InitResetTime(now.hour);
    return false;
  }
  const std::int64_t nowMs = Clock().UnixMilliseconds();
  // A moment less than a day ahead is left as it is; AdvanceIfDayPassed then simply reports no
  // reset.
  if (LastResetTime - nowMs > kDayMilliseconds) {
    engine::log::Warn("ClockUpdateTaskDataModule: the last reset lies more than a day ahead of the clock; "
                      "the next reset counts from today's 05:00");
    InitResetTime(now.hour);
    return false;
  }
  return AdvanceIfDayPassed(nowMs);
}

void ClockUpdateTaskDataModule::InitResetTime(int hour) {
  engine::DateTime today = Clock().LocalNow();
  today.hour = 0;
  today.minute = 0;
  today.second = 0;
  today.millisecond = 0;
  UpdateTime(hour, today);
}

void ClockUpdateTaskDataModule::UpdateTime(int curHour, const engine::DateTime& day) {
  engine::DateTime moment = day;
  moment.hour = kResetHour;
  moment.minute = 0;
  moment.second = 0;
  moment.millisecond = 0;
  std::int64_t local = engine::WallClock::ToEpochSeconds(moment);
  // Before 05:00 the game day is still yesterday's: at 03:00 on the 10th the moment is 05:00 on
  // the 9th, at 06:00 it is 05:00 on the 10th.
  if (curHour < kResetHour) {
    local -= 86'400;
  }
  LastResetTime = LocalToUtcMs(local);
}

std::int64_t ClockUpdateTaskDataModule::LocalToUtcMs(std::int64_t localEpochSeconds) const {
  // The offset belongs to a UTC moment that is not known yet, so today's offset gives a first
  // guess and the offset at that guess gives the result. If the offset has just gone from +1h to
  // +2h, yesterday's 05:00 is guessed as 03:00 UTC, where +1h applied, and becomes 04:00 UTC.
  const std::int64_t guess = localEpochSeconds - Clock().UtcOffsetSeconds(Clock().UnixSeconds());
  return (localEpochSeconds - Clock().UtcOffsetSeconds(guess)) * 1000;
}

bool ClockUpdateTaskDataModule::AdvanceIfDayPassed(std::int64_t nowMs) {
  if (nowMs < LastResetTime + kDayMilliseconds) {
    return false;
  }
  // From 05:00 on the 1st, a check at 06:00 on the 2nd moves the moment to 05:00 on the 2nd. A
  // check at 06:00 on the 5th is still more than a day past that, so the moment is set to 05:00 on
  // the 5th. Either way true is returned once.
  LastResetTime += kDayMilliseconds;
  // After a longer absence the reset moment catches up at once: one reset for all the days away.
  if (nowMs >= LastResetTime + kDayMilliseconds) {
    const engine::DateTime now = Clock().LocalNow();
    InitResetTime(now.hour);
  }
  return true;
}

void ClockUpdateTaskDataModule::ApplyDailyReset(bool reset) {
  if (reset) {
    // The receivers are independent: a module that is not found is skipped and the others are
    // still reset.
    if (TaskDataModule* tasks = FindDataModule<TaskDataModule>(*this)) {
      tasks->ResetDailyTasks();
    }
    if (AddCoinDataModule* addCoin = FindDataModule<AddCoinDataModule>(*this)) {
      addCoin->ResetDailyOfferCount();
    }
    if (GamePrefsDataModule* prefs = Prefs(); prefs != nullptr && prefs->DailyStats() != nullptr) {
      prefs->DailyStats()->ResetDailyCounts();
    }
  }
  CheckDayCounters();
}

void ClockUpdateTaskDataModule::CheckDayCounters() {
  // A check time of 0 means never and counts as a new day. The check does not move LastCheckTime;
  // saving does.
  if (LastCheckTime == 0.0 || !IsCheckTimeToday()) {
    if (LevelDataModule* levels = Levels()) {
      levels->ResetDayCounters();
    }
  }
}

bool ClockUpdateTaskDataModule::IsCheckTimeToday() const {
  // The check time is Unix time: its local date needs the local offset of that moment.
  const auto unix = static_cast<std::int64_t>(std::floor(LastCheckTime));
  // With an offset of +1h, a check at 23:30 UTC falls at 00:30 on the next local day.
  const double local = LastCheckTime + Clock().UtcOffsetSeconds(unix);
  return core::GameUtility::IsSameDay(core::GameUtility::FromEpochSeconds(local),
                                      core::GameUtility::FromEpochSeconds(Clock().LocalEpochSecondsPrecise()));
}

void ClockUpdateTaskDataModule::SaveClockState(PlayerDataCenter& store) {
  store.SetClockTaskState(LastResetTime);
  StampCheckTime(store);
}

void ClockUpdateTaskDataModule::StampCheckTime(PlayerDataCenter& store) {
  // The member and the store get the same value, so later checks in this run agree with those
  // after a reload.
  LastCheckTime = TimestampSeconds();
  store.SetClockTaskTime(LastCheckTime);
}

}  // namespace sniper::data
