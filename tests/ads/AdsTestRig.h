/*
 * Wires the ads service, the analytics and their clocks together for tests, without a platform
 * underneath. Calls from the service end in a scripted bridge that records them as text, and the
 * test answers through the callbacks in the bridge's config. Events run from the reporter through
 * the sink into one vector. Construction only links the parts; SetUp has to run before a test uses
 * placements or the bridge. Game time moves with Frame, wall-clock time when the test advances the
 * clock.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ads/AnalyticsEventReporter.h"
#include "ads/AnalyticsSink.h"
#include "ads/NativeAdsService.h"
#include "ads/NativeBridgeConfig.h"
#include "core/timer/GameTimerComponent.h"
#include "data/progress/DailyStatsRecorder.h"
#include "engine/time/Time.h"
#include "engine/time/WallClock.h"
#include "framework/dispatcher/MainThreadDispatcher.h"

namespace sniper::ads::test {

// Keeps every event the sink passes on.
class RecordingDestination final : public IAnalyticsDestination {
 public:
  // Writes into a vector it does not own, which must outlive it.
  explicit RecordingDestination(std::vector<AnalyticsEvent>& events) : m_Events(events) {}
  void Write(const AnalyticsEvent& event) override { m_Events.push_back(event); }

 private:
  std::vector<AnalyticsEvent>& m_Events;
};

// A phone-like bridge the test drives: readiness is a switch, calls are recorded, and the test
// plays the platform's reports through the config's callback sets.
class ScriptedBridge final : public NativeBridgeBase {
 public:
  void Init(NativeBridgeConfig& config, InitDone done) override {
    // Keeps the address, not a copy, so the test later sees the callbacks the service has put
    // there. Config() may be called after this and not before. Success is reported at once, within
    // the call.
    m_Config = &config;
    if (done) {
      done(true, "");
    }
  }
  bool IsAdReady(std::string_view) override { return ready; }
  void LoadBanner(std::string_view p) override { calls.push_back("LoadBanner " + std::string(p)); }
  void LoadInterstitial(std::string_view p) override { calls.push_back("LoadInterstitial " + std::string(p)); }
  void LoadRewardedVideo(std::string_view p) override { calls.push_back("LoadRewardedVideo " + std::string(p)); }
  void ShowRewardedVideo(std::string_view p, std::string_view) override {
    calls.push_back("ShowRewardedVideo " + std::string(p));
  }
  void DisplayInterstitial(std::string_view p, std::string_view) override {
    calls.push_back("DisplayInterstitial " + std::string(p));
  }
  void ShowBanner(std::string_view p, std::string_view) override { calls.push_back("ShowBanner " + std::string(p)); }

  NativeBridgeConfig& Config() { return *m_Config; }
  int CountCalls(const std::string& prefix) const {
    int n = 0;
    for (const std::string& c : calls) {
      // Counts a call when its text starts with the prefix: "DisplayInterstitial" matches
      // "DisplayInterstitial inter", while a match further in does not count.
      n += c.rfind(prefix, 0) == 0 ? 1 : 0;
    }
    return n;
  }

  bool ready = true;
  std::vector<std::string> calls;

 private:
  NativeBridgeConfig* m_Config = nullptr;
};

// The service set up as the preload does, over a scripted or the desktop bridge.
struct AdsTestRig {
  explicit AdsTestRig(bool desktopBridge = false) {
    stats.SetClock(&clock);
    sink.Init(std::make_unique<RecordingDestination>(events));
    // Fixed values that the reporter tests expect back, such as 120 coins and level 4. The
    // cooldown source goes through the service, which is made last in this constructor, so nothing
    // may ask for it earlier. The lambdas hold this, so the rig must stay where it was built.
    reporter.SetSources(
        {.coins = [] { return 120.0; },
         .currentLevel = [] { return 4; },
         .consecutiveFailures = [] { return 1; },
         .gunId = [] { return 7; },
         .partIds = [] { return std::vector<std::int32_t>{3, 5}; },
         .isWithinAdCooldown = [this] { return service->IsWithinAdCooldown(); },
         .version = "0.1.0"});
    NativeAdsService::Links links;
    links.dispatcher = &dispatcher;
    links.timers = &timers;
    links.reporter = &reporter;
    links.stats = &stats;
    links.clock = &clock;
    links.isInitialised = [this] { return initialised; };
    links.adCooldownSeconds = [] { return 30; };
    if (!desktopBridge) {
      links.makeBridge = [this] {
        auto made = std::make_unique<ScriptedBridge>();
        // The service owns the bridge; the rig keeps a plain pointer to script it. With the
        // desktop bridge this never runs and the pointer stays null.
        bridge = made.get();
        return made;
      };
    }
    service = std::make_unique<NativeAdsService>(std::move(links));
  }

  void SetUp() {
    service->EnsureAdConfig();
    service->RegisterPlacements(AdKind::Banner, {"banner"});
    service->RegisterPlacements(AdKind::Interstitial, {"inter"});
    service->RegisterPlacements(AdKind::Rewarded, {"video"});
    service->RegisterPlacements(AdKind::Native, {"native"});
    service->InitPlatform(NativeAdsService::kPlatformKind, [this](bool, std::string_view) { initialised = true; });
  }

  // One frame: the main-thread queue, then the timers.
  void Frame(double seconds = engine::Time::kFrameSeconds) {
    // Time moves first, so the queued work and the timers both see the new frame's time.
    time.Advance(seconds);
    dispatcher.Drain();
    timers.UpdateTimers();
  }

  std::vector<std::string> EventNames() const {
    std::vector<std::string> names;
    for (const AnalyticsEvent& e : events) {
      names.push_back(e.Name);
    }
    return names;
  }

  // The order of the members matters: the timers and the reporter take references to members above
  // them, and the service comes last so that it is destroyed first, while all it links to still
  // exists.
  engine::Time time;
  core::GameTimerComponent timers{time};
  framework::MainThreadDispatcher dispatcher;
  engine::FixedWallClock clock{1'767'000'000'000};
  data::DailyStatsRecorder stats;
  std::vector<AnalyticsEvent> events;
  AnalyticsSink sink;
  AnalyticsEventReporter reporter{sink, stats, clock};
  bool initialised = false;
  ScriptedBridge* bridge = nullptr;
  std::unique_ptr<NativeAdsService> service;
};

}  // namespace sniper::ads::test
