#pragma once

#include <cstdint>

#include "data/daily/DailyDataModule.h"

namespace sniper::engine {
struct DateTime;
}

namespace sniper::data {

// Decides once per launch whether a new game day has begun. The game day starts at 05:00 local
// time: once that moment has passed since the last recorded reset, the daily tasks, the coin
// offer count and the daily advertisement counts are reset. The level module's per-day win and
// fail counts are reset on the first check on a new local calendar day.
//
// Resets are judged on the injected wall clock. A launch after an absence of several days resets
// once and catches the reset moment up to the latest 05:00, so relaunching the same day never
// pays the daily rewards again; a stored reset moment more than a day ahead of the clock (the
// clock was set back) is moved back to the latest 05:00 without a reset.
class ClockUpdateTaskDataModule final : public DailyDataModule {
 public:
  static constexpr int kResetHour = 5;
  static constexpr std::int64_t kDayMilliseconds = 86'400'000;

  // True when a daily reset happened now.
  bool CheckDailyReset();
  // LastResetTime := the reset moment of the game day that the local hour and date fall in.
  void UpdateTime(int curHour, const engine::DateTime& day);
  void SaveClockState(PlayerDataCenter& store);

  std::int64_t LastResetTime = 0;
  double LastCheckTime = 0.0;

 protected:
  void OnLoad() override;
  void OnUnload() override;

 private:
  void LoadClockState();
  bool IsResetDue();
  void InitResetTime(int hour);
  bool AdvanceIfDayPassed(std::int64_t nowMs);
  void ApplyDailyReset(bool reset);
  void CheckDayCounters();
  bool IsCheckTimeToday() const;
  void StampCheckTime(PlayerDataCenter& store);
  // UTC milliseconds of the given local wall-clock seconds.
  std::int64_t LocalToUtcMs(std::int64_t localEpochSeconds) const;
};

}  // namespace sniper::data
