/*
 * Boots the game straight into level 1 on the golden-image window and compares a settled frame
 * with a named reference image. SetUp brings the host to a running level, RunToState steps it to
 * the wanted state and lets it settle, and Press feeds the pointer event that takes the level from
 * waiting for the scope to normal play. Each test starts its log capture after SetUp, so the
 * boot's own messages do not count towards the errors it checks.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "app/GameHost.h"
#include "data/daily/GuidanceDataModule.h"
#include "app/GameHostParts.h"
#include "core/GameManager.h"
#include "core/events/types/LevelState.h"
#include "data/level/LevelDataModule.h"
#include "data/modules/DataComponent.h"
#include "engine/input/PointerEvent.h"
#include "engine/platform/Window.h"
#include "engine/time/WallClock.h"
#include "tests/support/Assets.h"
#include "tests/scenarios/GoldenImage.h"
#include "tests/support/LogCapture.h"

// The first level as the player sees it, against committed reference images (GoldenImage.h).
namespace sniper::scenarios {
namespace {

constexpr int kWidth = kGoldenWidth;
constexpr int kHeight = kGoldenHeight;
constexpr int kMaxFramesToState = 1200;
// The level waits for the scope while its start camera still flies in (a four-second path).
constexpr int kOverviewSettleFrames = 300;
// The scope's zoom and the battle screen's tweens.
constexpr int kScopeSettleFrames = 60;

// Null while the data modules or the level module do not exist, so InState can be polled on frames
// where the level is not there yet.
data::LevelDataModule* Levels() {
  data::DataComponent* modules = core::GameManager::DataModules();
  return modules != nullptr ? modules->TryGetData<data::LevelDataModule>() : nullptr;
}

bool InState(core::LevelState state) {
  data::LevelDataModule* levels = Levels();
  return levels != nullptr && levels->GetCurrentState() == state;
}

class LevelImageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A skip in SetUp also keeps the test body from running, so the host left null here is not
    // used.
    std::shared_ptr<engine::platform::Window> window = OpenGoldenWindow();
    if (window == nullptr) {
      GTEST_SKIP() << "no OpenGL 3.3 context can be made here";
    }
    app::GameHostConfig config;
    config.assetsDir = test::AssetsDir();
    config.dataDir = m_Data.Path();
    config.startLevel = 1;
    config.wallClock = std::make_shared<engine::FixedWallClock>();
    config.window = window;
    m_Host = std::make_unique<app::GameHost>(config);
    ASSERT_TRUE(m_Host->Boot());
    // A player who has done the first battle's guidance: its hint would cover the level.
    ASSERT_TRUE(m_Host->RunUntil(
        [] {
          data::DataComponent* modules = core::GameManager::DataModules();
          auto* levels = modules != nullptr ? modules->TryGetData<data::LevelDataModule>() : nullptr;
          return levels != nullptr && levels->IsLevelRunning();
        },
        kMaxFramesToState));
    // This has to follow the wait above, which is what shows that the data modules exist.
    core::GameManager::DataModules()->TryGetData<data::GuidanceDataModule>()->SetGuidanceStage(
        data::TutorialStep::Finish);
    ASSERT_STREQ(m_Host->GetRenderer().GetName(), "opengl");
  }

  bool RunToState(core::LevelState state, int settleFrames) {
    if (!m_Host->RunUntil([state] { return InState(state); }, kMaxFramesToState)) {
      return false;
    }
    for (int i = 0; i < settleFrames; ++i) {
      m_Host->Step();
    }
    // Checked again because the settle frames may have carried the level on to another state, and
    // the image would then show the wrong moment.
    return InState(state);
  }

  void Press(glm::vec2 position) {
    engine::input::PointerEvent event;
    event.frame = m_Host->FrameCount();
    event.phase = engine::input::PointerPhase::Down;
    event.position = position;
    m_Host->Components().input.Feed(event);
  }

  void ExpectMatchesGolden(const std::string& name) {
    // The qualifier is needed: inside the fixture the bare name finds this method, not the free
    // function.
    scenarios::ExpectMatchesGolden(*m_Host, m_Data.Path() / (name + ".png"), name);
  }

  // Declared before m_Host so that it is destroyed after it; the host was given this directory as
  // its dataDir.
  test::TempDir m_Data;
  std::unique_ptr<app::GameHost> m_Host;
};

TEST_F(LevelImageTest, TheOverviewWaitsForTheScope) {
  test::LogCapture log;
  ASSERT_TRUE(RunToState(core::LevelState::WaitingOpenScope, kOverviewSettleFrames));
  ExpectMatchesGolden("level1_overview");
  EXPECT_EQ(log.ErrorCount(), 0);
}

TEST_F(LevelImageTest, APressOnTheBattleScreenOpensTheScope) {
  test::LogCapture log;
  ASSERT_TRUE(RunToState(core::LevelState::WaitingOpenScope, kOverviewSettleFrames));
  // Only a Down is sent, so the image is taken with the pointer still held.
  Press({kWidth / 2.0f, kHeight / 2.0f});
  ASSERT_TRUE(RunToState(core::LevelState::Normal, kScopeSettleFrames));
  ExpectMatchesGolden("level1_scope");
  EXPECT_EQ(log.ErrorCount(), 0);
}

}  // namespace
}  // namespace sniper::scenarios
