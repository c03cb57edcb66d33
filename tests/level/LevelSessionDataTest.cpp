/*
 * Checks the state a level session keeps during a run: the current area, the targets of the next
 * area, the timer that ends a shot sequence, the aim spans and the progress counters. The fixture
 * starts level 1 and subscribes to four events on the world's bus; many tests then swap in a small
 * hand-built layout and call the session directly. Counters are read straight after a call, but
 * what the session fires reaches the recording vectors through the bus, so tests call Deliver
 * before they look at those.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/events/EntityEvents.h"
#include "core/events/LevelFlowEvents.h"
#include "core/events/ShootingEvents.h"
#include "core/utility/GameUtility.h"
#include "data/level/LevelSessionData.h"
#include "engine/time/WallClock.h"
#include "level/LevelSessionCameraView.h"
#include "tests/level/LevelFixture.h"
#include "tests/support/LogCapture.h"

namespace sniper::level::test {
namespace {

using core::TargetKind;

// Sets only the kind of each target point, so the other record fields keep their defaults. The
// points keep the order of the list, which the spawn order test compares against.
data::LevelAreaRecord Area(int id, std::vector<TargetKind> kinds) {
  data::LevelAreaRecord area(id);
  for (TargetKind kind : kinds) {
    data::TargetSpawnRecord record;
    record.m_EnumTargetType = kind;
    area.m_TargetPointDatas.push_back(record);
  }
  return area;
}

// Records what the session fires. The id vector mixes all four events in delivery order, while the
// typed vectors keep just the payload values that tests compare.
class LevelSessionDataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_World.StartLevel(1);
    m_Session = m_World.Session();
    // A fatal failure in SetUp makes gtest skip the test body, so the tests can use the session
    // pointer without checking it.
    ASSERT_NE(m_Session, nullptr);
    for (int id : {core::SpawnTargetEventArgs::EventId(), core::AreaChangedEventArgs::EventId(),
                   core::ShotSequenceEndedEventArgs::EventId(), core::PlayerMoveRequestEventArgs::EventId()}) {
      m_World.m_Bus.Subscribe(id, {this, 1}, [this, id](const void*, const framework::GameEventArgs& e) {
        m_Events.push_back(id);
        // The subscribed id picks the concrete type for the cast, so each branch must name the
        // same event as its static_cast. Move requests have no branch because the tests only count
        // them.
        if (id == core::SpawnTargetEventArgs::EventId()) {
          m_Spawned.push_back(static_cast<TargetKind>(static_cast<const core::SpawnTargetEventArgs&>(e).GetTargetKind()));
        } else if (id == core::AreaChangedEventArgs::EventId()) {
          m_Areas.push_back(static_cast<const core::AreaChangedEventArgs&>(e).GetAreaIndex());
        } else if (id == core::ShotSequenceEndedEventArgs::EventId()) {
          const auto& ended = static_cast<const core::ShotSequenceEndedEventArgs&>(e);
          m_Ended.push_back({ended.GetWaitForScreen(), ended.GetRefocusPlayer()});
        }
      });
    }
  }
  void Deliver() { m_World.m_Bus.Update(); }
  int CountOf(int eventId) const { return static_cast<int>(std::count(m_Events.begin(), m_Events.end(), eventId)); }
  // The session receives a pointer to the fixture's layout, so the record has to live as long as
  // the test. Calling this again would change the areas under a session that already holds that
  // pointer.
  void Use(std::vector<data::LevelAreaRecord> areas) {
    m_Layout.m_ScenesAreaDatas = std::move(areas);
    m_Session->SetLayout(&m_Layout);
  }

  LevelWorld m_World;
  data::LevelSessionData* m_Session = nullptr;
  data::LevelLayoutRecord m_Layout;
  std::vector<int> m_Events;
  std::vector<TargetKind> m_Spawned;
  std::vector<int> m_Areas;
  // First is the wait-for-screen flag, second the refocus-player flag.
  std::vector<std::pair<bool, bool>> m_Ended;
};

TEST_F(LevelSessionDataTest, CreateTakesTheLevelsPassTargetTotalAndStartsAtTheStartArea) {
  EXPECT_EQ(m_Session->GetLevel()->GetId(), 1);
  EXPECT_EQ(m_Session->LevelPassTargetTotal, m_World.Levels().GetPassTargetCount(1));
  // Without this, the comparison above would also pass if the level table and the session both
  // reported zero.
  EXPECT_GT(m_Session->LevelPassTargetTotal, 0);
  EXPECT_EQ(m_Session->AreaIndex, 0);
  EXPECT_FALSE(m_Session->IsLastAreaReached());
}

TEST_F(LevelSessionDataTest, AreasAdvanceByIdUpToTheLastArea) {
  Use({Area(0, {}), Area(1, {TargetKind::Target1}), Area(2, {TargetKind::Target2})});
  EXPECT_TRUE(m_Session->IsStartArea());
  ASSERT_NE(m_Session->GetNextArea(), nullptr);
  EXPECT_EQ(m_Session->GetNextArea()->m_AreaId, 1);

  // With ids 0, 1 and 2, the first advance lands on area 1, which is neither start nor last. The
  // second lands on 2, where no next area is left.
  m_Session->AdvanceArea();
  EXPECT_FALSE(m_Session->IsStartArea());
  EXPECT_FALSE(m_Session->IsLastArea());
  EXPECT_FALSE(m_Session->IsLastAreaReached());
  m_Session->AdvanceArea();
  EXPECT_TRUE(m_Session->IsLastArea());
  EXPECT_TRUE(m_Session->IsLastAreaReached());
  EXPECT_EQ(m_Session->GetNextArea(), nullptr);
  Deliver();
  // The start area is not announced; only the two advances fire an area change.
  EXPECT_EQ(m_Areas, (std::vector<int>{1, 2}));
}

TEST_F(LevelSessionDataTest, WithoutALayoutLookupsLogAndCameraLimitsFallBack) {
  // Created after SetUp, so the single error counted below comes from the lookup and not from
  // starting the level.
  sniper::test::LogCapture log;
  EXPECT_EQ(m_Session->GetCurrentArea(), nullptr);
  EXPECT_EQ(log.ErrorCount(), 1);
  EXPECT_EQ(m_Session->GetCameraXLimit(), glm::vec2(-1.0f, 1.0f));
  LevelSessionCameraView view;
  view.SetSession(m_Session);
  EXPECT_EQ(view.GetCameraYLimit(), glm::vec2(-1.0f, 1.0f));
  EXPECT_EQ(view.GetCurrentArea(), nullptr);
}

TEST_F(LevelSessionDataTest, NextAreaTargetsAreCountedByTheirRowAndSpawnedInOrder) {
  // Rows: Target1 and Target2 are pass targets (attention 1), the hostage is not (1), the
  // tech truck is (2), the drum is not (0).
  Use({Area(0, {}), Area(1, {TargetKind::Target1, TargetKind::TargetHostage, TargetKind::Car_TechTruck,
                             TargetKind::TargetDrum, TargetKind::Target2})});
  EXPECT_EQ(m_Session->PrepareNextAreaTargets(), 5);
  // Target1, Target2 and the truck add up to 3, while all five records count as targets.
  EXPECT_EQ(m_Session->PassTargetCount, 3);
  EXPECT_EQ(m_Session->TargetCount, 5);
  EXPECT_EQ(m_Session->PassTargetsKilled, 0);
  // The attention values in spawn order are 1, 1, 2, 0, 1. The list holds each value once and in
  // ascending order, not in the order first met.
  EXPECT_EQ(m_Session->GetAttentionIndices(), (std::vector<std::int32_t>{0, 1, 2}));
  EXPECT_EQ(m_Session->GetAttentionGroupCount(), 3);
  EXPECT_FALSE(m_Session->IsSingleAttentionGroup);
  EXPECT_EQ(m_Session->GetAttentionRank(*m_World.Targets().GetTargetInfo(4)), 2);
  Deliver();
  EXPECT_EQ(m_Spawned, (std::vector<TargetKind>{TargetKind::Target1, TargetKind::TargetHostage,
                                                TargetKind::Car_TechTruck, TargetKind::TargetDrum,
                                                TargetKind::Target2}));
}

TEST_F(LevelSessionDataTest, NothingToSpawnKeepsTheCountersAndAKindWithoutRowIsSkippedWithOneError) {
  Use({Area(0, {}), Area(1, {TargetKind::Target1}), Area(2, {}), Area(3, {TargetKind::None, TargetKind::Target3})});
  EXPECT_EQ(m_Session->PrepareNextAreaTargets(), 1);
  // Set by hand so that a reset would be visible: preparing the empty area 2 has to leave both
  // this value and the target count of area 1 alone.
  m_Session->PassTargetsKilled = 1;
  m_Session->AdvanceArea();
  EXPECT_EQ(m_Session->PrepareNextAreaTargets(), 0) << "area 2 has no records";
  EXPECT_EQ(m_Session->TargetCount, 1);
  EXPECT_EQ(m_Session->PassTargetsKilled, 1);

  m_Session->AdvanceArea();
  // From area 2 the next one is area 3. Its None record has no row and is left out of both
  // counters, so only Target3 remains and the result is 1.
  sniper::test::LogCapture log;
  EXPECT_EQ(m_Session->PrepareNextAreaTargets(), 1);
  EXPECT_EQ(log.CountContaining(engine::log::Level::Error, "None"), 1);
  EXPECT_EQ(m_Session->TargetCount, 1);
  EXPECT_EQ(m_Session->PassTargetCount, 1);

  m_Session->AdvanceArea();
  EXPECT_TRUE(m_Session->IsLastArea());
  EXPECT_EQ(m_Session->PrepareNextAreaTargets(), 0);
}

TEST_F(LevelSessionDataTest, AreaTimerEndsTheShotSequenceAfterOneRealSecondAlsoInSlowMotion) {
  Use({Area(0, {}), Area(1, {TargetKind::Target1}), Area(2, {TargetKind::Target1})});
  m_World.SetGameSpeed(0.25f);
  m_Session->BeginAreaTimer();
  ASSERT_TRUE(m_Session->IsAreaTimerRunning());
  Deliver();
  // Drops whatever was delivered up to the start of the timer, so the move request count below
  // covers only the ticks.
  m_Events.clear();
  // 63 ticks of 1/64 s make 0.984375 real seconds, just short of the limit, and the tick after the
  // loop brings the sum to exactly 1. Multiples of 1/64 are exact in a float, so no rounding blurs
  // the edge. The scaled time has reached only 0.25 s by then.
  for (int i = 0; i < 63; ++i) {
    m_Session->TickAreaTimer(0.25f / 64.0f, 1.0f / 64.0f);
  }
  Deliver();
  EXPECT_TRUE(m_Ended.empty());
  m_Session->TickAreaTimer(0.25f / 64.0f, 1.0f / 64.0f);
  Deliver();
  EXPECT_EQ(m_Ended, (std::vector<std::pair<bool, bool>>{{true, true}}));
  EXPECT_EQ(CountOf(core::PlayerMoveRequestEventArgs::EventId()), 0) << "the battle screen moves the player on";
  EXPECT_FALSE(m_Session->IsAreaTimerRunning());
  EXPECT_EQ(m_Session->GetAreaClock(), 0.0f);
}

TEST_F(LevelSessionDataTest, AreaTimerNeverRunsOnceTheLastAreaIsReached) {
  Use({Area(0, {}), Area(1, {TargetKind::Target1})});
  m_Session->AdvanceArea();
  m_Session->BeginAreaTimer();
  // 200 ticks of 1/64 s are 3.125 s, well past the one second that ends a sequence elsewhere.
  for (int i = 0; i < 200; ++i) {
    m_Session->TickAreaTimer(1.0f / 64.0f, 1.0f / 64.0f);
  }
  Deliver();
  EXPECT_TRUE(m_Ended.empty());
}

TEST_F(LevelSessionDataTest, FinishingTheStartShotMovesThePlayer) {
  Use({Area(0, {}), Area(1, {TargetKind::Target1})});
  // The session is still in area 0 here. With both flags false a move request goes out, whereas
  // the timer test ends its sequence from the same area with both flags true and sends none.
  m_Session->FinishAreaShot(false, false);
  Deliver();
  EXPECT_EQ(CountOf(core::PlayerMoveRequestEventArgs::EventId()), 1);
  EXPECT_EQ(m_Ended, (std::vector<std::pair<bool, bool>>{{false, false}}));
}

TEST_F(LevelSessionDataTest, AimSpansAreStampedOnTheWallClockNotTheFrames) {
  engine::FixedWallClock clock(1'700'000'000'000);
  // The clock is a local behind a global pointer, so it must be unset before the test returns.
  // Keep to EXPECT in this body: a failing ASSERT would return early and leave the pointer
  // dangling.
  core::GameUtility::SetWallClock(&clock);
  m_Session->StartSpan();
  clock.AdvanceMs(160);
  m_Session->StartSpan();  // restarts the open span
  clock.AdvanceMs(750);
  m_World.Steps(16);  // a quarter second of frames: not what the span measures
  m_Session->EndSpan();
  // Counted from the second start, 750 ms; the 160 ms before the restart are lost, otherwise this
  // would be 0.91.
  EXPECT_DOUBLE_EQ(m_Session->LastAimSeconds, 0.75);
  m_Session->StartSpan();
  clock.AdvanceMs(250);
  m_Session->EndSpan();
  m_Session->StartSpan();
  // The frames advance but the fixed clock does not, so the third span measures 0.
  m_World.Steps(64);
  m_Session->EndSpan();
  EXPECT_EQ(m_Session->GetSpanSeconds(), (std::vector<double>{0.75, 0.25, 0.0}));
  core::GameUtility::SetWallClock(nullptr);
}

TEST_F(LevelSessionDataTest, ProgressRatioIsAFloatDivision) {
  // One kill out of 4 gives 0.25, where an integer division would give 0.
  m_Session->LevelPassTargetTotal = 4;
  m_Session->AddProgress();
  EXPECT_FLOAT_EQ(m_Session->GetProgressRatio(), 0.25f);
  m_Session->LevelPassTargetTotal = 0;
  m_Session->KilledTotal = 0;
  // 0 / 0 is NaN in floating point, and one kill over a zero total is infinity. Code that shows
  // the ratio has to expect both.
  EXPECT_TRUE(std::isnan(m_Session->GetProgressRatio()));
  m_Session->AddProgress();
  EXPECT_TRUE(std::isinf(m_Session->GetProgressRatio()));
}

TEST_F(LevelSessionDataTest, ClearLeavesAPooledRunEmpty) {
  Use({Area(0, {}), Area(1, {TargetKind::Car_TechTruck}), Area(2, {})});
  // The calls up to Clear move the session away from its initial state: a running timer with half
  // a real second on it, the last area reached and a span still open.
  m_Session->BeginAreaTimer();
  m_Session->TickAreaTimer(0.0f, 0.5f);
  m_Session->AdvanceArea();
  m_Session->AdvanceArea();
  m_Session->StartSpan();
  m_Session->Clear();
  EXPECT_EQ(m_Session->GetLevel(), nullptr);
  EXPECT_EQ(m_Session->GetLayout(), nullptr);
  EXPECT_EQ(m_Session->AreaIndex, 0);
  EXPECT_FALSE(m_Session->IsLastAreaReached());
  EXPECT_FALSE(m_Session->IsAreaTimerRunning());
  EXPECT_EQ(m_Session->GetAreaClock(), 0.0f);
  EXPECT_TRUE(m_Session->GetSpanSeconds().empty());
  EXPECT_TRUE(m_Session->GetAttentionIndices().empty());
  EXPECT_TRUE(m_Session->GetTowers().empty());
}

TEST_F(LevelSessionDataTest, RestartResetsTheProgressOfTheRun) {
  // The fields are written directly, so no layout is needed, and each value differs from the one
  // the reset must restore.
  m_Session->AreaIndex = 2;
  m_Session->KilledTotal = 3;
  m_Session->Revived = true;
  m_Session->ResetProgress();
  EXPECT_EQ(m_Session->AreaIndex, 0);
  EXPECT_EQ(m_Session->KilledTotal, 0);
  EXPECT_FALSE(m_Session->Revived);
}

}  // namespace
}  // namespace sniper::level::test
