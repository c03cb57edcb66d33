/*
 * Drives the ads service through AdsTestRig by playing both sides: a test asks the service for
 * something, invokes a callback stored in the bridge's config as the platform would, then steps
 * the game with Frame. Answers to a waiting show arrive during Frame and not inside the report, so
 * a frame has to run before they are checked. With ads switched off the answer comes inside the
 * call instead. CountCalls takes a call name alone or with its placement.
 */
#include <gtest/gtest.h>

#include "ads/DesktopNativeBridge.h"
#include "tests/ads/AdsTestRig.h"
#include "tests/support/LogCapture.h"

namespace sniper::ads::test {
namespace {

TEST(NativeAdsService, RewardedCloseReachesTheCallbackOnceOnTheNextDrainAndReloads) {
  for (const bool rewarded : {true, false}) {
    AdsTestRig rig;
    rig.SetUp();
    int calls = 0;
    // Starts as the opposite of the expected value, so the last check can pass only if the
    // callback wrote the reported one.
    bool result = !rewarded;
    ASSERT_TRUE(rig.service->IsRewardedVideoReady("video", "revive"));
    rig.service->ShowRewardedVideo("video", "revive", [&](bool watched) {
      ++calls;
      result = watched;
    });
    EXPECT_EQ(rig.bridge->CountCalls("ShowRewardedVideo video"), 1);

    rig.bridge->Config().RewardedCallbacks.OnRewardClosed("video", rewarded);
    EXPECT_EQ(calls, 0) << "never on the report thread";
    EXPECT_EQ(rig.bridge->CountCalls("LoadRewardedVideo video"), 1) << "reload at once";
    rig.Frame();
    // This second frame would raise the count to 2 if the callback stayed registered after its
    // first delivery.
    rig.Frame();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(result, rewarded);
  }
}

TEST(NativeAdsService, AnInterstitialCloseAlwaysCountsAsShown) {
  AdsTestRig rig;
  rig.SetUp();
  std::vector<bool> results;
  rig.service->PresentInterstitial("inter", "int", [&](bool shown) { results.push_back(shown); });
  // The close report of an interstitial carries a placement and no flag, so the true that arrives
  // is supplied by the service.
  rig.bridge->Config().InterstitialCallbacks.OnClosed("inter");
  rig.Frame();
  EXPECT_EQ(results, std::vector<bool>{true});
  EXPECT_EQ(rig.bridge->CountCalls("LoadInterstitial inter"), 1);
  EXPECT_FALSE(rig.bridge->Config().InterstitialCallbacks.OnRewardClosed) << "not bound for interstitials";
}

TEST(NativeAdsService, ALaterShowReplacesTheWaitingCallback) {
  AdsTestRig rig;
  rig.SetUp();
  int first = 0;
  int second = 0;
  rig.service->ShowRewardedVideo("video", "a", [&](bool) { ++first; });
  rig.service->ShowRewardedVideo("video", "b", [&](bool) { ++second; });
  // Both shows used "video" and differ only in the scene tag, so one report answers for both and
  // finds just the second callback.
  rig.bridge->Config().RewardedCallbacks.OnRewardClosed("video", true);
  rig.Frame();
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
}

TEST(NativeAdsService, FailuresRetryOnceTenGameSecondsAfterTheLatest) {
  AdsTestRig rig;
  rig.SetUp();
  auto& callbacks = rig.bridge->Config().BannerCallbacks;
  callbacks.OnFailed("banner", "no fill");
  rig.Frame();
  for (int i = 0; i < 4; ++i) {
    rig.Frame(1.0);
  }
  callbacks.OnFailed("banner", "no fill");
  rig.Frame();
  // After this loop 4 + 9 = 13 seconds have passed since the first failure but only 9 since the
  // second, so a timer kept from the first would already have loaded.
  for (int i = 0; i < 9; ++i) {
    rig.Frame(1.0);
  }
  EXPECT_EQ(rig.bridge->CountCalls("LoadBanner"), 0) << "the first retry was restarted";
  rig.Frame(1.0);
  rig.Frame(0.1);
  EXPECT_EQ(rig.bridge->CountCalls("LoadBanner banner"), 1);
  // Another 20 seconds, twice the delay, show that a retry does not arm itself again.
  for (int i = 0; i < 20; ++i) {
    rig.Frame(1.0);
  }
  EXPECT_EQ(rig.bridge->CountCalls("LoadBanner"), 1);
}

TEST(NativeAdsService, TheRetryDelayRunsInGameTime) {
  AdsTestRig rig;
  rig.SetUp();
  rig.time.SetTimeScale(0.5f);
  rig.bridge->Config().RewardedCallbacks.OnFailed("video", "no fill");
  // At half speed 15 frames of one second make 7.5 game seconds, short of ten although real time
  // is past it. The 7 frames further down bring the total to 11 game seconds, and the load goes
  // out.
  for (int i = 0; i < 15; ++i) {
    rig.Frame(1.0);
  }
  EXPECT_EQ(rig.bridge->CountCalls("LoadRewardedVideo"), 0);
  for (int i = 0; i < 7; ++i) {
    rig.Frame(1.0);
  }
  EXPECT_EQ(rig.bridge->CountCalls("LoadRewardedVideo video"), 1);
}

TEST(NativeAdsService, SwitchedOffEveryShowSucceedsAtOnceAndNothingReachesThePlatform) {
  AdsTestRig rig;
  // SetUp is left out, so there is no bridge to fall back on and the calls below must finish
  // inside the service.
  rig.service->SetAdsDisabled(true);
  std::vector<bool> results;
  EXPECT_TRUE(rig.service->IsRewardedVideoReady("video", "x"));
  rig.service->ShowRewardedVideo("video", "x", [&](bool w) { results.push_back(w); });
  rig.service->PresentInterstitial("inter", "x", [&](bool w) { results.push_back(w); });
  // A null callback is accepted and adds nothing to results, which ends with two entries.
  rig.service->ShowRewardedVideo("video", "x", nullptr);
  rig.service->ShowBanner("banner", "x");
  rig.service->Load(AdKind::Rewarded, "video");
  EXPECT_EQ(results, (std::vector<bool>{true, true}));
  EXPECT_TRUE(rig.events.empty()) << "no click is reported";
  EXPECT_EQ(rig.bridge, nullptr);
  EXPECT_FALSE(rig.service->IsBannerShown());
}

TEST(NativeAdsService, ReadinessBeforeSetUpAndForUnknownPlacements) {
  sniper::test::LogCapture log;
  AdsTestRig rig;
  EXPECT_FALSE(rig.service->IsRewardedVideoReady("video", "x")) << "before set-up";
  rig.SetUp();
  rig.initialised = false;
  EXPECT_FALSE(rig.service->IsRewardedVideoReady("video", "x")) << "bridge not initialised";
  EXPECT_EQ(log.ErrorCount(), 0);
  rig.initialised = true;
  EXPECT_FALSE(rig.service->IsRewardedVideoReady("elsewhere", "shop"));
  EXPECT_EQ(log.ErrorCount(), 1);
  EXPECT_TRUE(log.Contains("elsewhere | shop"));
  EXPECT_EQ(rig.bridge->calls.size(), 0u) << "no load requested";
}

TEST(NativeAdsService, RegistrationErrors) {
  sniper::test::LogCapture log;
  AdsTestRig rig;
  rig.service->RegisterPlacements(AdKind::Banner, {"banner"});
  EXPECT_EQ(log.ErrorCount(), 1) << "before the config exists";
  EXPECT_EQ(rig.service->FindListener("banner"), nullptr);

  rig.service->EnsureAdConfig();
  rig.service->RegisterPlacements(AdKind::Rewarded, {"shared"});
  // This second registration is logged and the listener keeps its first kind, yet the name still
  // enters the config's interstitial list. The error count adds up over the test: 1 from before
  // plus 1 here.
  rig.service->RegisterPlacements(AdKind::Interstitial, {"shared"});
  EXPECT_EQ(log.ErrorCount(), 2);
  ASSERT_NE(rig.service->FindListener("shared"), nullptr);
  EXPECT_EQ(rig.service->FindListener("shared")->GetKind(), AdKind::Rewarded);
  EXPECT_EQ(rig.service->GetConfig()->InterstitialPlacements, std::vector<std::string>{"shared"});

  rig.service->InitPlatform(2, nullptr);
  EXPECT_EQ(rig.service->GetBridge(), nullptr) << "only the phone platform kind gets a bridge";
}

TEST(NativeAdsService, BannerStateAndResumeAd) {
  AdsTestRig rig;
  rig.SetUp();
  rig.service->ShowBanner("banner", "menu");
  EXPECT_TRUE(rig.service->IsBannerShown());
  EXPECT_EQ(rig.service->GetBannerPlacement(), "banner");
  ASSERT_EQ(rig.events.size(), 1u);
  EXPECT_EQ(rig.events[0].Name, "banner_display");
  rig.service->HideBanner();
  EXPECT_FALSE(rig.service->IsBannerShown());
  rig.bridge->SetDebug(true);
  // Capturing starts only now, so the zero lines below speak for ShowResumeAd alone.
  sniper::test::LogCapture log;
  rig.service->ShowResumeAd("", "");
  EXPECT_EQ(log.Lines().size(), 0u) << "an empty placement requests nothing";
}

TEST(NativeAdsService, TheDesktopBridgeAnswersNotAvailableThroughTheListener) {
  AdsTestRig rig(true);
  rig.SetUp();
  EXPECT_TRUE(rig.initialised) << "initialisation succeeds at once";
  EXPECT_FALSE(rig.service->IsRewardedVideoReady("video", "revive"));
  std::vector<bool> results;
  rig.service->ShowRewardedVideo("video", "revive", [&](bool w) { results.push_back(w); });
  rig.service->PresentInterstitial("inter", "int", [&](bool w) { results.push_back(w); });
  EXPECT_TRUE(results.empty());
  rig.Frame();
  EXPECT_EQ(results, (std::vector<bool>{false, false})) << "a failed show answers instead of hanging";
  EXPECT_TRUE(rig.service->FindListener("video")->HasPendingRetry());
  const auto* desktop = dynamic_cast<const DesktopNativeBridge*>(rig.service->GetBridge());
  ASSERT_NE(desktop, nullptr);
  // One failure for each of the two shows; the readiness question adds none.
  EXPECT_EQ(desktop->GetFailureCount(), 2);
}

TEST(NativeAdsService, CooldownStampsOnFirstUse) {
  AdsTestRig rig;
  // The first question answers false and also leaves a time in LastAdTime, which starts the
  // cooldown. It still holds at exactly 30 seconds and is over at 31.
  EXPECT_FALSE(rig.service->IsWithinAdCooldown());
  EXPECT_GT(rig.stats.LastAdTime, 0.0);
  rig.clock.AdvanceMs(30'000);
  EXPECT_TRUE(rig.service->IsWithinAdCooldown());
  rig.clock.AdvanceMs(1'000);
  EXPECT_FALSE(rig.service->IsWithinAdCooldown());
}

}  // namespace
}  // namespace sniper::ads::test
