/*
 * Holds what the advertisement service owns: the config, the bridge and one listener per
 * registration, with a map that leads from a placement id to its listener. The service is also the
 * listeners' host: through the private overrides it posts their work to the main thread, starts
 * their retry timers and reloads their placements. Requests and listener reloads therefore share
 * the same bridge and the same disabled flag.
 */
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ads/AdKind.h"
#include "ads/AdListener.h"
#include "ads/NativeBridgeBase.h"
#include "ads/NativeBridgeConfig.h"
#include "core/ports/IResumeAdService.h"
#include "core/ports/IRewardedVideoService.h"

namespace sniper::engine {
class WallClock;
}
namespace sniper::framework {
class MainThreadDispatcher;
}
namespace sniper::core {
class GameTimerComponent;
}
namespace sniper::data {
class DailyStatsRecorder;
}

namespace sniper::ads {

class AnalyticsEventReporter;

// The one object through which the game uses advertisements: set-up at preload, loads, banners,
// readiness and shows with a main-thread result. It decides nothing about pacing.
class NativeAdsService final : public core::ports::IRewardedVideoService,
                               public core::ports::IResumeAdService,
                               public AdListenerHost {
 public:
  // InitPlatform ignores any other value.
  static constexpr int kPlatformKind = 1;
  using BridgeFactory = std::function<std::unique_ptr<NativeBridgeBase>()>;

  // Null pointers and empty functions are accepted; each turns its feature off or selects a
  // fallback. The pointers are not owned and must outlive the service.
  struct Links {
    framework::MainThreadDispatcher* dispatcher = nullptr;
    core::GameTimerComponent* timers = nullptr;
    AnalyticsEventReporter* reporter = nullptr;
    data::DailyStatsRecorder* stats = nullptr;
    const engine::WallClock* clock = nullptr;
    std::function<bool()> isInitialised;        // the advertisement initialisation flag
    // Empty counts as a cool-down of zero.
    std::function<int()> adCooldownSeconds;
    BridgeFactory makeBridge;                   // empty: the desktop bridge (no advertisements)
  };

  explicit NativeAdsService(Links links);
  ~NativeAdsService() override;

  // Set-up, in preload order.
  void SetAdsDisabled(bool disabled) { m_AdsDisabled = disabled; }
  bool IsAdsDisabled() const { return m_AdsDisabled; }
  void EnsureAdConfig();
  // EnsureAdConfig must come first: without a config the call logs an error and registers nothing.
  void RegisterPlacements(AdKind kind, const std::vector<std::string>& placements);
  void InitPlatform(int platformKind, NativeBridgeBase::InitDone done);

  void Load(AdKind kind, std::string_view placement);

  void ShowBanner(std::string_view placement, std::string_view sceneTag);
  void HideBanner();
  bool IsBannerShown() const { return m_BannerShown; }
  const std::string& GetBannerPlacement() const { return m_BannerPlacement; }
  // An empty placement requests nothing.
  void ShowResumeAd(std::string_view placement, std::string_view sceneTag) override;

  // Requests; main thread.
  bool IsRewardedVideoReady(std::string_view placement, std::string_view sceneTag) const override;
  void ShowRewardedVideo(std::string_view placement, std::string_view sceneTag, WatchedAction onClosed) override;
  void PresentInterstitial(std::string_view placement, std::string_view sceneTag, std::function<void(bool)> onClosed);
  void ReportAdOffer(std::string_view placement, std::string_view sceneTag) override;
  void ReportAdOfferClosed() override;
  // Whether the last finished video lies within the server's cool-down; the first call stamps
  // the time and answers false.
  bool IsWithinAdCooldown();

  const NativeBridgeConfig* GetConfig() const { return m_Config.get(); }
  NativeBridgeBase* GetBridge() const { return m_Bridge.get(); }
  AdListener* FindListener(std::string_view placement) const;
  // Counts listeners, not placements: registering three banner ids in one call adds one.
  std::size_t GetListenerCount() const { return m_OwnedListeners.size(); }

 private:
  // AdListenerHost
  void PostToMainThread(std::function<void()> action) override;
  std::shared_ptr<core::GameTimer> StartRetryTimer(float delaySeconds, std::function<void()> onDone) override;
  // Goes through Load, so a reload is skipped when advertisements are disabled or there is no
  // bridge.
  void Reload(AdKind kind, std::string_view placement) override { Load(kind, placement); }

  AdListener* SetPlacementCallback(std::string_view placement, std::function<void(bool)> callback);
  AdListener& CreateListener(AdKind kind, const std::vector<std::string>& placements);

  Links m_Links;
  // Read at each request, not only at set-up, so a change takes effect from the next call.
  bool m_AdsDisabled = false;
  std::unique_ptr<NativeBridgeConfig> m_Config;
  // Members are destroyed in reverse order, so left alone the bridge would outlive the listeners
  // whose callbacks it may hold; the destructor resets it before that.
  std::unique_ptr<NativeBridgeBase> m_Bridge;
  std::vector<std::unique_ptr<AdListener>> m_OwnedListeners;
  // Points to the listeners in m_OwnedListeners and owns nothing. The transparent std::less<> lets
  // find take a string_view without building a string.
  std::map<std::string, AdListener*, std::less<>> m_Listeners;
  bool m_BannerShown = false;
  std::string m_BannerPlacement;
};

}  // namespace sniper::ads
