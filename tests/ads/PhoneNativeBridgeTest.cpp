/*
 * Runs the phone bridge without a phone: RecordingRuntime keeps each call as text, the links
 * answer from plain fields of BridgeRig, and reports enter through the callback proxy as the SDK
 * would send them. Work that opens screens or reads game data waits on the dispatcher, so it shows
 * only after a Drain, while reward and interstitial results reach the config's callbacks directly.
 * The bridge's placement lists fill when the SDK reports ready, which is why tests that depend on
 * them call SdkReady after Init. The static SkipNextResumeAd flag outlives a bridge, so the rig
 * resets it at both ends.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "ads/NativeBridgeConfig.h"
#include "ads/NativeCallNames.h"
#include "ads/PhoneNativeBridge.h"
#include "engine/time/WallClock.h"
#include "framework/dispatcher/MainThreadDispatcher.h"
#include "tests/ads/RecordingRuntime.h"
#include "tests/support/LogCapture.h"

namespace sniper::ads::test {
namespace {

const NativeCallNames& Names() { return NativeCallNames::Instance(); }

// Has to give the same text as RecordingRuntime::CallStatic, for example "A.Load(video)". The
// closing bracket matters with Count, which compares prefixes: it keeps "video" from also counting
// a call for "video_b".
std::string CallOf(const std::string& className, const std::string& method, const std::string& args = "") {
  return className + "." + method + "(" + args + ")";
}

// 2026-01-02 10:00 UTC, with local time at UTC.
constexpr std::int64_t kNowMs = 1'767'348'000'000;
// The clock works in milliseconds and the stored stamp in seconds, so the stamps in the tests are
// built from this value.
constexpr double kNowSeconds = kNowMs / 1000.0;
constexpr double kDaySeconds = 86400.0;

// The bridge over a recording phone side, with every link it reads filled by a switch here.
struct BridgeRig {
  BridgeRig() {
    // The flag is static, so a value left by an earlier test would swallow the first resume ad of
    // this one.
    NativeCallNames::SkipNextResumeAd = false;
    config.RewardedPlacements = {"video", "video_b"};
    config.InterstitialPlacements = {"inter", "inter_b"};
    config.BannerPlacements = {"banner"};
    // These lambdas hold the rig's address. That stays valid because the unique_ptr member and the
    // declared destructor leave the rig with neither a copy nor a move.
    config.RewardedCallbacks.OnRewardClosed = [this](std::string_view p, bool r) {
      results.push_back("reward closed " + std::string(p) + (r ? " true" : " false"));
    };
    config.RewardedCallbacks.OnFailed = [this](std::string_view p, std::string_view e) {
      results.push_back("reward failed " + std::string(p) + " " + std::string(e));
    };
    config.InterstitialCallbacks.OnClosed = [this](std::string_view p) { results.push_back("inter closed " + std::string(p)); };
    config.InterstitialCallbacks.OnFailed = [this](std::string_view p, std::string_view e) {
      results.push_back("inter failed " + std::string(p) + " " + std::string(e));
    };
    config.BannerCallbacks.OnClosed = [this](std::string_view p) { results.push_back("banner closed " + std::string(p)); };
    config.BannerCallbacks.OnFailed = [this](std::string_view p, std::string_view e) {
      results.push_back("banner failed " + std::string(p) + " " + std::string(e));
    };

    PhoneNativeBridge::Links links;
    links.runtime = &runtime;
    links.dispatcher = &dispatcher;
    links.clock = &clock;
    links.bridgeTime = [this] { return stamp; };
    // Writes are counted as well as stored, since the value alone cannot tell a rewrite of the
    // same stamp from no write.
    links.setBridgeTime = [this](double s) {
      stamp = s;
      ++stampWrites;
    };
    links.resumeAdOnA = [this] { return resumeA; };
    links.resumeAdOnB = [this] { return resumeB; };
    links.reachedBannerLevel = [this] { return reachedBannerLevel; };
    links.bannerPlacement = [] { return std::string("banner"); };
    links.showBanner = [this](std::string_view p, std::string_view tag) {
      bannerShows.push_back(std::string(p) + " " + std::string(tag));
    };
    // Hands out 7, then 8 and so on, and marks the screen open before the bridge learns its id.
    links.openBackdrop = [this]() -> std::optional<int> {
      openScreens.insert(nextSerial);
      return nextSerial++;
    };
    links.isScreenOpen = [this](int id) { return openScreens.contains(id); };
    links.closeScreen = [this](int id) {
      openScreens.erase(id);
      closedScreens.push_back(id);
    };
    bridge = std::make_unique<PhoneNativeBridge>(std::move(links));
  }
  ~BridgeRig() { NativeCallNames::SkipNextResumeAd = false; }

  void Init() {
    bridge->Init(config, [this](bool ok, std::string_view) { initialised = ok; });
  }
  // The SDK reports ready, and the main thread takes what the report left for it.
  void SdkReady() {
    bridge->CallbackProxy()->OnInit_QuorinSuccess();
    dispatcher.Drain();
  }
  PhoneAdsProxy& Proxy() { return *bridge->CallbackProxy(); }
  // Stops before the bracket, so daily and resume shows both count, whatever their arguments.
  int AppOpenShows() const { return runtime.Count(Names().AppOpenClass + "." + Names().ShowMethod); }
  void Resume() { bridge->ShowResumeAd("app_resume", ""); }

  RecordingRuntime runtime;
  framework::MainThreadDispatcher dispatcher;
  engine::FixedWallClock clock{kNowMs};
  NativeBridgeConfig config;
  // With this default the bridge sees a first start, so a test that wants no stamp written sets
  // kNowSeconds before SdkReady.
  double stamp = 1.0;
  int stampWrites = 0;
  bool resumeA = true;
  bool resumeB = false;
  bool reachedBannerLevel = true;
  bool initialised = false;
  std::vector<std::string> bannerShows;
  int nextSerial = 7;
  // Kept apart from closedScreens so that a test can empty it and imitate a screen closed by
  // someone other than the bridge.
  std::set<int> openScreens;
  std::vector<int> closedScreens;
  std::vector<std::string> results;
  // Declared last and therefore destroyed first, while the runtime, dispatcher, clock and fields
  // its links point to still exist.
  std::unique_ptr<PhoneNativeBridge> bridge;
};

TEST(PhoneNativeBridge, InitRegistersTheProxyAndSucceedsBeforeTheSdkIsReady) {
  BridgeRig rig;
  rig.Init();
  EXPECT_TRUE(rig.initialised);
  // Comparing the whole list shows that Init makes this single call and loads nothing yet.
  EXPECT_EQ(rig.runtime.calls,
            std::vector<std::string>{CallOf(Names().MainClass, Names().RegisterCallbackMethod,
                                            "proxy com.vexal.adsQuorin.AndProxy_QuorinCb")});
}

TEST(PhoneNativeBridge, SdkReadyPreloadsEveryPlacementAndAgainOnASecondReport) {
  BridgeRig rig;
  rig.Init();
  rig.stamp = kNowSeconds;  // not the first start, same day: no app-open
  rig.SdkReady();
  const std::vector<std::string> firstLoads = {
      CallOf(Names().RewardedClass, Names().LoadMethod, "video"),
      CallOf(Names().RewardedClass, Names().LoadMethod, "video_b"),
      CallOf(Names().InterstitialClass, Names().LoadMethod, "inter"),
      CallOf(Names().InterstitialClass, Names().LoadMethod, "inter_b"),
      CallOf(Names().BannerClass, Names().LoadMethod, "banner"),
  };
  // Skips the first recorded call, the proxy registration from Init. The rest is compared in
  // order: rewarded, interstitial, then banner.
  EXPECT_EQ(std::vector<std::string>(rig.runtime.calls.begin() + 1, rig.runtime.calls.end()), firstLoads);
  // The second report appends the config's placements again, giving video, video_b, video,
  // video_b. That loads "video" twice more, 1 + 2 = 3 in all.
  rig.SdkReady();
  EXPECT_EQ(rig.runtime.Count(CallOf(Names().RewardedClass, Names().LoadMethod, "video")), 3)
      << "the list holds the placements twice now, and every entry is loaded";
  EXPECT_EQ(rig.bridge->RewardedPlacements().size(), 4u);
}

TEST(PhoneNativeBridge, TheDailyAppOpenComesOnALaterCalendarDayOnly) {
  struct Case {
    const char* name;
    double storedStamp;  // 1: nothing stored
    int appOpenShows;
    int stampWrites;
  };
  // The clock stands at 10:00 on 2 January. One hour back is 09:00 the same day, so nothing shows;
  // 11 hours back is 23:00 on 1 January, so an ad shows although less than 24 hours have passed.
  // The calendar day decides, not the elapsed time.
  const Case cases[] = {
      {"first start ever", 1.0, 0, 1},
      {"again on the day of the first start", kNowSeconds - 3600.0, 0, 0},
      {"a later calendar day", kNowSeconds - kDaySeconds, 1, 0},
      {"the previous evening, ten hours ago", kNowSeconds - 11 * 3600.0, 1, 0},
  };
  for (const Case& c : cases) {
    BridgeRig rig;
    rig.stamp = c.storedStamp;
    rig.Init();
    rig.SdkReady();
    EXPECT_EQ(rig.AppOpenShows(), c.appOpenShows) << c.name;
    // Only the first start writes the stamp; the cases that show an ad leave it as it was.
    EXPECT_EQ(rig.stampWrites, c.stampWrites) << c.name;
    if (c.appOpenShows == 1) {
      EXPECT_EQ(rig.runtime.Count(CallOf(Names().AppOpenClass, Names().ShowMethod,
                                         std::string(PhoneNativeBridge::kDailyAppOpenText))),
                1)
          << c.name;
    }
  }
  // The first start's stamp keeps that day: the next start the same day shows nothing, one the
  // next day shows one.
  BridgeRig rig;
  rig.Init();
  rig.SdkReady();
  const double firstStamp = rig.stamp;
  EXPECT_DOUBLE_EQ(firstStamp, kNowSeconds);
  // A repeated ready report on the same bridge plays the part of another start.
  rig.SdkReady();
  EXPECT_EQ(rig.AppOpenShows(), 0);
  rig.clock.AdvanceMs(static_cast<std::int64_t>(kDaySeconds * 1000));
  rig.SdkReady();
  EXPECT_EQ(rig.AppOpenShows(), 1);
  EXPECT_DOUBLE_EQ(rig.stamp, firstStamp);
}

TEST(PhoneNativeBridge, ResumeAdvertisementsFollowTheSwitchesAndTheSkipFlag) {
  struct Case {
    const char* name;
    bool onA;
    bool onB;
    const char* report;  // what the phone reported before the app went to the background
    int firstResume;     // app-open shows on the resume that follows
    int secondResume;    // and on the next one
  };
  // Switch A decides whether a resume can show anything. A displayed video or interstitial, or a
  // clicked banner, sets the skip flag, which costs one resume: after a rewarded video the shows
  // go 0, then 1. Switch B lets the show through despite the flag, but cannot stand in for A.
  const Case cases[] = {
      {"nothing shown", true, false, "", 1, 1},
      {"after a rewarded video", true, false, "display reward", 0, 1},
      {"after an interstitial", true, false, "display inter", 0, 1},
      {"after a click on the banner", true, false, "click banner", 0, 1},
      {"after a banner display", true, false, "display banner", 1, 1},
      {"switch B ignores the skip", true, true, "display reward", 1, 1},
      {"switch A off", false, false, "", 0, 0},
      {"switch A off after a video", false, true, "display reward", 0, 0},
  };
  for (const Case& c : cases) {
    BridgeRig rig;
    rig.resumeA = c.onA;
    rig.resumeB = c.onB;
    rig.Init();
    // Copied into a std::string because == on two char pointers would compare addresses and not
    // text.
    const std::string report = c.report;
    if (report == "display reward") {
      rig.Proxy().On_QuorinDisplay(PhoneAdsProxy::KindReward);
    } else if (report == "display inter") {
      rig.Proxy().On_QuorinDisplay(PhoneAdsProxy::KindInterstitial);
    } else if (report == "click banner") {
      rig.Proxy().OnVedio_QuorinClick(PhoneAdsProxy::KindBanner);
    } else if (report == "display banner") {
      rig.Proxy().On_QuorinDisplay(PhoneAdsProxy::KindBanner);
    }
    rig.Resume();
    EXPECT_EQ(rig.AppOpenShows(), c.firstResume) << c.name;
    EXPECT_FALSE(NativeCallNames::SkipNextResumeAd) << c.name << ": every resume clears the flag";
    rig.Resume();
    // The recorder's count runs on, so the second check expects the sum of both resumes.
    EXPECT_EQ(rig.AppOpenShows(), c.firstResume + c.secondResume) << c.name;
    if (c.firstResume + c.secondResume > 0) {
      // Resume passes an empty scene tag, which leaves the text ending in the separator before the
      // bracket.
      EXPECT_EQ(rig.runtime.Count(CallOf(Names().AppOpenClass, Names().ShowMethod, "app_resume, ")),
                c.firstResume + c.secondResume)
          << c.name << ": the placement and the scene tag";
    }
  }
}

TEST(PhoneNativeBridge, ReadinessAsksThePhoneAndLoadsWhatIsNotReady) {
  BridgeRig rig;
  rig.config.InterstitialPlacements = {"inter", "video"};  // also rewarded: treated as rewarded
  rig.Init();
  rig.stamp = kNowSeconds;
  rig.SdkReady();
  // Drops the registration and the preloads, so that the exact comparisons below see only what
  // IsAdReady does.
  rig.runtime.calls.clear();
  // Without brackets, because this text is also the key into the answers table, which ignores
  // arguments.
  const std::string rewardedReady = Names().RewardedClass + "." + Names().IsReadyMethod;
  const std::string interReady = Names().InterstitialClass + "." + Names().IsReadyMethod;

  // No answer is set yet, so the recorder returns an empty value and the bridge takes it as not
  // ready. The question itself carries no placement; only the load names one.
  EXPECT_FALSE(rig.bridge->IsAdReady("video"));
  EXPECT_EQ(rig.runtime.calls, (std::vector<std::string>{rewardedReady + "()",
                                                          CallOf(Names().RewardedClass, Names().LoadMethod, "video")}))
      << "one readiness question, then exactly one load of that placement";

  rig.runtime.calls.clear();
  rig.runtime.answers[rewardedReady] = true;
  EXPECT_TRUE(rig.bridge->IsAdReady("video"));
  EXPECT_EQ(rig.runtime.calls, std::vector<std::string>{rewardedReady + "()"});

  rig.runtime.calls.clear();
  // The true answer set above belongs to the rewarded class, so the interstitial question still
  // comes back not ready.
  EXPECT_FALSE(rig.bridge->IsAdReady("inter"));
  EXPECT_EQ(rig.runtime.calls, (std::vector<std::string>{interReady + "()",
                                                          CallOf(Names().InterstitialClass, Names().LoadMethod, "inter")}));

  rig.runtime.calls.clear();
  EXPECT_TRUE(rig.bridge->IsAdReady("banner")) << "a listed banner counts as ready";
  EXPECT_FALSE(rig.bridge->IsAdReady("native"));
  EXPECT_FALSE(rig.bridge->IsAdReady("never_registered"));
  EXPECT_TRUE(rig.runtime.calls.empty()) << "no phone call for banners or unknown placements";
}

TEST(PhoneNativeBridge, ReportsReachTheCallbackSetOfTheirKind) {
  sniper::test::LogCapture log;
  BridgeRig rig;
  rig.Init();
  rig.stamp = kNowSeconds;
  rig.SdkReady();
  // The second placement of the list goes first, which shows that a close uses the reported name
  // and not the head of the list.
  rig.Proxy().OnVedio_QuorinClose(PhoneAdsProxy::KindReward, "video_b", false);
  rig.Proxy().OnVedio_QuorinClose(PhoneAdsProxy::KindReward, "video", true);
  // The flag is dropped for an interstitial, as its close callback takes only the placement.
  rig.Proxy().OnVedio_QuorinClose(PhoneAdsProxy::KindInterstitial, "inter_b", false);
  // The error report names no placement: it goes against the first one of the kind.
  rig.Proxy().On_QuorinException(PhoneAdsProxy::KindInterstitial, "timeout");
  rig.Proxy().On_QuorinException(PhoneAdsProxy::KindReward, "no fill");
  rig.Proxy().On_QuorinException(PhoneAdsProxy::KindBanner, "no fill");
  rig.Proxy().On_QuorinException("Ads_QuorinNative", "ignored");
  rig.Proxy().OnVedio_QuorinClose("ads_quorinreward", "video", true);  // case matters
  EXPECT_EQ(rig.results, (std::vector<std::string>{
                             "reward closed video_b false",
                             "reward closed video true",
                             "inter closed inter_b",
                             "inter failed inter timeout",
                             "reward failed video no fill",
                             "banner failed banner no fill",
                         }));
  EXPECT_EQ(log.ErrorCount(), 0);
}

TEST(PhoneNativeBridge, AFailureOfAKindWithoutPlacementsIsLoggedAndDropped) {
  sniper::test::LogCapture log;
  BridgeRig rig;
  rig.Init();
  // Init alone leaves the bridge's interstitial list empty although the config names two, so there
  // is no first placement to report against.
  rig.Proxy().On_QuorinException(PhoneAdsProxy::KindInterstitial, "before the SDK was ready");
  EXPECT_TRUE(rig.results.empty());
  EXPECT_EQ(log.Count(engine::log::Level::Warn), 1);
}

TEST(PhoneNativeBridge, TheBannerShowsWhenTheLevelAllowsAndItsBackdropFollowsIt) {
  BridgeRig rig;
  rig.Init();
  rig.reachedBannerLevel = false;
  rig.Proxy().OnLoad_QuorinFinish(PhoneAdsProxy::KindBanner, "banner");
  rig.dispatcher.Drain();
  EXPECT_TRUE(rig.bannerShows.empty()) << "below the server's banner level";
  rig.reachedBannerLevel = true;
  // The banner load refused above is not remembered: the gate is open now, yet this drain still
  // shows nothing.
  rig.Proxy().OnLoad_QuorinFinish(PhoneAdsProxy::KindReward, "video");
  rig.dispatcher.Drain();
  EXPECT_TRUE(rig.bannerShows.empty()) << "only a banner load shows the banner";
  rig.Proxy().OnLoad_QuorinFinish(PhoneAdsProxy::KindBanner, "banner");
  EXPECT_TRUE(rig.bannerShows.empty()) << "the gate reads the game's data on the main thread";
  rig.dispatcher.Drain();
  // The link only records the request and does not call back into the bridge, so no show has
  // reached the phone side at this point.
  EXPECT_EQ(rig.bannerShows, std::vector<std::string>{"banner " + std::string(PhoneNativeBridge::kBannerSceneTag)});

  // Until a banner has been displayed, a banner show opens no backdrop.
  rig.bridge->ShowBanner("banner", "x");
  EXPECT_TRUE(rig.openScreens.empty());
  rig.Proxy().On_QuorinDisplay(PhoneAdsProxy::KindBanner);
  EXPECT_TRUE(rig.openScreens.empty()) << "screens open on the main thread";
  rig.dispatcher.Drain();
  EXPECT_TRUE(rig.bridge->IsBannerShown());
  EXPECT_EQ(rig.bridge->GetBannerBackdropSerialId(), 7);

  // A close report shuts the open backdrop and clears its id, again only once the dispatcher
  // drains.
  rig.Proxy().OnVedio_QuorinClose(PhoneAdsProxy::KindBanner, "banner", false);
  rig.dispatcher.Drain();
  EXPECT_EQ(rig.closedScreens, std::vector<int>{7});
  EXPECT_FALSE(rig.bridge->GetBannerBackdropSerialId().has_value());
  EXPECT_EQ(rig.results, std::vector<std::string>{"banner closed banner"});

  // A backdrop closed from elsewhere keeps its id; the next show replaces it.
  rig.bridge->ShowBanner("banner", "x");
  EXPECT_EQ(rig.bridge->GetBannerBackdropSerialId(), 8);
  // Empties the set without going through closeScreen, so the bridge is not told. HideBanner then
  // finds screen 8 no longer open and leaves the id in place.
  rig.openScreens.clear();
  rig.bridge->HideBanner();
  EXPECT_EQ(rig.bridge->GetBannerBackdropSerialId(), 8);
  EXPECT_EQ(rig.runtime.Count(CallOf(Names().BannerClass, Names().HideMethod)), 1);
  EXPECT_EQ(rig.runtime.Count(CallOf(Names().BannerClass, Names().ShowMethod, "banner")), 2);
}

TEST(PhoneNativeBridge, ShowsPassThePlacementOnlyAndQueuedWorkDiesWithTheBridge) {
  BridgeRig rig;
  rig.Init();
  // The scene tags given here must not appear in the recorded calls, whose brackets close right
  // after the placement.
  rig.bridge->ShowRewardedVideo("video", "Relive");
  rig.bridge->DisplayInterstitial("inter", "level_end");
  EXPECT_EQ(rig.runtime.Count(CallOf(Names().RewardedClass, Names().ShowMethod, "video")), 1);
  EXPECT_EQ(rig.runtime.Count(CallOf(Names().InterstitialClass, Names().ShowMethod, "inter")), 1);

  rig.Proxy().On_QuorinDisplay(PhoneAdsProxy::KindBanner);
  // The display report has already queued its work. Drain still counts that one entry after the
  // bridge is gone, but it opens no screen.
  rig.bridge.reset();
  EXPECT_EQ(rig.dispatcher.Drain(), 1);
  EXPECT_TRUE(rig.openScreens.empty()) << "the queued backdrop open found the bridge gone";
}

}  // namespace
}  // namespace sniper::ads::test
