/*
 * Runs the app's advertisement, analytics, vibration, review and server-settings services by hand,
 * once without a phone and once with a simulated one. A ServiceWorld owns the clocks, random
 * source, timers, data nodes and temporary folder, and the services get only pointers to them.
 * Both tests wire the services into a PreloadPhase, then call its steps themselves in a fixed
 * order: analytics, ads-removed flag, configuration, placements and last the platform. Results are
 * read back from the analytics file, the completion callbacks and the calls the simulated phone
 * has counted.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "ads/NativeCallNames.h"
#include "ads/PhoneNativeBridge.h"
#include "app/AdServices.h"
#include "app/SimulatedPhone.h"
#include "core/timer/GameTimerComponent.h"
#include "data/server/ServerDataModule.h"
#include "engine/random/Random.h"
#include "engine/time/Time.h"
#include "engine/time/WallClock.h"
#include "framework/datanode/DataNodeManager.h"
#include "framework/dispatcher/MainThreadDispatcher.h"
#include "procedures/PreloadPhase.h"
#include "tests/support/Assets.h"

namespace sniper::app {
namespace {

// What the services link to, as the host gives it.
struct ServiceWorld {
  // The links hold raw pointers to this object's members, so a world must be declared before the
  // services built from it and outlive them. A null phone, the default, selects the desktop
  // services.
  AdServices::Links Links(engine::native::INativeRuntime* phone = nullptr) {
    AdServices::Links links;
    links.time = &time;
    links.random = &random;
    links.clock = &clock;
    links.dispatcher = &dispatcher;
    links.timers = &timers;
    links.dataNodes = &nodes;
    links.dataDir = dir.Path();
    links.phone = phone;
    return links;
  }

  test::TempDir dir;
  engine::Time time;
  engine::Random random;
  engine::FixedWallClock clock;
  framework::MainThreadDispatcher dispatcher;
  // Built from time, so it must stay declared below it: members are initialised in declaration
  // order.
  core::GameTimerComponent timers{time};
  framework::DataNodeManager nodes;
};

// The preload's advertisement steps, run by hand against the desktop services.
TEST(AdServices, PreloadSetsUpTheDesktopServicesAndEventsReachTheDataFolder) {
  ServiceWorld world;
  test::TempDir& dir = world.dir;
  framework::DataNodeManager& nodes = world.nodes;
  AdServices services(world.Links());

  procedures::PreloadPhase preload;
  services.WirePreload(preload);
  const auto& steps = preload.GetServices();
  steps.initAnalytics();
  steps.setAdsRemoved(false);
  steps.ensureAdConfig();
  steps.setPlacements(procedures::AdPlacementKind::Rewarded, {"video"});
  steps.setPlacements(procedures::AdPlacementKind::Interstitial, {"inter"});
  bool initialised = false;
  // Only the steps run here, not the phase, so the callback sets the initialised node by hand. The
  // check right after the call also requires the answer to arrive before initAdPlatform returns.
  steps.initAdPlatform(procedures::PreloadPhase::kPhonePlatform, [&](bool ok) {
    initialised = ok;
    nodes.SetBool(procedures::PreloadPhase::kAdsInitialisedNode, ok);
  });
  EXPECT_TRUE(initialised);
  EXPECT_FALSE(services.Ads().IsRewardedVideoReady("video", "revive")) << "no video on the desktop";

  // The completion must run exactly once before TryShowAfterLevel returns: 0 would leave the
  // level's end waiting, 2 would continue it twice.
  int done = 0;
  services.Interstitials().TryShowAfterLevel([&] { ++done; });
  EXPECT_EQ(done, 1);

  services.Analytics().DisplayRV("revive", false);
  // The file is read while the services are still alive, so the event must already be written out
  // when DisplayRV returns. Only the first line is read, so nothing may be recorded before this
  // event.
  std::ifstream in(dir.Path() / AdServices::kAnalyticsFileName);
  std::string line;
  ASSERT_TRUE(std::getline(in, line));
  EXPECT_NE(line.find("\"rv_request\""), std::string::npos);
}

// With a phone side, advertisements, analytics, vibrations, the store review, the server's
// settings and the channel name all go through it.
TEST(AdServices, WithAPhoneEveryServiceGoesThroughIt) {
  ServiceWorld world;
  const test::TempDir& dir = world.dir;
  framework::DataNodeManager& nodes = world.nodes;
  SimulatedPhone phone;
  {
    // The inner block ends the services' life before the last check, while the world and the
    // phone, declared outside it, outlive the pointers the services hold.
    AdServices services(world.Links(&phone));
    procedures::PreloadPhase preload;
    services.WirePreload(preload);
    const auto& steps = preload.GetServices();
    steps.initAnalytics();
    steps.setAdsRemoved(false);
    steps.ensureAdConfig();
    steps.setPlacements(procedures::AdPlacementKind::Rewarded, {"video"});
    steps.initAdPlatform(procedures::PreloadPhase::kPhonePlatform, [&](bool ok) {
      nodes.SetBool(procedures::PreloadPhase::kAdsInitialisedNode, ok);
    });
    // The cast tells which bridge was chosen: any type other than the phone's gives null.
    EXPECT_NE(dynamic_cast<ads::PhoneNativeBridge*>(services.Ads().GetBridge()), nullptr);
    const ads::NativeCallNames& names = ads::NativeCallNames::Instance();
    EXPECT_EQ(phone.CountCalls(names.MainClass, names.RegisterCallbackMethod), 1);

    services.Analytics().DisplayRV("revive", false);
    EXPECT_EQ(phone.GetLoggedEventCount(), 1);
    EXPECT_EQ(phone.GetLastEventName(), "rv_request");
    EXPECT_TRUE(std::filesystem::exists(dir.Path() / AdServices::kAnalyticsFileName)) << "and the data folder's record";

    world.time.Advance(0.1);
    services.Haptics().PlayMedium();
    ASSERT_TRUE(phone.GetLastVibration().has_value());
    EXPECT_EQ(phone.GetLastVibration()->call, "OneShot");
    EXPECT_EQ(phone.GetLastVibration()->timings, std::vector<std::int64_t>{40});

    services.AppServices().Review();
    EXPECT_EQ(phone.CountCalls(ads::NativeAppServices::kReviewClass, ads::NativeAppServices::kReviewMethod), 1);

    // This module is handed no link to the services, yet the document it accepts reaches the
    // phone, through the sink the services have installed.
    data::ServerDataModule server;
    ASSERT_TRUE(server.AcceptDocument(R"({"NativeAdFloatA": 0.5, "NativeAdFlagB": 1})"));
    const std::vector<engine::native::NativeValue> pushed = phone.GetPushedSettings();
    // Four values arrive although the document names two. The float 0.5 is at index 0 and the
    // flag, written as 1, reads as true at index 3; the size is asserted first because both are
    // indexed.
    ASSERT_EQ(pushed.size(), 4u);
    EXPECT_EQ(engine::native::ValueOr(pushed[0], 0.0f), 0.5f);
    EXPECT_TRUE(engine::native::ValueOr(pushed[3], false));
    EXPECT_EQ(server.GetChannelName(), "desktop");
    EXPECT_EQ(server.GetChannelName(), "desktop");
    EXPECT_EQ(phone.CountCalls(names.MainClass, names.QueryTextMethod), 1) << "asked of the phone once";
    phone.Shutdown();
  }
  // A fresh module, used after the services are destroyed: a sink left installed would still be
  // called here.
  data::ServerDataModule server;
  EXPECT_TRUE(server.AcceptDocument(R"({"NativeAdFloatA": 0.5})")) << "the settings sink went with the services";
}

}  // namespace
}  // namespace sniper::app
