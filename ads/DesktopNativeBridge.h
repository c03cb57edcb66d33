#pragma once

#include <string>

#include "ads/AdKind.h"
#include "ads/NativeBridgeBase.h"

namespace sniper::ads {

// The desktop has no advertisement network: initialisation succeeds at once, nothing is ever
// ready, and every load or show answers "not available" through the kind's failure callback,
// the same path a phone's failed request takes.
class DesktopNativeBridge final : public NativeBridgeBase {
 public:
  static constexpr std::string_view kNotAvailable = "not available";

  void Init(NativeBridgeConfig& config, InitDone done) override;
  bool IsAdReady(std::string_view) override { return false; }
  void LoadBanner(std::string_view placement) override { Fail(AdKind::Banner, placement); }
  void ShowBanner(std::string_view placement, std::string_view) override { Fail(AdKind::Banner, placement); }
  void LoadInterstitial(std::string_view placement) override { Fail(AdKind::Interstitial, placement); }
  void DisplayInterstitial(std::string_view placement, std::string_view) override {
    Fail(AdKind::Interstitial, placement);
  }
  void LoadRewardedVideo(std::string_view placement) override { Fail(AdKind::Rewarded, placement); }
  void ShowRewardedVideo(std::string_view placement, std::string_view) override { Fail(AdKind::Rewarded, placement); }
  void PrepareNativeAd(std::string_view placement) override { Fail(AdKind::Native, placement); }

  int GetFailureCount() const { return m_FailureCount; }

 private:
  void Fail(AdKind kind, std::string_view placement);

  NativeBridgeConfig* m_Config = nullptr;
  int m_FailureCount = 0;
};

}  // namespace sniper::ads
