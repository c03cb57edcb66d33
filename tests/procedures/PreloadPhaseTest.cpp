/*
 * Runs the preload phase over the real assets or a damaged copy of them and checks that loading
 * comes first, the service calls second and the menu last. Start wires up the loaders, data
 * modules and services and enters the phase; Step then plays one frame at a time. The services are
 * lambdas that append short texts to m_Calls, so a single list shows which calls were made and in
 * what order. When an asset is missing, the phase is expected to stay current and hold a fatal
 * error.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/GameManager.h"
#include "procedures/MenuPhase.h"
#include "procedures/PreloadPhase.h"
#include "core/timer/GameTimerComponent.h"
#include "data/localization/GameLocalizationHelper.h"
#include "data/modules/DataClassFactory.h"
#include "data/modules/DataComponent.h"
#include "data/scene/SceneDataModule.h"
#include "data/server/ServerDataModule.h"
#include "engine/time/Time.h"
#include "framework/base/BaseComponent.h"
#include "framework/config/ConfigManager.h"
#include "framework/datanode/DataNodeManager.h"
#include "framework/datatable/DataTableManager.h"
#include "framework/event/EventBus.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/procedure/ProcedureManager.h"
#include "framework/resource/ResourceManager.h"
#include "tests/support/Assets.h"
#include "tests/support/LogCapture.h"

namespace sniper::procedures {
namespace {

// The components the preload phase reaches, over an assets folder.
class PreloadPhaseTest : public ::testing::Test {
 protected:
  void SetUp() override { core::GameManagerRegistrar::Reset(); }
  void TearDown() override {
    m_Procedures.Shutdown();
    m_Bus.Shutdown();
    // Null when the test did not get as far as creating the data modules in Start.
    if (m_Data) {
      m_Data->Shutdown();
    }
    core::GameManagerRegistrar::Reset();
  }

  // Enters the preload phase in its last line, so the folder and any flag a test wants the phase
  // to see must be ready before the call.
  void Start(const std::filesystem::path& assets) {
    // The loaders share one root, which lets a test swap the whole set of assets for a damaged
    // copy.
    m_Tables.SetAssetRoot(assets);
    m_Config.SetAssetRoot(assets);
    m_Config.SetEventBus(&m_Bus);
    m_Resources.SetAssetRoot(assets);
    m_Localization.SetHelper(&m_LocalizationHelper);
    core::FrameworkComponents framework;
    framework.base = &m_Base;
    framework.config = &m_Config;
    framework.dataNode = &m_Nodes;
    framework.dataTable = &m_Tables;
    framework.event = &m_Bus;
    framework.localization = &m_Localization;
    framework.procedure = &m_Procedures;
    framework.resource = &m_Resources;
    core::GameManagerRegistrar::RegisterFrameworkComponents(framework);
    data::DataServices services;
    services.event = &m_Bus;
    services.dataNode = &m_Nodes;
    m_Data = std::make_unique<data::DataComponent>(services);
    m_Factory.Register<data::ServerDataModule>();
    m_Factory.Register<data::SceneDataModule>();
    m_Data->SetDataItems({{true, data::DataClassNameOf<data::ServerDataModule>()},
                          {true, data::DataClassNameOf<data::SceneDataModule>()}});
    ASSERT_TRUE(m_Data->Start(m_Factory));
    core::GameComponents game;
    game.dataModules = m_Data.get();
    game.timer = &m_Timer;
    core::GameManagerRegistrar::RegisterGameComponents(game);

    PreloadPhase::Services calls;
    calls.initAnalytics = [this] { m_Calls.push_back("analytics"); };
    calls.setAdsRemoved = [this](bool removed) { m_Calls.push_back(removed ? "ads removed" : "ads on"); };
    calls.ensureAdConfig = [this] { m_Calls.push_back("ad config"); };
    // A list with exactly one entry is written by name, such as "Banner=banner_main"; an empty or
    // longer one becomes "?" and fails the comparison with the expected calls.
    calls.setPlacements = [this](AdPlacementKind kind, const std::vector<std::string>& list) {
      m_Calls.push_back(std::string(ToString(kind)) + "=" + (list.size() == 1 ? list[0] : "?"));
    };
    // The callback is kept and not called, so the test decides when the ad platform answers and
    // with what.
    calls.initAdPlatform = [this](int platform, std::function<void(bool)> done) {
      m_Calls.push_back("platform " + std::to_string(platform));
      m_AdPlatformDone = std::move(done);
    };
    calls.checkDailyReset = [this] { m_Calls.push_back("daily reset"); };
    calls.checkSignedToday = [this] { m_Calls.push_back("signed today"); };
    // std::to_string prints six decimals, and the first three characters are kept: 0.9 and 0.1
    // become "progress 0.9 0.1". This keeps float rounding out of the comparison.
    calls.setStartupProgress = [this](float progress, float seconds) {
      m_Calls.push_back("progress " + std::to_string(progress).substr(0, 3) + " " +
                        std::to_string(seconds).substr(0, 3));
    };
    calls.initializeGunShowcase = [this] { m_Calls.push_back("showcase"); };
    calls.reloadTryGuns = [this] { m_Calls.push_back("try guns"); };
    // Services are handed over before the phase starts, since it calls them once its loads are
    // done.
    m_Procedures.Add(std::make_unique<PreloadPhase>()).SetServices(std::move(calls));
    // Added as the target of the last change; without it preload would have no phase to go to.
    m_Procedures.Add(std::make_unique<MenuPhase>());
    m_Procedures.Initialize();
    m_Procedures.Start<PreloadPhase>();
  }
  // One frame: procedures, then the loaders and the event dispatch.
  void Step() {
    // The clock moves first so that the frame's work sees the new time. Loaders run after the
    // procedures, which lets them take up requests made in the same frame; the bus then delivers
    // what they report, and timers come last.
    m_Time.Advance(1.0 / 64.0);
    m_Procedures.Update(1.0f / 64.0f, 1.0f / 64.0f);
    m_Tables.Update();
    m_Config.Update();
    m_Resources.Update();
    m_Bus.Update();
    m_Timer.UpdateTimers();
  }
  PreloadPhase& Phase() { return *m_Procedures.GetProcedure<PreloadPhase>(); }

  // Members built on references follow what they refer to: m_Base and m_Timer need m_Time, and
  // m_LocalizationHelper needs m_Tables.
  engine::Time m_Time;
  framework::BaseComponent m_Base{m_Time};
  framework::ConfigManager m_Config;
  framework::DataNodeManager m_Nodes;
  framework::DataTableManager m_Tables;
  framework::EventBus m_Bus;
  framework::LocalizationManager m_Localization;
  data::GameLocalizationHelper m_LocalizationHelper{m_Tables};
  framework::ProcedureManager m_Procedures;
  framework::ResourceManager m_Resources;
  core::GameTimerComponent m_Timer{m_Time};
  data::DataClassFactory m_Factory;
  std::unique_ptr<data::DataComponent> m_Data;
  std::vector<std::string> m_Calls;
  std::function<void(bool)> m_AdPlatformDone;
};

TEST_F(PreloadPhaseTest, LoadsEveryTableTheConfigurationAndEveryThemeThenGoesToTheMenu) {
  test::LogCapture log;
  Start(test::AssetsDir());
  // One flag per load: 20 tables, 1 configuration and 8 theme layouts make 29. They are counted
  // before the first step, so the phase must list its loads on entry.
  EXPECT_EQ(Phase().GetLoadedFlags().size(), 20u + 1u + 8u);
  // Stops as soon as the menu is entered; the limit of ten frames turns a preload that hangs into
  // a failure instead of an endless loop.
  for (int frame = 0; frame < 10 && !m_Procedures.IsCurrent<MenuPhase>(); ++frame) {
    Step();
  }
  ASSERT_TRUE(m_Procedures.IsCurrent<MenuPhase>());
  EXPECT_FALSE(Phase().HasFatalError());
  EXPECT_EQ(Phase().GetPendingLoads(), 0);
  EXPECT_EQ(log.ErrorCount(), 0);

  EXPECT_EQ(Phase().GetThemeLayoutRows().size(), 8u);
  EXPECT_EQ(Phase().GetThemeLayoutRows().at("Island").size(), 4u);
  const auto& scenes = m_Data->GetData<data::SceneDataModule>();
  ASSERT_NE(scenes.GetSceneInfo(1), nullptr);
  EXPECT_GT(scenes.CountPassTargets(1, 1), 0);
  EXPECT_GT(scenes.CountPassTargets(5, 9), 0);
  EXPECT_GT(m_Localization.DictionaryCount(), 0);

  EXPECT_EQ(m_Nodes.GetText(core::kAdResumePlacementNode), "app_resume");
  EXPECT_EQ(m_Nodes.GetText(PreloadPhase::kAdRewardedPlacementNode), "rewarded_video");
  // The comparison is exact, so an extra, missing or moved call fails. The order holds the daily
  // reset before analytics, the placements before the ad platform, and the showroom and trial guns
  // after the progress report.
  const std::vector<std::string> expected = {"daily reset",
                                             "analytics",
                                             "ads on",
                                             "ad config",
                                             "Banner=banner_main",
                                             "Interstitial=interstitial_level_end",
                                             "Rewarded=rewarded_video",
                                             "Native=native_reward_screen",
                                             "platform 1",
                                             "progress 0.9 0.1",
                                             "showcase",
                                             "try guns"};
  EXPECT_EQ(m_Calls, expected);
  // Still false although the menu has been reached: preload does not wait for the ad platform,
  // whose answer is given by hand below.
  EXPECT_FALSE(m_Nodes.GetBool(PreloadPhase::kAdsInitialisedNode));
  ASSERT_TRUE(m_AdPlatformDone);
  m_AdPlatformDone(false);
  EXPECT_TRUE(m_Nodes.GetBool(PreloadPhase::kAdsInitialisedNode)) << "set whatever the platform reports";

  // Emptied so that what follows shows only calls made after the menu was entered. Thirty frames
  // of 1/64 s are about 0.47 s; a delay of 0.3 s is 19.2 frames long and so falls well inside
  // them.
  m_Calls.clear();
  for (int frame = 0; frame < 30; ++frame) {
    Step();
  }
  EXPECT_EQ(m_Calls, std::vector<std::string>{"signed today"})
      << "0.3 s of game time after the menu was entered";
}

TEST_F(PreloadPhaseTest, WithoutAdsAnalyticsStartsButTheAdServiceDoesNot) {
  // Set before Start, so the phase finds it from its first frame on.
  m_Base.SetIsWithOutAds(true);
  Start(test::AssetsDir());
  for (int frame = 0; frame < 10 && !m_Procedures.IsCurrent<MenuPhase>(); ++frame) {
    Step();
  }
  ASSERT_TRUE(m_Procedures.IsCurrent<MenuPhase>());
  // The placements are still written to the nodes without ads; what is left out is the ad
  // configuration and the start of the platform.
  EXPECT_EQ(m_Nodes.GetText(PreloadPhase::kAdBannerPlacementNode), "banner_main");
  // These checks look for single entries and leave the order open, which the test above already
  // fixes.
  EXPECT_NE(std::find(m_Calls.begin(), m_Calls.end(), "analytics"), m_Calls.end());
  EXPECT_NE(std::find(m_Calls.begin(), m_Calls.end(), "ads removed"), m_Calls.end());
  EXPECT_EQ(std::find(m_Calls.begin(), m_Calls.end(), "ad config"), m_Calls.end());
  EXPECT_EQ(std::find(m_Calls.begin(), m_Calls.end(), "platform 1"), m_Calls.end());
  EXPECT_FALSE(m_Nodes.GetBool(PreloadPhase::kAdsInitialisedNode));
}

class BrokenAssetsPreloadTest : public PreloadPhaseTest {
 protected:
  // Copies the three folders into a temporary one, so that a test can delete files without
  // touching the assets other tests read. Tests remove their files after this and before Start.
  void SetUp() override {
    PreloadPhaseTest::SetUp();
    for (const char* folder : {"tables", "config", "layouts"}) {
      std::filesystem::copy(test::AssetsDir() / folder, m_Assets.Path() / folder,
                            std::filesystem::copy_options::recursive);
    }
  }
  test::TempDir m_Assets;
};

TEST_F(BrokenAssetsPreloadTest, AMissingAssetStopsPreloadWithOneErrorNamingIt) {
  for (const char* asset : {"layouts/Snow.txt"}) {
    std::filesystem::remove(m_Assets.Path() / asset);
    test::LogCapture log;
    Start(m_Assets.Path());
    // Twice the limit allowed for a good run, so a phase that moved on late in spite of the
    // missing file would be caught.
    for (int frame = 0; frame < 20; ++frame) {
      Step();
    }
    EXPECT_TRUE(m_Procedures.IsCurrent<PreloadPhase>());
    ASSERT_TRUE(Phase().HasFatalError());
    EXPECT_NE(Phase().GetFatalError().find(asset), std::string::npos) << Phase().GetFatalError();
    // Exactly one after twenty frames: the failure is reported when it happens and not again in
    // each update.
    EXPECT_EQ(log.ErrorCount(), 1);
    EXPECT_EQ(log.CountContaining(engine::log::Level::Error, asset), 1);
    EXPECT_TRUE(m_Calls.empty()) << "nothing after the loads runs";
  }
}

// Removes a configuration and a table together to show that the first failure does not hide the
// second: each is named in one error, which makes two in all.
TEST_F(BrokenAssetsPreloadTest, ABrokenTableOrConfigurationIsNamedToo) {
  std::filesystem::remove(m_Assets.Path() / "config" / "GameConfig.json");
  std::filesystem::remove(m_Assets.Path() / "tables" / "Music.txt");
  test::LogCapture log;
  Start(m_Assets.Path());
  for (int frame = 0; frame < 20; ++frame) {
    Step();
  }
  EXPECT_TRUE(m_Procedures.IsCurrent<PreloadPhase>());
  EXPECT_TRUE(Phase().HasFatalError());
  EXPECT_EQ(log.ErrorCount(), 2);
  EXPECT_EQ(log.CountContaining(engine::log::Level::Error, "config/GameConfig.json"), 1);
  EXPECT_EQ(log.CountContaining(engine::log::Level::Error, "tables/Music.txt"), 1);
}

}  // namespace
}  // namespace sniper::procedures
