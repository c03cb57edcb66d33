#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "core/ports/IInterstitialScheduler.h"

namespace sniper::engine {
class Random;
class WallClock;
}  // namespace sniper::engine
namespace sniper::data {
class DailyStatsRecorder;
}

namespace sniper::ads {

class AnalyticsEventReporter;
class NativeAdsService;

// Paces interstitials between levels: a minimum level, a cap per app run, a warm-up (the first
// eligible request only starts the clock), a minimum interval since the last one and a random
// quota ("window:quota"). The continuation runs once: at once when nothing is shown, else when
// the interstitial has closed (or failed to show). State lives for the app run only.
class InterstitialScheduler final : public core::ports::IInterstitialScheduler {
 public:
  static constexpr float kAttemptDelaySeconds = 0.1f;
  static constexpr std::string_view kAnalyticsScene = "level_end";

  struct Links {
    NativeAdsService* ads = nullptr;
    AnalyticsEventReporter* reporter = nullptr;
    data::DailyStatsRecorder* stats = nullptr;
    const engine::WallClock* clock = nullptr;  // local epoch seconds
    engine::Random* random = nullptr;
    std::function<std::int32_t()> levelProgress;
    std::function<std::int32_t()> minLevel;
    std::function<std::int32_t()> maxPerRun;
    std::function<std::int32_t()> intervalSeconds;
    std::function<std::string()> quota;
    std::function<bool()> withoutAds;
    std::function<std::string()> placement;
    std::string sceneTag;
    // A one-shot timer in real time; empty: the action runs at once.
    std::function<void(float seconds, std::function<void()> action)> startRealTimer;
  };

  struct Quota {
    int window = 0;
    int quota = 1;
  };

  explicit InterstitialScheduler(Links links) : m_Links(std::move(links)) {}

  void TryShowAfterLevel(std::function<void()> onDone) override;

  // "window:quota" with two whole numbers; anything else logs one error per text and counts as
  // no window with a quota of one (the interval alone paces).
  Quota ParseQuota(std::string_view text);
  bool RollQuotaWindow(int window, int quota, int position);
  bool IsCapReached() const;

  double GetLastShownTime() const { return m_LastShownTime; }
  int GetShownCount() const { return m_ShownCount; }
  int GetShownInWindow() const { return m_ShownInWindow; }
  int GetRollCount() const { return m_RollCount; }

 private:
  void TryShow(std::function<void()> onDone);
  bool RollQuota();
  bool PresentIfReady(std::function<void()> onDone);
  void OnShown();
  void StampNow();
  double Now() const;

  Links m_Links;
  double m_LastShownTime = 0.0;
  int m_ShownCount = 0;
  int m_ShownInWindow = 0;
  int m_RollCount = 0;
  std::string m_LastBadQuota;
};

}  // namespace sniper::ads
