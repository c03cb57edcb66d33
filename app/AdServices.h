#pragma once

#include <filesystem>
#include <memory>

#include "ads/AnalyticsEventReporter.h"
#include "ads/AnalyticsSink.h"
#include "ads/HapticsGate.h"
#include "ads/InterstitialScheduler.h"
#include "ads/NativeAdsService.h"
#include "ads/NativeAppServices.h"
#include "ads/PhoneVibrator.h"
#include "app/AnalyticsPorts.h"
#include "data/progress/DailyStatsRecorder.h"
#include "engine/native/INativeRuntime.h"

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

// The advertisement, analytics, haptics and app services of the game and their wiring: the
// preload sets them up, the reward screens and the level's end use them through the core ports.
// With a phone side, advertisements, analytics, vibrations, the store review and the server's
// advertisement settings go through it; without one nothing is ever ready, nothing vibrates, and
// analytics stay in the data folder.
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
    // The phone's side (not owned; shut down before these services go). Null: no phone.
    engine::native::INativeRuntime* phone = nullptr;
  };

  static constexpr const char* kAnalyticsFileName = "analytics.jsonl";

  explicit AdServices(Links links);
  ~AdServices();
  AdServices(const AdServices&) = delete;
  AdServices& operator=(const AdServices&) = delete;

  // The player's state for the reports and the pacing, read on every use.
  void SetDataModules(data::DataComponent* modules) { m_Modules = modules; }
  void WirePreload(procedures::PreloadPhase& preload);
  // The frame's timers stage: the pacing's own timers.
  void UpdateTimers();

  ads::NativeAdsService& Ads() { return *m_Ads; }
  ads::AnalyticsEventReporter& Analytics() { return m_Reporter; }
  ads::InterstitialScheduler& Interstitials() { return *m_Interstitials; }
  ads::HapticsGate& Haptics() { return *m_Haptics; }
  ads::NativeAppServices& AppServices() { return *m_AppServices; }
  // The preferences module loads these with the progress and saves them with it.
  data::DailyStatsRecorder& Stats() { return m_Stats; }
  KillStatsRecorder& KillStats() { return m_KillStats; }
  LevelAnalytics& LevelReports() { return m_LevelAnalytics; }
  ads::AnalyticsSink& Sink() { return m_Sink; }
  bool HasPhone() const { return m_Links.phone != nullptr; }

  // What a finished level reports (its end-of-battle event), read from the level module now.
  void ReportEndBattle(bool won);

 private:
  void InitAnalytics();
  std::unique_ptr<ads::NativeBridgeBase> MakePhoneBridge();

  Links m_Links;
  engine::native::NullNativeRuntime m_NoPhone;
  data::DataComponent* m_Modules = nullptr;
  data::DailyStatsRecorder m_Stats;
  ads::AnalyticsSink m_Sink;
  ads::AnalyticsEventReporter m_Reporter;
  KillStatsRecorder m_KillStats{m_Reporter, m_Stats};
  LevelAnalytics m_LevelAnalytics{m_Reporter, m_Sink};
  std::unique_ptr<ads::NativeAdsService> m_Ads;
  // The interstitial's short wait before it is shown runs here rather than on the game's timers,
  // which every change of phase cancels: a level's exit asks for the interstitial just before the
  // level phase is left, and the request would be dropped with its timer.
  std::unique_ptr<core::GameTimerComponent> m_PacingTimers;
  std::unique_ptr<ads::InterstitialScheduler> m_Interstitials;
  std::unique_ptr<ads::HapticsGate> m_Haptics;
  std::unique_ptr<ads::PhoneVibrator> m_Vibrator;
  std::unique_ptr<ads::NativeAppServices> m_AppServices;
};

}  // namespace sniper::app
