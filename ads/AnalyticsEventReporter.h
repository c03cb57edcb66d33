#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "ads/AnalyticsEvent.h"
#include "core/ports/IRewardAnalytics.h"

namespace sniper::engine {
class WallClock;
}

namespace sniper::data {
class DailyStatsRecorder;
}

namespace sniper::ads {

class AnalyticsSink;

// What a finished level reports.
struct LevelEndFacts {
  bool won = false;
  bool revived = false;
  std::string trialGunKey;  // empty: no trial gun in use
  std::int32_t consecutiveWins = 0;
  std::int32_t consecutiveFailures = 0;
  std::int32_t levelId = 0;
  double durationSeconds = 0.0;
  std::int32_t totalWins = 0;
  std::int32_t totalFailures = 0;
};

// The game's single point for analytics: builds each event with the player's common state and
// hands it to the sink. It also advances the advertisement counts of the stats recorder when
// rewarded videos finish.
class AnalyticsEventReporter final : public core::ports::IRewardAnalytics {
 public:
  // The player's state read for the common parameters; any may be empty (then 0 / "").
  struct Sources {
    std::function<double()> coins;
    std::function<std::int32_t()> currentLevel;
    std::function<std::int32_t()> consecutiveFailures;
    std::function<std::int32_t()> gunId;
    std::function<std::vector<std::int32_t>()> partIds;
    std::function<bool()> isWithinAdCooldown;
    std::string version;
  };

  static constexpr std::string_view kTrue = "true";
  static constexpr std::string_view kFalse = "false";
  static constexpr std::string_view kNoTrialGun = "none";
  static constexpr std::string_view kRequestSceneKey = "request_scene";
  static constexpr std::string_view kSceneKey = "scene";
  static constexpr std::string_view kCountKey = "count";
  static constexpr std::string_view kShownKey = "shown";

  AnalyticsEventReporter(AnalyticsSink& sink, data::DailyStatsRecorder& stats, const engine::WallClock& clock);

  void SetSources(Sources sources) { m_Sources = std::move(sources); }
  void SetLogEnabled(bool enabled) { m_LogEnabled = enabled; }
  data::DailyStatsRecorder& GetStats() { return m_Stats; }

  AnalyticsEvent BuildCommonParams(std::string name, bool withCommon = true) const;
  static std::string JoinIds(const std::vector<std::int32_t>& ids);
  static int BucketCount(int n);

  void DisplayBanner();
  void VedioClick(std::string_view sceneTag);
  void DisplayRV(std::string_view sceneTag, bool shown) override;
  void DisplayINT(std::string_view scene, bool shown, int times);
  void DisplayINTMax();
  void EndBattle(const LevelEndFacts& facts);

  // Reported by the reward screens; they send nothing.
  void ReportLevelRewardClaimed(int, bool) override {}
  void ReportTrialGunOffer(bool, bool, std::string_view, int) override {}
  void ReportCoinShortage(std::string_view) override {}

 private:
  void DisplayRVFinish(std::string_view sceneTag);
  void ReportInterstitialShown(int times, std::string_view scene);
  void ReportByDay(std::string_view prefix, int day, int count, std::string_view scene);
  void SendEvent(const AnalyticsEvent& event);

  AnalyticsSink& m_Sink;
  data::DailyStatsRecorder& m_Stats;
  const engine::WallClock& m_Clock;
  Sources m_Sources;
  bool m_LogEnabled = false;
};

}  // namespace sniper::ads
