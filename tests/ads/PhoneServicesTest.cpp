/*
 * Checks the small phone-side services one by one, mostly by comparing the exact list of calls a
 * RecordingRuntime collected, which fixes their number, order and arguments at once. PhoneAdsProxy
 * needs no runtime: calls come in by method name and go out through handlers the test assigns.
 * Answers and the system description have to be in place before the call that reads them. The
 * vibrator and the app services each keep what they read first, the API level and the channel, so
 * later changes on the phone side do not reach them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/AnalyticsSink.h"
#include "ads/NativeAppServices.h"
#include "ads/NativeCallNames.h"
#include "ads/PhoneAdsProxy.h"
#include "ads/PhoneAnalyticsBridge.h"
#include "ads/PhoneVibrator.h"
#include "tests/ads/RecordingRuntime.h"
#include "tests/support/LogCapture.h"

namespace sniper::ads::test {
namespace {

using engine::native::NativeArgs;

const NativeCallNames& Names() { return NativeCallNames::Instance(); }

TEST(PhoneAdsProxy, ForwardsEachCallbackByNameAndDropsWhatItCannotRead) {
  sniper::test::LogCapture log;
  PhoneAdsProxy proxy;
  EXPECT_EQ(proxy.InterfaceName(), "com.vexal.adsQuorin.AndProxy_QuorinCb");
  // Before the bridge bound anything: dropped without error.
  proxy.Invoke(PhoneAdsProxy::kCloseMethod, {std::string("Ads_QuorinReward"), std::string("video"), true});
  proxy.OnInit_QuorinSuccess();
  EXPECT_EQ(log.ErrorCount(), 0);

  std::vector<std::string> seen;
  proxy.m_OnDisplayAction = [&](std::string_view k) { seen.push_back("display " + std::string(k)); };
  proxy.m_OnClickAction = [&](std::string_view k) { seen.push_back("click " + std::string(k)); };
  proxy.m_OnAdsCloseAction = [&](std::string_view k, std::string_view p, bool r) {
    seen.push_back("close " + std::string(k) + " " + std::string(p) + (r ? " true" : " false"));
  };
  proxy.m_OnErrorAction = [&](std::string_view k, std::string_view m) {
    seen.push_back("error " + std::string(k) + " " + std::string(m));
  };
  proxy.m_OnLoadedAction = [&](std::string_view k, std::string_view p) {
    seen.push_back("loaded " + std::string(k) + " " + std::string(p));
  };
  proxy.m_OnInitSDKAction = [&] { seen.push_back("init"); };

  // Arguments are built as std::string because the proxy receives a variant of owning types and
  // tells them apart by the type held.
  const std::string reward(PhoneAdsProxy::KindReward);
  proxy.Invoke("On_QuorinDisplay", {reward});
  proxy.Invoke("OnVedio_QuorinClick", {reward});
  proxy.Invoke("OnVedio_QuorinClose", {reward, std::string("video"), false});
  proxy.Invoke("On_QuorinException", {reward, std::string("no fill")});
  proxy.Invoke("OnLoad_QuorinFinish", {reward, std::string("video")});
  proxy.Invoke("OnInit_QuorinSuccess", {});
  EXPECT_EQ(seen, (std::vector<std::string>{"display Ads_QuorinReward", "click Ads_QuorinReward",
                                           "close Ads_QuorinReward video false", "error Ads_QuorinReward no fill",
                                           "loaded Ads_QuorinReward video", "init"}));
  EXPECT_EQ(log.ErrorCount(), 0);

  // In order: an argument too few, text where a bool belongs, no argument, a number where text
  // belongs, an argument to a method that takes none, and an unknown method. Each must cost one
  // error and forward nothing.
  const std::vector<std::pair<std::string, NativeArgs>> malformed = {
      {"OnVedio_QuorinClose", {reward, std::string("video")}},
      {"OnVedio_QuorinClose", {reward, std::string("video"), std::string("true")}},
      {"On_QuorinDisplay", {}},
      {"On_QuorinDisplay", {std::int32_t{3}}},
      {"OnInit_QuorinSuccess", {reward}},
      {"OnQuorinSomethingElse", {reward}},
  };
  for (const auto& [method, args] : malformed) {
    proxy.Invoke(method, args);
  }
  // The count is still 6 from the well-formed calls above.
  EXPECT_EQ(seen.size(), 6u) << "nothing malformed was forwarded";
  EXPECT_EQ(log.ErrorCount(), static_cast<int>(malformed.size()));
}

TEST(PhoneAnalyticsBridge, OneCallWithKeysAndValuesIndexForIndex) {
  RecordingRuntime runtime;
  AnalyticsSink sink;
  sink.Init(std::make_unique<DebugLogAnalyticsDestination>());
  sink.SetBridge(std::make_unique<PhoneAnalyticsBridge>(runtime));
  AnalyticsEvent empty{"banner_display", {}};
  AnalyticsEvent full{"end_battle", {}};
  full.Add("level", "4");
  full.Add("win", "true");
  full.Add("coins", "120");
  // An event without parameters is still sent, with two empty lists.
  sink.LogEvent(empty);
  sink.LogEvent(full);
  const std::string logEvent = Names().MainClass + "." + Names().LogEventMethod;
  // Position ties a key to its value: level goes with 4, win with true, coins with 120. Adding in
  // another order would change both lists together.
  EXPECT_EQ(runtime.calls, (std::vector<std::string>{logEvent + "(banner_display, [], [])",
                                                     logEvent + "(end_battle, [level win coins], [4 true 120])"}));
  EXPECT_EQ(sink.GetSentCount(), 2);
}

TEST(PhoneVibrator, PulsesAreEffectsFromLevel26AndPlainCallsBelow) {
  struct Case {
    const char* os;
    HapticPreset preset;
    std::vector<std::string> calls;
  };
  const std::string effect = "device.VibrationEffect.";
  const std::string vibrator = "device.Vibrator.";
  // The first two rows sit on either side of the limit: 25 vibrates directly with 40, while 26
  // first creates an effect and then plays the handle it got back. The pattern and waveform
  // presets split in the same way, and a waveform carries a second list as long as its first. None
  // and the value 9 make no call at all.
  const Case cases[] = {
      {"Phone OS 7 / API-25 ", HapticPreset::Medium, {vibrator + "Vibrate(40)"}},
      {"Phone OS 8 / API-26 ", HapticPreset::Medium,
       {effect + "CreateOneShot(40, 255)", vibrator + "VibrateEffect(5)"}},
      {"Phone OS 11 / API-30 ", HapticPreset::Select,
       {effect + "CreateOneShot(18, 255)", vibrator + "VibrateEffect(5)"}},
      {"Phone OS 11 / API-30 ", HapticPreset::Heavy,
       {effect + "CreateOneShot(300, 255)", vibrator + "VibrateEffect(5)"}},
      {"Phone OS 7 / API-24 ", HapticPreset::Fail, {vibrator + "VibratePattern([0 40 18 40 18 300 18 18], -1)"}},
      {"Phone OS 11 / API-30 ", HapticPreset::Succ,
       {effect + "CreateWaveform([0 18 18 300], [0 255 0 255], -1)", vibrator + "VibrateEffect(5)"}},
      {"Phone OS 11 / API-30 ", HapticPreset::Warn,
       {effect + "CreateWaveform([0 300 18 40], [0 255 0 255], -1)", vibrator + "VibrateEffect(5)"}},
      {"Phone OS 11 / API-30 ", HapticPreset::None, {}},
      {"Phone OS 11 / API-30 ", static_cast<HapticPreset>(9), {}},
  };
  for (const Case& c : cases) {
    // A new runtime and vibrator for each row, since a vibrator would carry the level it read into
    // the next one.
    RecordingRuntime runtime;
    runtime.operatingSystem = c.os;
    // The recorder has to return a handle here; the 5 reappears in VibrateEffect(5), which proves
    // that the created effect is the one played.
    runtime.answers["device.VibrationEffect.CreateOneShot"] = std::int64_t{5};
    runtime.answers["device.VibrationEffect.CreateWaveform"] = std::int64_t{5};
    PhoneVibrator vibrator(runtime);
    vibrator.PlayPreset(c.preset);
    EXPECT_EQ(runtime.calls, c.calls) << c.os << " " << ToString(c.preset);
  }
}

TEST(PhoneVibrator, TheApiLevelIsReadOnceFromTheSystemDescription) {
  // The number is the run of digits straight after "API-", be it one, two or three long, and text
  // behind it is ignored. Without the marker, or with a letter right after it, there is no level.
  EXPECT_EQ(PhoneVibrator::ParseApiLevel("Phone OS 8.0.0 / API-26 (OPR6)"), 26);
  EXPECT_EQ(PhoneVibrator::ParseApiLevel("API-9"), 9);
  EXPECT_EQ(PhoneVibrator::ParseApiLevel("API-100 x"), 100);
  EXPECT_EQ(PhoneVibrator::ParseApiLevel("Linux 6.1"), std::nullopt);
  EXPECT_EQ(PhoneVibrator::ParseApiLevel("API-x1"), std::nullopt);

  sniper::test::LogCapture log;
  RecordingRuntime runtime;
  runtime.operatingSystem = "desktop";
  PhoneVibrator vibrator(runtime);
  vibrator.PlayPreset(HapticPreset::Medium);
  // The failed read is remembered too: this description would allow effects, yet the second pulse
  // is the plain call and the error count stays at 1.
  runtime.operatingSystem = "API-30 ";
  vibrator.PlayPreset(HapticPreset::Medium);
  EXPECT_EQ(runtime.calls, (std::vector<std::string>{"device.Vibrator.Vibrate(40)", "device.Vibrator.Vibrate(40)"}))
      << "no readable level: the plain call every level has, and the level is not read again";
  EXPECT_EQ(log.ErrorCount(), 1);
}

TEST(NativeAppServices, ReviewSettingsAndTheChannelAreCallsOnThePhoneSide) {
  RecordingRuntime runtime;
  // The key is class and method without brackets, the form in which the recorder looks up answers.
  runtime.answers[Names().MainClass + "." + Names().QueryTextMethod] = std::string("store_a");
  NativeAppServices services(runtime, [] { return NativeAdSettings{0.25f, 3.0f, true, false}; });
  services.Review();
  services.PushAdSettings();
  EXPECT_EQ(services.QueryChannel(), "store_a");
  EXPECT_EQ(services.QueryChannel(), "store_a");
  EXPECT_EQ(runtime.calls, (std::vector<std::string>{
                               "com.vexal.google.InAppReview.Review()",
                               Names().MainClass + "." + Names().PushSettingsMethod + "(0.25, 3, true, false)",
                               Names().MainClass + "." + Names().QueryTextMethod + "()",
                           }))
      << "the channel is asked once";
  // The recorded text prints 3.0f as "3", just like an integer, so the argument types are checked
  // on the kept values.
  const NativeArgs& pushed = runtime.lastArgs.at(Names().MainClass + "." + Names().PushSettingsMethod);
  ASSERT_EQ(pushed.size(), 4u);
  EXPECT_TRUE(std::holds_alternative<float>(pushed[0]));
  EXPECT_TRUE(std::holds_alternative<float>(pushed[1]));
  EXPECT_TRUE(std::holds_alternative<bool>(pushed[2]));
  EXPECT_TRUE(std::holds_alternative<bool>(pushed[3]));
}

}  // namespace
}  // namespace sniper::ads::test
