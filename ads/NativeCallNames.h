#pragma once

#include <atomic>
#include <string>
#include <string_view>

namespace sniper::ads {

// The one table of the phone-side class and method names the game calls; the bridge, the
// analytics bridge, the app services and the server settings' channel query all read it. The
// names must match the phone's side of the app.
struct NativeCallNames {
  static constexpr std::string_view PackagePrefix = "com.vexal.adsQuorin.";

  std::string MainClass;
  std::string BannerClass;
  std::string RewardedClass;
  std::string InterstitialClass;
  std::string AppOpenClass;
  std::string RegisterCallbackMethod;
  std::string PushSettingsMethod;
  std::string QueryTextMethod;
  std::string LogEventMethod;
  std::string ShowMethod;
  std::string HideMethod;
  std::string LoadMethod;
  std::string IsReadyMethod;

  static const NativeCallNames& Instance();

  // A full-screen advertisement was shown, or an advertisement was clicked: the app went to the
  // background because of it, so the next resume advertisement is skipped once. Written on the
  // phone's report threads, read on the main thread.
  static inline std::atomic<bool> SkipNextResumeAd{false};
};

}  // namespace sniper::ads
