#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/native/INativeRuntime.h"

namespace sniper::ads {

// The callback object the phone's side reports advertisement events to, by method name and on
// its own threads. It only forwards each report to the action the bridge bound; a report that
// comes before the actions are bound is dropped. The method names, their parameters and the
// kind texts are the wire contract with the phone's side.
class PhoneAdsProxy final : public engine::native::INativeProxy {
 public:
  static constexpr std::string_view proxy = "com.vexal.adsQuorin.AndProxy_QuorinCb";
  static constexpr std::string_view KindBanner = "Ads_QuorinBanner";
  static constexpr std::string_view KindInterstitial = "Ads_QuorinInterstitial";
  static constexpr std::string_view KindReward = "Ads_QuorinReward";

  static constexpr std::string_view kDisplayMethod = "On_QuorinDisplay";
  static constexpr std::string_view kCloseMethod = "OnVedio_QuorinClose";
  static constexpr std::string_view kInitMethod = "OnInit_QuorinSuccess";
  static constexpr std::string_view kClickMethod = "OnVedio_QuorinClick";
  static constexpr std::string_view kErrorMethod = "On_QuorinException";
  static constexpr std::string_view kLoadedMethod = "OnLoad_QuorinFinish";

  const std::string& InterfaceName() const override { return m_InterfaceName; }
  // By name, as the phone's side calls it. A call whose method or arguments do not match one of
  // the six callbacks is dropped with one error line.
  void Invoke(std::string_view method, const engine::native::NativeArgs& args) override;

  void On_QuorinDisplay(std::string_view adsType);
  void OnVedio_QuorinClose(std::string_view adsType, std::string_view adsId, bool isAdReward);
  void OnInit_QuorinSuccess();
  void OnVedio_QuorinClick(std::string_view adsType);
  void On_QuorinException(std::string_view adsType, std::string_view msg);
  void OnLoad_QuorinFinish(std::string_view adsType, std::string_view adsId);

  // Bound once by the bridge before the proxy is handed to the phone's side.
  std::function<void(std::string_view kind, std::string_view placement, bool rewarded)> m_OnAdsCloseAction;
  std::function<void(std::string_view kind, std::string_view placement)> m_OnLoadedAction;
  std::function<void(std::string_view kind, std::string_view message)> m_OnErrorAction;
  std::function<void(std::string_view kind)> m_OnDisplayAction;
  std::function<void(std::string_view kind)> m_OnClickAction;
  std::function<void()> m_OnInitSDKAction;
  bool m_IsDebug = false;  // the proxy does not read it

 private:
  std::string m_InterfaceName{proxy};
};

}  // namespace sniper::ads
