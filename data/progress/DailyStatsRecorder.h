#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/events/types/TargetKind.h"

namespace sniper::engine {
class WallClock;
}

namespace sniper::data {

class PlayerDataCenter;

// The advertisement counts kept for the analytics reports. This holds the stored fields and
// moves them to and from the progress store; the counting itself belongs to the analytics side.
class DailyStatsRecorder {
 public:
  static constexpr int kDayCount = 7;
  using DayCounts = std::array<std::int32_t, kDayCount>;

  // Reads every field from the store. Day counts that are not seven whole numbers joined by
  // commas: one error line naming the key, and seven zeros.
  void Load(const PlayerDataCenter& store);
  void Save(PlayerDataCenter& store) const;

  static bool ParseDayCounts(std::string_view text, DayCounts& out);
  static std::string FormatDayCounts(const DayCounts& counts);

  // The clock of the day counts and stamps; null: GameUtility's shared clock.
  void SetClock(const engine::WallClock* clock) { m_Clock = clock; }
  // Counts one event on its day since the first counted one (stamped now when there is none);
  // returns the day index. A day before the stamp (the clock was set back) counts as day 0; a
  // day after the seventh is not counted, but its index is still returned.
  int CountVideoDay();
  int CountInterstitialDay();
  // 0 for a day outside 0..6.
  int GetVideoDayCount(int day) const;
  int GetInterstitialDayCount(int day) const;
  void MarkAdTime();
  // Today's counts only; the totals stay.
  void ResetDailyCounts();
  // A target was killed (or taken as a victim of a shot): its kind joins both target queues of
  // today's statistics. The level empties the second queue at the end of each shot sequence
  // and both when it ends. The queues are not stored.
  void RecordTarget(core::TargetKind kind);
  void ClearSecondTargetQueue() { SecondTargetQueue.clear(); }
  void ClearTargetQueues();
  // Whole calendar days from the local date of a to that of b (negative when b is earlier); both
  // are local wall-clock seconds.
  static int DaysBetween(double localSecondsA, double localSecondsB);

  std::string FirstDate;
  std::int32_t RewardedTotal = 0;
  std::int32_t InterstitialTotal = 0;
  std::int32_t RewardedToday = 0;
  std::int32_t InterstitialToday = 0;
  double LastAdTime = 0.0;  // not stored
  double VideoStamp = 0.0;
  DayCounts VideoDays{};
  double InterstitialStamp = 0.0;
  DayCounts InterstitialDays{};
  std::vector<core::TargetKind> TargetQueue;
  std::vector<core::TargetKind> SecondTargetQueue;
  // The position in the trial offers' pacing window; nothing advances it, and it is not stored.
  std::int32_t WindowPosition = 0;

 private:
  const engine::WallClock& Clock() const;
  int CountDay(double& stamp, DayCounts& days);

  const engine::WallClock* m_Clock = nullptr;
};

}  // namespace sniper::data
