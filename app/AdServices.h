#pragma once

#include <filesystem>
#include <memory>

#include "ads/AnalyticsEventReporter.h"
#include "ads/AnalyticsSink.h"
#include "ads/HapticsGate.h"
#include "ads/InterstitialScheduler.h"
#include "ads/NativeAdsService.h"
#include "data/progress/DailyStatsRecorder.h"

namespace sniper::engine {
class Random;
class Time;
class WallClock;
}  // namespace sniper::engine
namespace sniper::framework {
class DataNodeManager;
class MainThreadDispatcher;
class SettingManager;
}  // namespace sniper::framework
namespace sniper::core {
class GameTimerComponent;
}
namespace sniper::data {
class DataComponent;
}
namespace sniper::procedures {
class PreloadPhase;
}

namespace sniper::app {

// The advertisement, analytics and haptics services of the desktop game and their wiring: the
// preload sets them up, the reward screens and the level's end use them through the core ports.
class AdServices {
 public:
  struct Links {
    const engine::Time* time = nullptr;
    engine::Random* random = nullptr;
    const engine::WallClock* clock = nullptr;
    framework::MainThreadDispatcher* dispatcher = nullptr;
    core::GameTimerComponent* timers = nullptr;
    framework::DataNodeManager* dataNodes = nullptr;
    framework::SettingManager* settings = nullptr;
    std::filesystem::path dataDir;  // empty: events go to the debug log
  };

  static constexpr const char* kAnalyticsFileName = "analytics.jsonl";

  explicit AdServices(Links links);
  AdServices(const AdServices&) = delete;
  AdServices& operator=(const AdServices&) = delete;

  // The player's state for the reports and the pacing, read on every use.
  void SetDataModules(data::DataComponent* modules) { m_Modules = modules; }
  void WirePreload(procedures::PreloadPhase& preload);
  // Moves the advertisement counts into the progress store (it saves them with the rest).
  void SaveStats();

  ads::NativeAdsService& Ads() { return *m_Ads; }
  ads::AnalyticsEventReporter& Analytics() { return m_Reporter; }
  ads::InterstitialScheduler& Interstitials() { return *m_Interstitials; }
  ads::HapticsGate& Haptics() { return *m_Haptics; }
  data::DailyStatsRecorder& Stats() { return m_Stats; }

 private:
  void InitAnalytics();

  Links m_Links;
  data::DataComponent* m_Modules = nullptr;
  data::DailyStatsRecorder m_Stats;
  ads::AnalyticsSink m_Sink;
  ads::AnalyticsEventReporter m_Reporter;
  std::unique_ptr<ads::NativeAdsService> m_Ads;
  std::unique_ptr<ads::InterstitialScheduler> m_Interstitials;
  std::unique_ptr<ads::HapticsGate> m_Haptics;
};

}  // namespace sniper::app
