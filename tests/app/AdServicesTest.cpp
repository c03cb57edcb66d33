#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "app/AdServices.h"
#include "core/procedures/PreloadPhase.h"
#include "core/timer/GameTimerComponent.h"
#include "engine/random/Random.h"
#include "engine/time/Time.h"
#include "engine/time/WallClock.h"
#include "framework/datanode/DataNodeManager.h"
#include "framework/dispatcher/MainThreadDispatcher.h"
#include "tests/support/Assets.h"

namespace sniper::app {
namespace {

// The preload's advertisement steps, run by hand against the desktop services.
TEST(AdServices, PreloadSetsUpTheDesktopServicesAndEventsReachTheDataFolder) {
  test::TempDir dir;
  engine::Time time;
  engine::Random random;
  engine::FixedWallClock clock;
  framework::MainThreadDispatcher dispatcher;
  core::GameTimerComponent timers{time};
  framework::DataNodeManager nodes;
  AdServices::Links links;
  links.time = &time;
  links.random = &random;
  links.clock = &clock;
  links.dispatcher = &dispatcher;
  links.timers = &timers;
  links.dataNodes = &nodes;
  links.dataDir = dir.Path();
  AdServices services(std::move(links));

  procedures::PreloadPhase preload;
  services.WirePreload(preload);
  const auto& steps = preload.GetServices();
  steps.initAnalytics();
  steps.setAdsRemoved(false);
  steps.ensureAdConfig();
  steps.setPlacements(procedures::AdPlacementKind::Rewarded, {"video"});
  steps.setPlacements(procedures::AdPlacementKind::Interstitial, {"inter"});
  bool initialised = false;
  steps.initAdPlatform(procedures::PreloadPhase::kPhonePlatform, [&](bool ok) {
    initialised = ok;
    nodes.SetBool(procedures::PreloadPhase::kAdsInitialisedNode, ok);
  });
  EXPECT_TRUE(initialised);
  EXPECT_FALSE(services.Ads().IsRewardedVideoReady("video", "revive")) << "no video on the desktop";

  int done = 0;
  services.Interstitials().TryShowAfterLevel([&] { ++done; });
  EXPECT_EQ(done, 1);

  services.Analytics().DisplayRV("revive", false);
  std::ifstream in(dir.Path() / AdServices::kAnalyticsFileName);
  std::string line;
  ASSERT_TRUE(std::getline(in, line));
  EXPECT_NE(line.find("\"rv_request\""), std::string::npos);
}

}  // namespace
}  // namespace sniper::app
