#pragma once

#include <functional>
#include <string_view>

namespace sniper::ads {

struct NativeBridgeConfig;

// The device side of the advertisement service. This base is a complete bridge that shows
// nothing and only traces its calls (when debug is on), so the game runs where there is no
// advertisement platform.
class NativeBridgeBase {
 public:
  using InitDone = std::function<void(bool success, std::string_view message)>;

  virtual ~NativeBridgeBase() = default;

  virtual void ShowBanner(std::string_view placement, std::string_view sceneTag);
  virtual void ReportAdOfferClosed() {}
  virtual bool IsAdReady(std::string_view /*placement*/) { return false; }
  virtual void SetDebug(bool enabled) { m_DebugEnabled = enabled; }
  virtual void ShowResumeAd(std::string_view placement, std::string_view sceneTag);
  virtual void LoadRewardedVideo(std::string_view placement);
  // The config stays owned by the caller and outlives the bridge. The base never calls done.
  virtual void Init(NativeBridgeConfig& config, InitDone done);
  virtual void PrepareNativeAd(std::string_view /*placement*/) {}
  virtual void HideBanner();
  virtual void ReportAdOffer(std::string_view /*placement*/, std::string_view /*sceneTag*/) {}
  virtual void LoadBanner(std::string_view placement);
  virtual void ShowRewardedVideo(std::string_view placement, std::string_view sceneTag);
  virtual void LoadInterstitial(std::string_view placement);
  virtual void DisplayInterstitial(std::string_view placement, std::string_view sceneTag);

  bool IsDebugEnabled() const { return m_DebugEnabled; }

 protected:
  void Trace(std::string_view operation) const;
  void Trace(std::string_view operation, std::string_view argument) const;
  void Trace(std::string_view operation, std::string_view first, std::string_view second) const;

 private:
  bool m_DebugEnabled = false;
};

}  // namespace sniper::ads
