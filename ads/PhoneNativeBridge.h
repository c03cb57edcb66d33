#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ads/NativeBridgeBase.h"
#include "ads/PhoneAdsProxy.h"

namespace sniper::engine {
class WallClock;
namespace native {
class INativeRuntime;
}
}  // namespace sniper::engine
namespace sniper::framework {
class MainThreadDispatcher;
}

namespace sniper::ads {

struct NativeBridgeConfig;

// The bridge of a build with a phone side: every request is a static call on a phone-side class
// named in NativeCallNames, every report comes back through the callback proxy and reaches the
// kind's callback set of the config. It also preloads every registered placement once the phone
// says its advertisement SDK is ready, keeps the flag that skips the next resume advertisement,
// shows a loaded banner once the player's level allows it (with its backdrop screen), and shows
// an app-open advertisement at the first start of every calendar day after the day of the first
// start.
//
// Requests run on the main thread, report handlers on the phone's report threads. What a handler
// does to the game's screens, data or analytics is moved to the main thread through the
// dispatcher; the callback sets are called on the report thread (the listeners move their results).
class PhoneNativeBridge final : public NativeBridgeBase {
 public:
  static constexpr std::string_view kInitMessage = "phone bridge ready";
  static constexpr std::string_view kBannerSceneTag = "banner_loaded";
  static constexpr std::string_view kDailyAppOpenText = "daily_first_start";

  // What the bridge reads and opens outside the advertisement layer. An empty entry answers
  // false / nothing.
  struct Links {
    engine::native::INativeRuntime* runtime = nullptr;
    framework::MainThreadDispatcher* dispatcher = nullptr;  // none: handlers act on the report thread
    const engine::WallClock* clock = nullptr;               // local calendar day of the daily app-open
    std::function<double()> bridgeTime;                     // the stored stamp; 1 when none is stored
    std::function<void(double)> setBridgeTime;
    std::function<bool()> resumeAdOnA;
    std::function<bool()> resumeAdOnB;
    std::function<bool()> reachedBannerLevel;
    std::function<std::string()> bannerPlacement;
    std::function<void(std::string_view placement, std::string_view sceneTag)> showBanner;
    std::function<std::optional<int>()> openBackdrop;       // the backdrop screen's serial id
    std::function<bool(int serialId)> isScreenOpen;
    std::function<void(int serialId)> closeScreen;
  };

  explicit PhoneNativeBridge(Links links);
  ~PhoneNativeBridge() override;

  void ShowBanner(std::string_view placement, std::string_view sceneTag) override;
  bool IsAdReady(std::string_view placement) override;
  void SetDebug(bool enabled) override;
  void ShowResumeAd(std::string_view placement, std::string_view sceneTag) override;
  void LoadRewardedVideo(std::string_view placement) override;
  void Init(NativeBridgeConfig& config, InitDone done) override;
  void HideBanner() override;
  void LoadBanner(std::string_view placement) override;
  void ShowRewardedVideo(std::string_view placement, std::string_view sceneTag) override;
  void LoadInterstitial(std::string_view placement) override;
  void DisplayInterstitial(std::string_view placement, std::string_view sceneTag) override;

  // Report handlers, bound into the proxy by Init; any thread.
  void OnAdDisplayed(std::string_view kind);
  void OnAdClicked(std::string_view kind);
  void OnAdLoadFinished(std::string_view kind, std::string_view placement);
  void OnAdClosed(std::string_view kind, std::string_view placement, bool rewarded);
  void OnAdFailed(std::string_view kind, std::string_view error);
  void Configure();

  const std::shared_ptr<PhoneAdsProxy>& CallbackProxy() const { return m_CallbackProxy; }
  std::vector<std::string> RewardedPlacements() const;
  std::vector<std::string> InterstitialPlacements() const;
  std::vector<std::string> BannerPlacements() const;
  bool IsBannerShown() const { return m_BannerShown; }
  std::optional<int> GetBannerBackdropSerialId() const { return m_BannerBackdropSerialId; }

 private:
  void OnAdDisplayedOther(std::string_view kind);
  void OnAdClickedOther(std::string_view kind);
  void OnAdFailedOther(std::string_view kind, std::string_view error);
  void OnBannerEvent(std::string_view kind);
  void RegisterCallbackProxy();
  void PreloadRewarded();
  void PreloadInterstitials();
  void PreloadBanners();
  void ShowDailyAppOpen();
  void ShowBannerIfAllowed();
  // Main thread.
  void OpenBannerBackdrop();
  void CloseBannerBackdrop();
  // Runs the action on the main thread (at once without a dispatcher); dropped once the bridge is gone.
  void OnMainThread(std::function<void()> action);
  std::optional<std::string> FirstPlacement(const std::vector<std::string>& list) const;
  bool IsListed(const std::vector<std::string>& list, std::string_view placement) const;
  void Call(const std::string& className, const std::string& method, std::string_view argument);

  Links m_Links;
  NativeBridgeConfig* m_Config = nullptr;
  std::shared_ptr<PhoneAdsProxy> m_CallbackProxy;
  // The lists grow on the report thread (each SDK-ready report) and are read on the main thread.
  mutable std::mutex m_ListMutex;
  std::vector<std::string> m_RewardedPlacements;
  std::vector<std::string> m_InterstitialPlacements;
  std::vector<std::string> m_BannerPlacements;
  std::optional<int> m_BannerBackdropSerialId;  // main thread
  std::atomic<bool> m_BannerShown{false};
  std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);
};

}  // namespace sniper::ads
