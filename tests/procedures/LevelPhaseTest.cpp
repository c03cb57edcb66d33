/*
 * Plays a level through the real level phase and checks its timing, pause, restart, exit and the
 * two ways entering can fail. Enter loads the scene, starts the level and only then starts the
 * phase; the failure tests leave out or damage the scene step. Subscriptions made in SetUp note
 * the frame in which state changes and shot endings are delivered, and the timing checks compare
 * those frames. Changes requested through the level module reach the phase by way of events, so
 * tests step at least one frame before looking at the result.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "core/events/LevelFlowEvents.h"
#include "core/events/ShootingEvents.h"
#include "procedures/LevelPhase.h"
#include "procedures/MenuPhase.h"
#include "procedures/PhaseKeys.h"
#include "tests/level/LevelFixture.h"
#include "tests/support/LogCapture.h"

namespace sniper::procedures::test {
namespace {

using core::LevelState;
using level::test::LevelWorld;

// The level phase on the content scene desert_01, level 1: areas [], [Target1], [Target1, Target2].
class LevelPhaseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The procedure manager owns the phase; m_Phase only points to it and is valid as long as
    // m_World lives. MenuPhase is added as well because leaving a level switches to it.
    m_Phase = &m_World.m_Procedures.Add(std::make_unique<LevelPhase>());
    m_World.m_Procedures.Add(std::make_unique<MenuPhase>());
    m_World.m_Procedures.Initialize();
    m_Relay.Attach(m_World.m_Bus, m_World.m_Timers);
    m_World.m_Bus.Subscribe(core::LevelStateChangedEventArgs::EventId(), {this, 1},
                            [this](const void*, const framework::GameEventArgs& e) {
                              const auto& changed = static_cast<const core::LevelStateChangedEventArgs&>(e);
                              // Stores the frame of delivery, not the frame in which the state
                              // changed.
                              m_States.push_back({changed.GetNewState(), m_World.m_Time.FrameCount()});
                            });
    m_World.m_Bus.Subscribe(core::ShotSequenceEndedEventArgs::EventId(), {this, 2},
                            [this](const void*, const framework::GameEventArgs& e) {
                              if (static_cast<const core::ShotSequenceEndedEventArgs&>(e).GetWaitForScreen()) {
                                m_EndFrames.push_back(m_World.m_Time.FrameCount());
                              }
                            });
  }
  void TearDown() override { m_Relay.Detach(); }

  void Enter() {
    m_World.LoadScene();
    m_World.StartLevel(1);
    m_World.m_Procedures.Start<LevelPhase>();
  }
  LevelState State() const { return m_World.Levels().GetCurrentState(); }
  // Gives up after maxFrames, so a state that never comes fails the test instead of hanging it.
  bool RunToState(LevelState state, int maxFrames = 600) {
    return m_World.RunUntil([&] { return State() == state; }, maxFrames) > 0;
  }
  // Searches from the back because states repeat from area to area and the latest one is wanted.
  // Returns -1 if the state was never delivered.
  std::int64_t LastFrameOf(LevelState state) const {
    for (auto it = m_States.rbegin(); it != m_States.rend(); ++it) {
      if (it->first == state) {
        return it->second;
      }
    }
    return -1;
  }
  // Finds the live entity through the spot that the layout gives it. Needs a running session and
  // controller; at() throws for a bad index, and the result is null if no targetable entity stands
  // there.
  targets::TargetableEntity* TargetAt(int area, std::size_t i) const {
    const data::LevelAreaRecord* record = m_World.Session()->GetLayout()->GetArea(area);
    return dynamic_cast<targets::TargetableEntity*>(
        m_Phase->GetController()->FindTargetAtSpot(record->m_TargetPointDatas.at(i).m_TargetPointTransform));
  }

  LevelWorld m_World;
  LevelPhase* m_Phase = nullptr;
  level::test::OverviewRelay m_Relay;
  std::vector<std::pair<LevelState, std::int64_t>> m_States;
  std::vector<std::int64_t> m_EndFrames;
};

TEST_F(LevelPhaseTest, PlaysTheContentLevelAreaByAreaInSlowMotionOnRealTimeClocks) {
  sniper::test::LogCapture log;
  Enter();
  ASSERT_NE(m_Phase->GetController(), nullptr);
  EXPECT_EQ(m_World.Session()->GetLayout()->m_LevelId, 1);
  EXPECT_EQ(m_Phase->GetCameraController(), m_World.Camera());
  EXPECT_EQ(m_World.Camera()->binds, 1);
  m_World.Step();
  EXPECT_TRUE(m_World.IsOpen(core::UIFormId::UITopCoinForm));
  // Quarter speed separates the clocks. The world runs 64 frames per second of real time, so 0.5 s
  // should take 32 frames; measured in game time it would take 128 and miss the limit of 100
  // below.
  m_World.SetGameSpeed(0.25f);

  ASSERT_TRUE(RunToState(LevelState::WaitingOpenScope));
  // Area 0 has no targets, so the level has already moved on to area 1 when it first waits for the
  // scope.
  EXPECT_EQ(m_World.Session()->AreaIndex, 1);
  ASSERT_TRUE(m_World.Levels().OpenScope());
  m_World.Step();
  ASSERT_EQ(State(), LevelState::OpenShootCam);
  // Both ends of the measurement come from delivered events, so the delivery delay cancels out.
  const std::int64_t opened = LastFrameOf(LevelState::OpenShootCam);
  ASSERT_TRUE(RunToState(LevelState::Normal, 100));
  EXPECT_NEAR(static_cast<double>(LastFrameOf(LevelState::Normal) - opened), 32.0, 1.0) << "0.5 s of real time";

  TargetAt(1, 0)->ApplyDamage(10000.0f);
  ASSERT_TRUE(RunToState(LevelState::ProcessingArea, 10));
  // The state changed in this frame's event stage; its event is delivered a frame later.
  const std::int64_t processing = m_World.m_Time.FrameCount();
  // 1 s of real time is 64 frames. In game time at quarter speed it would be 256, beyond the 200
  // allowed here.
  ASSERT_GT(m_World.RunUntil([&] { return !m_EndFrames.empty(); }, 200), 0);
  EXPECT_NEAR(static_cast<double>(m_EndFrames.front() - processing), 64.0, 1.0) << "the 1 s area timer";

  ASSERT_TRUE(RunToState(LevelState::WaitingOpenScope));
  EXPECT_EQ(m_World.Session()->AreaIndex, 2);
  EXPECT_TRUE(m_World.Session()->IsLastAreaReached());
  ASSERT_TRUE(m_World.Levels().OpenScope());
  ASSERT_TRUE(RunToState(LevelState::Normal, 100));
  TargetAt(2, 0)->ApplyDamage(10000.0f);
  // The area has two targets, and the game-over state is awaited only after the second one is hit.
  m_World.Steps(2);
  TargetAt(2, 1)->ApplyDamage(10000.0f);
  ASSERT_TRUE(RunToState(LevelState::Gameover, 10));
  // The result is handed over at the next update and opens 2.0 s after, at normal speed (plus
  // the frames its events and timers take to be delivered).
  const int frames = m_World.RunUntil([&] { return m_World.IsOpen(core::UIFormId::UIResultForm); }, 400);
  // 2.0 s at 64 frames per second gives 128. Had the quarter speed stayed on, a scaled clock would
  // need 512 frames and run past the limit of 400.
  EXPECT_NEAR(frames, 128.0, 5.0);
  EXPECT_EQ(m_World.m_Base.GetGameSpeed(), 1.0f);
  EXPECT_EQ(m_World.Levels().GetLastResult(), core::LevelResult::Success);
  EXPECT_EQ(log.ErrorCount(), 0);
}

TEST_F(LevelPhaseTest, PauseAndResumeReachTheController) {
  Enter();
  ASSERT_TRUE(RunToState(LevelState::WaitingOpenScope));
  ASSERT_TRUE(m_World.Levels().PauseLevel());
  // The pause is passed on during a frame, so the controller is checked after one step.
  m_World.Step();
  EXPECT_TRUE(m_Phase->GetController()->IsPaused());
  ASSERT_TRUE(m_World.Levels().ResumeLevel());
  m_World.Step();
  EXPECT_FALSE(m_Phase->GetController()->IsPaused());
  EXPECT_EQ(m_World.Camera()->tweenResumes, 1);
}

TEST_F(LevelPhaseTest, RestartFromPauseRunsAFreshControllerReopensTheCoinBarAndSavesTheProgress) {
  Enter();
  ASSERT_TRUE(RunToState(LevelState::WaitingOpenScope));
  // Copied by value, since the phase replaces its serial during the restart.
  const std::optional<int> coinBar = m_Phase->GetCoinBarSerial();
  ASSERT_TRUE(coinBar);
  ASSERT_TRUE(m_World.Levels().PauseLevel());
  m_World.Step();
  // Empties the save directory, so that any file found after the restart must have been written by
  // it.
  for (const auto& file : std::filesystem::directory_iterator(m_World.m_DataDir.Path())) {
    std::filesystem::remove_all(file.path());
  }

  m_World.Levels().RestartLevel();
  m_World.Steps(2);
  EXPECT_EQ(m_Phase->GetEnterCount(), 2);
  ASSERT_NE(m_Phase->GetController(), nullptr);
  EXPECT_FALSE(m_Phase->GetController()->IsPaused());
  // The new controller must hold the current session, not the one from before the restart.
  EXPECT_EQ(m_Phase->GetController()->GetSession(), m_World.Session());
  EXPECT_EQ(m_World.Session()->GetLayout()->m_LevelId, 1);
  ASSERT_TRUE(m_Phase->GetCoinBarSerial());
  EXPECT_NE(*m_Phase->GetCoinBarSerial(), *coinBar) << "closed and opened again";
  EXPECT_FALSE(m_World.m_Screens.HasUIForm(*coinBar));
  EXPECT_TRUE(m_World.IsOpen(core::UIFormId::UITopCoinForm));
  EXPECT_FALSE(std::filesystem::is_empty(m_World.m_DataDir.Path())) << "the progress was saved";
  EXPECT_EQ(m_World.Camera()->rebinds, 1);
  ASSERT_TRUE(RunToState(LevelState::WaitingOpenScope));
}

TEST_F(LevelPhaseTest, ExitReturnsToTheMenu) {
  Enter();
  ASSERT_TRUE(RunToState(LevelState::WaitingOpenScope));
  m_World.Levels().ExitLevel();
  m_World.Steps(2);
  EXPECT_TRUE(m_World.m_Procedures.IsCurrent<MenuPhase>());
  EXPECT_EQ(m_Phase->GetController(), nullptr);
  // Leaving by exit must not make the menu start the next level by itself.
  EXPECT_FALSE(m_World.m_Procedures.GetProcedure<MenuPhase>()->IsAutoStartNextLevel());
  EXPECT_EQ(m_World.Camera()->quits, 1);
}

TEST_F(LevelPhaseTest, ASceneWithoutALevelStoreLogsOneErrorAndReturnsToTheMenu) {
  m_World.StartLevel(1);
  // Created after StartLevel, so that only errors from entering the phase are counted. LoadScene
  // was left out, which is why no level store is found.
  sniper::test::LogCapture log;
  m_World.m_Procedures.Start<LevelPhase>();
  EXPECT_EQ(log.ErrorCount(), 1);
  EXPECT_EQ(m_Phase->GetController(), nullptr);
  // The failed entry does not switch phases itself; the menu becomes current in the next update.
  m_World.Step();
  EXPECT_TRUE(m_World.m_Procedures.IsCurrent<MenuPhase>());
}

TEST_F(LevelPhaseTest, ASceneWithoutACameraRigLogsOneErrorAndReturnsToTheMenu) {
  m_World.LoadScene();
  // The scene is loaded normally and then loses just its camera object, so the level store is
  // found and the entry fails later than in the test above.
  m_World.m_World.Destroy(*m_World.m_World.Find(LevelPhase::kCameraObjectName, true));
  m_World.StartLevel(1);
  sniper::test::LogCapture log;
  m_World.m_Procedures.Start<LevelPhase>();
  // The two counts together mean that the one error logged is the one naming the camera object.
  EXPECT_EQ(log.CountContaining(engine::log::Level::Error, LevelPhase::kCameraObjectName), 1);
  EXPECT_EQ(log.ErrorCount(), 1);
  m_World.Step();
  EXPECT_TRUE(m_World.m_Procedures.IsCurrent<MenuPhase>());
  EXPECT_FALSE(m_World.IsOpen(core::UIFormId::UITopCoinForm)) << "closed on leaving";
}

}  // namespace
}  // namespace sniper::procedures::test
