#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/GameHost.h"
#include "data/daily/GuidanceDataModule.h"
#include "app/GameHostParts.h"
#include "core/GameManager.h"
#include "core/events/types/LevelState.h"
#include "data/level/LevelDataModule.h"
#include "data/modules/DataComponent.h"
#include "engine/camera/Screen.h"
#include "engine/input/PointerEvent.h"
#include "engine/time/WallClock.h"
#include "tests/scenarios/ScenarioHost.h"
#include "tests/support/Assets.h"
#include "tests/support/LogCapture.h"
#include "tests/support/counting/AllocationCounter.h"

// A level that waits for the player allocates nothing from frame to frame: everything a frame
// walks or collects lives in buffers that have grown by then.
namespace sniper::scenarios {
namespace {

constexpr int kMaxFramesToState = 1200;
constexpr int kSettleFrames = 300;
constexpr int kCountedFrames = 600;

bool InState(core::LevelState state) {
  data::DataComponent* modules = core::GameManager::DataModules();
  auto* levels = modules != nullptr ? modules->TryGetData<data::LevelDataModule>() : nullptr;
  return levels != nullptr && levels->GetCurrentState() == state;
}

class SteadyFrame : public ::testing::Test {
 protected:
  void SetUp() override {
    m_Host = MakeHost(m_Data.Path(), 1);
    ASSERT_TRUE(m_Host->Boot());
    // A player who has done the first battle's guidance: its hint would cover the level.
    ASSERT_TRUE(m_Host->RunUntil(
        [] {
          data::DataComponent* modules = core::GameManager::DataModules();
          auto* levels = modules != nullptr ? modules->TryGetData<data::LevelDataModule>() : nullptr;
          return levels != nullptr && levels->IsLevelRunning();
        },
        kMaxFramesToState));
    core::GameManager::DataModules()->TryGetData<data::GuidanceDataModule>()->SetGuidanceStage(
        data::TutorialStep::Finish);
  }
  void TearDown() override {
    if (m_Host != nullptr) {
      m_Host->Quit();
    }
    engine::Screen::SetSize(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight);
  }

  bool Reach(core::LevelState state) {
    if (!m_Host->RunUntil([state] { return InState(state); }, kMaxFramesToState)) {
      return false;
    }
    Run(kSettleFrames);
    return InState(state);
  }
  void Run(int frames) {
    for (int i = 0; i < frames; ++i) {
      m_Host->Step();
    }
  }
  // Allocations over the counted frames, which must all stay in the state.
  std::int64_t CountedFrames(core::LevelState state) {
    const test::AllocationCounter counter;
    for (int i = 0; i < kCountedFrames; ++i) {
      m_Host->Step();
      if (!InState(state)) {
        ADD_FAILURE() << "left the state after " << i << " counted frames";
        break;
      }
    }
    return counter.Count();
  }

  test::TempDir m_Data;
  std::unique_ptr<app::GameHost> m_Host;
};

TEST_F(SteadyFrame, WaitingForTheScopeAndAimingThroughItAllocateNothing) {
  test::LogCapture log;
  ASSERT_TRUE(Reach(core::LevelState::WaitingOpenScope));
  EXPECT_EQ(CountedFrames(core::LevelState::WaitingOpenScope), 0) << "the overview, waiting for the scope";

  // The finger stays down: the scope opens and the aim cast runs every frame.
  engine::input::PointerEvent press;
  press.frame = m_Host->FrameCount();
  press.phase = engine::input::PointerPhase::Down;
  press.position = {engine::Screen::kDefaultWidth / 2.0f, engine::Screen::kDefaultHeight / 2.0f};
  m_Host->Components().input.Feed(press);
  ASSERT_TRUE(Reach(core::LevelState::Normal));
  EXPECT_EQ(CountedFrames(core::LevelState::Normal), 0) << "aiming through the open scope";
  EXPECT_EQ(log.ErrorCount(), 0);
}

}  // namespace
}  // namespace sniper::scenarios
