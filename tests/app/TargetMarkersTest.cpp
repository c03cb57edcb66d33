/*
 * Boots a whole game at level 1 and checks that the target data's hit tips put markers into the
 * host's indicator and that clearing them takes them down. The test first runs frames until the
 * scope can be opened and targets exist, because without targets there is nothing to mark. Errors
 * are counted from before the boot to the end.
 */
#include <gtest/gtest.h>

#include <memory>

#include "app/GameHost.h"
#include "app/GameHostParts.h"
#include "app/GameScriptView.h"
#include "app/ScriptedSession.h"
#include "core/GameManager.h"
#include "core/indicator/TargetMarkerWidget.h"
#include "data/level/TargetDataModule.h"
#include "data/modules/DataComponent.h"
#include "engine/camera/Screen.h"
#include "engine/time/WallClock.h"
#include "engine/ui/Widget.h"
#include "tests/support/Assets.h"
#include "tests/support/LogCapture.h"

namespace sniper::app {
namespace {

class TargetMarkersTest : public ::testing::Test {
 protected:
  void TearDown() override {
    engine::Screen::SetSize(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight);
  }
};

// The real game's targets put their markers up and take them down through the host's wiring.
TEST_F(TargetMarkersTest, TheLevelsTargetsShowAndHideTheirMarkers) {
  test::LogCapture log;
  test::TempDir data;
  GameHostConfig config;
  config.assetsDir = test::AssetsDir();
  config.dataDir = data.Path();
  config.startLevel = 1;
  config.wallClock = std::make_shared<engine::FixedWallClock>();
  GameHost host(config);
  ASSERT_TRUE(host.Boot());
  // Both names must lead to one object, or the counts below would be read from an indicator the
  // targets never use.
  EXPECT_EQ(core::GameManager::TargetIndicator(), &host.Components().targetIndicator);
  GameScriptView view(host);
  std::string error;
  const std::optional<ScriptCondition> waiting =
      ScriptedSession::ParseCondition("state:WaitingOpenScope", error);
  ASSERT_TRUE(waiting.has_value()) << error;
  auto* targets = core::GameManager::DataModules()->TryGetData<data::TargetDataModule>();
  ASSERT_NE(targets, nullptr);
  ASSERT_TRUE(host.RunUntil([&] { return view.Holds(*waiting) && !targets->GetTargetList().empty(); }, 6000));

  core::TargetIndicatorComponent& markers = host.Components().targetIndicator;
  targets->ShowTargetHitTips();
  ASSERT_GT(markers.MarkerCount(), 0);
  // A frame in between shows that the markers outlast an update.
  host.Step();
  EXPECT_GT(markers.MarkerCount(), 0);
  targets->ClearTargetHitTips();
  // Clearing works at once, without a frame, and the markers go to the free stock.
  EXPECT_EQ(markers.MarkerCount(), 0);
  EXPECT_GT(markers.FreeMarkerCount(), 0);
  EXPECT_EQ(log.ErrorCount(), 0);
}

}  // namespace
}  // namespace sniper::app
