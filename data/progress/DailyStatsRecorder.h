#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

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
};

}  // namespace sniper::data
