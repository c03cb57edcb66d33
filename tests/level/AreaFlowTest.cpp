/*
 * Plays a level of two areas with targets frame by frame and checks how kills carry it from one
 * area to the next and on to the win. The fixture builds the layout out of world objects, hands it
 * to the session and notes the frame at which each flow event is delivered. The tests then hurt
 * targets, step the world and compare session counters, level states and the distance between
 * noted frames. Layout and subscriptions have to be in place before the run begins, so SetUp
 * starts the run last.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/events/LevelFlowEvents.h"
#include "core/events/ShootingEvents.h"
#include "tests/level/LevelFixture.h"
#include "tests/support/LogCapture.h"

namespace sniper::level::test {
namespace {

using core::LevelState;
using core::TargetKind;

// Areas 1 and 2: two required targets and a drum that is not required, then one required target.
class AreaFlowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_World.EnsureCamera();
    m_World.StartLevel(1);
    // Index 0 is an area without targets. The run starts play at index 1, so an index passed to
    // AreaAt is also the id of the area.
    m_Layout.m_ScenesAreaDatas = {Area(0, {0, 0, 0}, {}), Area(1, {0, 0, 10}, {TargetKind::Target1, TargetKind::Target2,
                                                                          TargetKind::TargetDrum}),
                                  Area(2, {0, 0, 20}, {TargetKind::Target3})};
    m_World.Session()->SetLayout(&m_Layout);
    m_World.m_Bus.Subscribe(core::LevelStateChangedEventArgs::EventId(), {this, 1},
                            [this](const void*, const framework::GameEventArgs& e) {
                              const auto& changed = static_cast<const core::LevelStateChangedEventArgs&>(e);
                              m_States.push_back({changed.GetNewState(), Frame()});
                            });
    m_World.m_Bus.Subscribe(core::PlayerMoveRequestEventArgs::EventId(), {this, 2},
                            [this](const void*, const framework::GameEventArgs&) { m_MoveFrames.push_back(Frame()); });
    m_World.m_Bus.Subscribe(core::ShotSequenceEndedEventArgs::EventId(), {this, 3},
                            [this](const void*, const framework::GameEventArgs& e) {
                              // A shot sequence that ends without waiting for the screen is left
                              // out, so m_EndFrames.front() is the first end that did wait.
                              if (static_cast<const core::ShotSequenceEndedEventArgs&>(e).GetWaitForScreen()) {
                                m_EndFrames.push_back(Frame());
                              }
                            });
    m_World.m_Bus.Subscribe(core::OverviewTransitionEventArgs::EventId(), {this, 4},
                            [this](const void*, const framework::GameEventArgs&) { m_OverviewFrames.push_back(Frame()); });
    m_Run.Begin();
  }

  // Creates the objects that the record points at: one for the shooter's spot and one per target,
  // 25 units further along z. Targets go 4 units apart from x = -4. Area 1, with its spot at z =
  // 10, gets Target1 at (-4, 0, 35), Target2 at (0, 0, 35) and the drum at (40, 0, 35). The order
  // of kinds becomes the index the tests pass to TargetOf.
  data::LevelAreaRecord Area(int id, glm::vec3 spot, std::vector<TargetKind> kinds) {
    data::LevelAreaRecord area(id);
    area.m_PlayerPointData.m_PlayerHidePointTransform =
        m_World.m_World.CreateObject("Spot" + std::to_string(id)).GetHandle();
    area.m_PlayerPointData.m_PlayerHidePointTransform->GetTransform().SetPosition(spot);
    float x = -4.0f;
    for (TargetKind kind : kinds) {
      data::TargetSpawnRecord record;
      record.m_EnumTargetType = kind;
      engine::GameObject& point = m_World.m_World.CreateObject("TargetPoint");
      // A drum stands well out of its own blast range of the others, so its death kills only itself.
      const float across = kind == TargetKind::TargetDrum ? 40.0f : x;
      point.GetTransform().SetPosition(spot + glm::vec3(across, 0.0f, 25.0f));
      x += 4.0f;
      record.m_TargetPointTransform = point.GetHandle();
      area.m_TargetPointDatas.push_back(record);
    }
    return area;
  }
  std::int64_t Frame() const { return m_World.m_Time.FrameCount(); }
  // Gives the frame of the nth entry into a state, counted from 0, or nullopt if there were fewer.
  // The decrement runs only on a matching state because && stops early: with nth = 1 the first
  // match lowers it to 0 and the second match returns.
  std::optional<std::int64_t> FrameOf(LevelState state, std::size_t nth = 0) const {
    for (const auto& [s, frame] : m_States) {
      if (s == state && nth-- == 0) {
        return frame;
      }
    }
    return std::nullopt;
  }
  // A null target ends this helper but not the calling test, which goes on with the failure
  // recorded. The one frame stepped here lets the death's events reach their handlers before the
  // caller reads any counter.
  void Kill(targets::TargetableEntity* target) {
    ASSERT_NE(target, nullptr);
    target->ApplyDamage(10000.0f);
    m_World.Step();
  }
  const data::LevelAreaRecord& AreaAt(int i) const { return m_Layout.m_ScenesAreaDatas[i]; }

  // m_Run is constructed from m_World, so m_World has to stay declared above it.
  LevelWorld m_World;
  data::LevelLayoutRecord m_Layout;
  ControllerRun m_Run{m_World};
  std::vector<std::pair<LevelState, std::int64_t>> m_States;
  std::vector<std::int64_t> m_MoveFrames;
  std::vector<std::int64_t> m_EndFrames;
  std::vector<std::int64_t> m_OverviewFrames;
};

TEST_F(AreaFlowTest, RequiredKillsCompleteTheAreaMoveTheShooterOnAndWinTheLastArea) {
  sniper::test::LogCapture log;
  ASSERT_TRUE(m_Run.RunToWaitingOpenScope());
  data::LevelSessionData& session = *m_World.Session();
  EXPECT_EQ(session.AreaIndex, 1);
  EXPECT_EQ(session.PassTargetCount, 2);
  EXPECT_EQ(session.TargetCount, 3);
  m_Run.Shoot();

  Kill(m_Run.TargetOf(AreaAt(1), 0));
  EXPECT_EQ(session.PassTargetsKilled, 1);
  // KilledTotal runs on through the whole level and reaches 3 at the end, while PassTargetsKilled
  // counts within one area and drops back to 0 when the area is finished.
  EXPECT_EQ(session.KilledTotal, 1);
  EXPECT_EQ(m_Run.State(), LevelState::Normal);

  Kill(m_Run.TargetOf(AreaAt(1), 2));  // the drum is not required
  EXPECT_EQ(session.PassTargetsKilled, 1);
  EXPECT_EQ(session.KilledTotal, 1);
  EXPECT_EQ(m_Run.State(), LevelState::Normal);

  // The pointer is kept because the same target is hit once more after its death.
  targets::TargetableEntity* last = m_Run.TargetOf(AreaAt(1), 1);
  // The records are emptied so that the frames measured below come from this last kill and not
  // from the way into area 1.
  m_States.clear();
  m_MoveFrames.clear();
  m_OverviewFrames.clear();
  Kill(last);
  m_World.Step();
  EXPECT_EQ(session.KilledTotal, 2);
  EXPECT_EQ(session.PassTargetsKilled, 0) << "the next area's counters start afresh";
  // This has to hold before the optional is dereferenced for the processing frame below.
  ASSERT_TRUE(FrameOf(LevelState::ProcessingArea));
  EXPECT_EQ(m_Run.controller->LiveTargetCount(), 0) << "the finished area's targets are no longer tracked";

  // A second lethal hit on a dead target changes nothing.
  last->ApplyDamage(10000.0f);
  m_World.Steps(2);
  EXPECT_EQ(session.KilledTotal, 2);

  ASSERT_GT(m_World.RunUntil([&] { return !m_EndFrames.empty(); }, 200), 0);
  const std::int64_t processing = *FrameOf(LevelState::ProcessingArea);
  // At 1/64 s a frame, 64 frames make up the second. One frame either way is accepted.
  EXPECT_NEAR(static_cast<double>(m_EndFrames.front() - processing), 64.0, 1.0) << "1 s of real time";
  ASSERT_GT(m_World.RunUntil([&] { return !m_MoveFrames.empty(); }, 200), 0);
  ASSERT_FALSE(m_OverviewFrames.empty());
  // Each event reaches its handlers at the next delivery, a frame after it was fired.
  EXPECT_NEAR(static_cast<double>(m_MoveFrames.back() - m_OverviewFrames.back()), 32.0, 1.0) << "0.5 s of real time";

  ASSERT_TRUE(m_Run.RunToWaitingOpenScope());
  // The session reference taken at the start still serves here: moving on changes the session's
  // fields, not the session.
  EXPECT_EQ(session.AreaIndex, 2);
  EXPECT_TRUE(session.IsLastAreaReached());
  EXPECT_EQ(session.PassTargetsKilled, 0);
  EXPECT_EQ(session.PassTargetCount, 1);

  m_Run.Shoot();
  // Area 2 needs one kill, so this meets its count. As the last area is reached, the level ends
  // with a result instead of another move.
  Kill(m_Run.TargetOf(AreaAt(2), 0));
  m_World.Step();
  // Comparing the whole list also proves that the success was reported once.
  EXPECT_EQ(m_Run.router.results, (std::vector<core::LevelResult>{core::LevelResult::Success}));
  EXPECT_EQ(m_Run.State(), LevelState::Gameover);
  EXPECT_EQ(session.KilledTotal, 3);
  EXPECT_EQ(log.ErrorCount(), 0);
}

TEST_F(AreaFlowTest, TheNextAreasTargetsAppearAtTheirSpotsWhileTheShooterIsAtTheCurrentOne) {
  ASSERT_TRUE(m_Run.RunToWaitingOpenScope());
  m_Run.Shoot();
  // The drum is left alive here: the two required kills are enough to finish the area.
  Kill(m_Run.TargetOf(AreaAt(1), 0));
  Kill(m_Run.TargetOf(AreaAt(1), 1));
  ASSERT_EQ(m_Run.State(), LevelState::ProcessingArea);
  // Area 2 has a single target, so a live count of 1 is the sign to look it up. The wait is
  // limited to 20 frames.
  ASSERT_GT(m_World.RunUntil([&] { return m_Run.controller->LiveTargetCount() == 1; }, 20), 0);
  targets::TargetableEntity* next = m_Run.TargetOf(AreaAt(2), 0);
  ASSERT_NE(next, nullptr);
  const glm::vec3 spot = AreaAt(2).m_TargetPointDatas[0].m_TargetPointTransform->GetTransform().GetPosition();
  EXPECT_EQ(next->GetPosition(), spot);
  // The index still names the area the shooter stands in, although the next area's target is
  // already out.
  EXPECT_EQ(m_World.Session()->AreaIndex, 1);
  const glm::vec3 shooter = m_Run.Player()->GetGameObject()->GetTransform().GetPosition();
  EXPECT_EQ(shooter, AreaAt(1).m_PlayerPointData.m_PlayerHidePointTransform->GetTransform().GetPosition());
  EXPECT_TRUE(m_World.Levels().IsAreaReadyC());
}

TEST_F(AreaFlowTest, AGoneTargetThatIsNotLiveLogsOneErrorAndCountsNothing) {
  ASSERT_TRUE(m_Run.RunToWaitingOpenScope());
  // The capture starts after the run is ready, so it holds just what the call below logs.
  sniper::test::LogCapture log;
  m_Run.controller->HandleTargetGone(-999999);
  EXPECT_EQ(log.CountContaining(engine::log::Level::Error, "-999999"), 1);
  EXPECT_EQ(m_World.Session()->PassTargetsKilled, 0);
}

TEST_F(AreaFlowTest, RequiredKillsDoneBeforeAReviveCompleteTheAreaAtOnce) {
  ASSERT_TRUE(m_Run.RunToWaitingOpenScope());
  m_Run.Shoot();
  // The counter is written straight into the session, without any kill. The value 2 equals area
  // 1's required count, so the revive itself has to notice that the area is done.
  m_World.Session()->PassTargetsKilled = 2;
  m_World.Session()->FinishingShot = true;  // the revive goes back to "Normal"
  m_World.Levels().SetLevelState(LevelState::ReLive);
  m_Run.controller->Revive();
  // No frame is stepped after Revive, so the state has to change within the call.
  EXPECT_EQ(m_Run.State(), LevelState::ProcessingArea);
  EXPECT_EQ(m_World.Camera()->restores, 1);
}

}  // namespace
}  // namespace sniper::level::test
