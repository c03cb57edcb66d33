/*
 * Runs the level controller in a stepped test world and checks spawning, pausing, music, the
 * result delay, hiding and the end of a level. Begin loads the scene, starts a level, binds its
 * layout and lets ControllerRun start the controller; the tests then step frames until a state is
 * reached. Shows and pauses take effect in later frames, so checks follow a Step or a RunUntil.
 * World and run are shared through the fixture, and the expected spots are read from the same
 * layout the controller uses.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/events/LevelFlowEvents.h"
#include "core/sound/SoundHelper.h"
#include "engine/math/MathConventions.h"
#include "engine/spline/SmoothSplinePath.h"
#include "level/path/SplinePathExtensions.h"
#include "tests/level/LevelAnalyticsFake.h"
#include "tests/level/LevelFixture.h"
#include "tests/support/LogCapture.h"

namespace sniper::level::test {
namespace {

using core::LevelState;

// Levels of the content scene desert_01: level 1 has areas [], [Target1], [Target1, Target2];
// level 2 has [], [Target1, Target1], [Target2, TargetDrum, Target3].
class LevelControllerTest : public ::testing::Test {
 protected:
  // The order is fixed: the layout is looked up for the started level, and the controller starts
  // with it already bound.
  void Begin(int levelId) {
    m_World.LoadScene();
    m_World.StartLevel(levelId);
    ASSERT_NE(m_World.BindLayout(), nullptr);
    m_Run.Begin();
  }
  // The id must belong to an area of the bound layout, as the result is dereferenced directly;
  // call it only after Begin.
  const data::LevelAreaRecord& AreaAt(int id) const { return *m_World.Session()->GetLayout()->GetArea(id); }
  glm::vec3 SpotOf(const engine::ObjectHandle& spot) const { return spot->GetTransform().GetPosition(); }
  // Gives the number of frames it took, at 64 a second. The limit of 400 is 6.25 s, well above the
  // longest delay tested.
  int FramesUntilOpen(core::UIFormId form) {
    return m_World.RunUntil([&] { return m_World.IsOpen(form); }, 400);
  }

  LevelWorld m_World;
  ControllerRun m_Run{m_World};
};

TEST_F(LevelControllerTest, ShowsTheShooterAtTheStartSpotAndTheNextAreasTargetsAtTheirSpots) {
  sniper::test::LogCapture log;
  Begin(2);
  EXPECT_EQ(m_Run.State(), LevelState::ProcessingArea);
  RecordingSceneProps* props = m_World.PropsOf(*m_World.Session()->GetLayout());
  ASSERT_NE(props, nullptr);
  EXPECT_EQ(props->prepares, 1);
  // The shows have only been requested so far, so the area cannot be ready right after Begin.
  EXPECT_FALSE(m_World.Levels().IsAreaReadyC());
  ASSERT_GT(m_World.RunUntil([&] { return m_Run.controller->GetRegisteredCount() == 2; }, 20), 0);
  EXPECT_TRUE(m_World.Levels().IsAreaReadyC()) << "the last of the area's targets is shown";

  ASSERT_NE(m_Run.Player(), nullptr);
  // The player stands at the spot of area 0, while the targets already belong to area 1, the area
  // it will move to.
  EXPECT_EQ(m_Run.Player()->GetGameObject()->GetTransform().GetPosition(),
            SpotOf(AreaAt(0).m_PlayerPointData.m_PlayerHidePointTransform));
  EXPECT_EQ(m_World.Players().PlayerEntityRef, *m_Run.controller->GetPlayerEntityId());
  for (std::size_t i = 0; i < 2; ++i) {
    targets::TargetableEntity* target = m_Run.TargetOf(AreaAt(1), i);
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(target->GetPosition(), SpotOf(AreaAt(1).m_TargetPointDatas[i].m_TargetPointTransform));
  }
  EXPECT_TRUE(m_World.IsOpen(core::UIFormId::UIBattleForm));
  EXPECT_EQ(m_World.Camera()->movesTo, 1);

  ASSERT_TRUE(m_Run.RunToWaitingOpenScope());
  // By the time the level waits for the scope, the player has moved on to area 1 and the index
  // with it.
  EXPECT_EQ(m_World.Session()->AreaIndex, 1);
  EXPECT_EQ(m_Run.Player()->GetGameObject()->GetTransform().GetPosition(),
            SpotOf(AreaAt(1).m_PlayerPointData.m_PlayerHidePointTransform));
  EXPECT_EQ(log.ErrorCount(), 0);
}

TEST_F(LevelControllerTest, TheLevelEntryIsReportedOnceWithTheCurrentLevel) {
  RecordingLevelAnalytics analytics;
  Begin(2);
  EXPECT_EQ(analytics.entries, std::vector<std::int32_t>{2});
  // Further frames must not report the entry again.
  m_World.Steps(10);
  EXPECT_EQ(analytics.entries.size(), 1u);
}

TEST_F(LevelControllerTest, ATargetThatIsNeverShownKeepsTheAreaWaiting) {
  Begin(2);
  // The spawns go out when the player is ready; the player's serial id is taken first.
  // The player and both targets requested: the targets' shows are still on their way.
  ASSERT_GT(m_World.RunUntil([&] { return m_Run.controller->GetEntityTracker()->PendingCount() == 3; }, 20), 0);
  // Ids count downwards and the player takes the first one, p; the two targets get p - 1 and p -
  // 2, so this is the second target.
  const int second = *m_Run.controller->GetPlayerEntityId() - 2;
  ASSERT_FALSE(m_Run.controller->GetEntityTracker()->IsTracking(second)) << "still on its way";
  // Hiding an entity that is still on its way cancels its show. The area keeps waiting for a
  // registration that will not come, so the count stays at 1.
  m_Run.controller->HideEntity(second);
  m_World.Steps(100);
  EXPECT_EQ(m_Run.controller->GetRegisteredCount(), 1);
  EXPECT_FALSE(m_World.Levels().IsAreaReadyC());
  EXPECT_EQ(m_Run.State(), LevelState::ProcessingArea);
}

TEST_F(LevelControllerTest, ATargetOnAPatrolPathStandsAtTheAttackIndexWithTheFirstWaypointsTurn) {
  Begin(1);
  engine::GameObject& pathObject = m_World.m_World.CreateObject("Patrol");
  pathObject.GetTransform().SetPosition({100.0f, 0.0f, 0.0f});
  auto& path = pathObject.AddComponent<engine::SmoothSplinePath>();
  // Only the first waypoint has a turn, 10 and 30; its third value, 5, must not appear in the
  // result, which is compared with (10, 30, 0).
  path.m_Waypoints = {{0, {0, 0, 0}, 10.0f, 30.0f, 5.0f}, {0, {10, 0, 0}, 0, 0, 0}, {0, {20, 0, 5}, 0, 0, 0}};
  path.AttackPosIndex = 1;
  data::TargetSpawnRecord record = AreaAt(1).m_TargetPointDatas[0];
  record.TargetPatrolPath = pathObject.GetHandle();
  const int before = static_cast<int>(m_Run.Targets().size());
  m_Run.controller->SpawnTarget(core::TargetKind::Target2, record);
  ASSERT_GT(m_World.RunUntil([&] { return static_cast<int>(m_Run.Targets().size()) > before; }, 20), 0);
  targets::TargetableEntity* target = m_Run.Targets().back();
  // The path's own position is set to the attack index as well, and the target stands at the point
  // for 1, while its turn comes from waypoint 0.
  EXPECT_EQ(path.m_Position, 1.0f);
  const glm::vec3 expected = path.PointAt(1.0f, engine::PathPositionUnits::PathUnits);
  EXPECT_NEAR(glm::distance(target->GetPosition(), expected), 0.0f, 1e-4f);
  const glm::quat turn = target->GetGameObject()->GetTransform().GetRotation();
  EXPECT_NEAR(std::abs(glm::dot(turn, engine::math::FromEuler(10.0f, 30.0f, 0.0f))), 1.0f, 1e-4f);
}

TEST_F(LevelControllerTest, PauseStopsEveryTrackedEntityTimerAndTheMusicAndResumeRestartsThem) {
  Begin(1);
  ASSERT_TRUE(m_Run.RunToWaitingOpenScope());
  ASSERT_TRUE(m_World.Levels().PauseLevel());
  // The pause reaches the controller in the next step, so the flags are read after it.
  m_World.Step();
  ASSERT_TRUE(m_Run.controller->IsPaused());
  for (targets::TargetableEntity* target : m_Run.Targets()) {
    EXPECT_TRUE(target->IsPaused());
  }
  EXPECT_TRUE(m_Run.Player()->IsPaused());
  EXPECT_EQ(m_World.Camera()->tweenPauses, 1);
  const std::optional<int> ambience = m_Run.controller->GetAmbienceSoundId();
  ASSERT_TRUE(ambience);
  EXPECT_FALSE(m_World.m_Sound.IsPlaying(*ambience));

  // The 12 s music timer stands still while paused.
  m_World.Steps(64 * 13);
  EXPECT_EQ(m_Run.controller->GetKillStreakMusic(), core::MusicId::None);
  EXPECT_FALSE(core::SoundHelper::CurrentMusic());

  ASSERT_TRUE(m_World.Levels().ResumeLevel());
  m_World.Step();
  EXPECT_FALSE(m_Run.controller->IsPaused());
  for (targets::TargetableEntity* target : m_Run.Targets()) {
    EXPECT_FALSE(target->IsPaused());
  }
  EXPECT_FALSE(m_Run.Player()->IsPaused());
  EXPECT_EQ(m_World.Camera()->tweenResumes, 1);
  EXPECT_FALSE(m_World.m_Sound.IsPlaying(*ambience)) << "the ambience is not restarted";
  // The limit of 13 s is enough whether the timer continues or starts over after the pause.
  ASSERT_GT(m_World.RunUntil([&] { return m_Run.controller->GetKillStreakMusic() != core::MusicId::None; }, 64 * 13), 0);
  EXPECT_EQ(m_Run.controller->GetKillStreakMusic(), core::MusicId::bgm_sniper_low);
  EXPECT_TRUE(core::SoundHelper::CurrentMusic());
}

TEST_F(LevelControllerTest, TheAmbienceGivesWayToKillStreakMusicAfterTwelveSeconds) {
  Begin(1);
  const std::optional<int> ambience = m_Run.controller->GetAmbienceSoundId();
  ASSERT_TRUE(ambience);
  EXPECT_TRUE(m_World.m_Sound.IsPlaying(*ambience));
  // Stops at frame 764, just short of the 768 frames that make 12 s; the next 8 frames carry it
  // past that point.
  m_World.Steps(64 * 12 - 4);
  EXPECT_EQ(m_Run.controller->GetKillStreakMusic(), core::MusicId::None);
  m_World.Steps(8);
  EXPECT_EQ(m_Run.controller->GetKillStreakMusic(), core::MusicId::bgm_sniper_low);
  EXPECT_FALSE(m_Run.controller->GetAmbienceSoundId());
  EXPECT_FALSE(m_World.m_Sound.IsPlaying(*ambience));
}

TEST_F(LevelControllerTest, KillStreakMusicFollowsTheKillRatio) {
  Begin(1);
  struct Case {
    int killed;
    int total;
    core::MusicId music;
  };
  // Up to 0.2 gives the low track, 0.3 to 0.5 the medium one and 0.6 upwards the high one. A total
  // of 0 is allowed: no kills count as low, one kill as high.
  const Case cases[] = {{0, 10, core::MusicId::bgm_sniper_low},  {2, 10, core::MusicId::bgm_sniper_low},
                        {3, 10, core::MusicId::bgm_sniper_med},  {5, 10, core::MusicId::bgm_sniper_med},
                        {6, 10, core::MusicId::bgm_sniper_high}, {10, 10, core::MusicId::bgm_sniper_high},
                        {0, 0, core::MusicId::bgm_sniper_low},   {1, 0, core::MusicId::bgm_sniper_high}};
  for (const Case& c : cases) {
    // Puts both numbers into one trace value: 3 of 10 shows as 310.
    SCOPED_TRACE(c.killed * 100 + c.total);
    m_World.Session()->KilledTotal = c.killed;
    m_World.Session()->LevelPassTargetTotal = c.total;
    m_Run.controller->UpdateKillStreakMusic();
    EXPECT_EQ(m_Run.controller->GetKillStreakMusic(), c.music);
    EXPECT_FALSE(m_Run.controller->GetAmbienceSoundId());
  }
}

TEST_F(LevelControllerTest, TheResultScreenOpensAfterTheResultDelayAtNormalSpeed) {
  struct Case {
    core::LevelResult result;
    bool killCam;
    double seconds;
  };
  // A failure waits 1.2 s, but a failure on a kill-camera shot waits 2.0 s, as long as a success.
  const Case cases[] = {{core::LevelResult::Success, false, 2.0},
                        {core::LevelResult::Fail, false, 1.2},
                        {core::LevelResult::Fail, true, 2.0}};
  Begin(1);
  ASSERT_TRUE(m_Run.RunToWaitingOpenScope());
  for (const Case& c : cases) {
    SCOPED_TRACE(core::ToString(c.result));
    m_World.Session()->IsKillCamShot = c.killCam;
    m_World.SetGameSpeed(0.1f);  // a result reached in slow motion
    m_Run.controller->ShowResult(c.result);
    // The speed has to be back at 1 before the delay runs. At 0.1 a delay of 2 s would last 1280
    // frames, far over the limit of FramesUntilOpen.
    EXPECT_EQ(m_World.m_Base.GetGameSpeed(), 1.0f);
    const int frames = FramesUntilOpen(core::UIFormId::UIResultForm);
    // 2.0 s are 128 frames and 1.2 s are 76.8, so the tolerance of 2 absorbs the part frame.
    EXPECT_NEAR(frames, c.seconds * 64.0, 2.0);
    PlaceholderForm* form = m_World.OpenForm(core::UIFormId::UIResultForm);
    ASSERT_NE(form, nullptr);
    // The pointer form of any_cast gives null when the type differs, so wrong user data fails the
    // check below instead of throwing.
    const auto* args = std::any_cast<std::vector<std::any>>(&form->lastUserData);
    ASSERT_NE(args, nullptr);
    ASSERT_EQ(args->size(), 2u);
    EXPECT_EQ(std::any_cast<bool>(args->at(0)), c.result == core::LevelResult::Success);
    EXPECT_EQ(m_World.Levels().GetLastResult(), c.result);
    // The screen must be closed again, or the next case would find it open in its first frame.
    m_World.m_Screens.CloseUIForm(*form->GetUIForm());
    m_World.Step();
  }
}

TEST_F(LevelControllerTest, RepeatedHideRequestsHideAnEntityOnceAndSayNothing) {
  Begin(1);
  ASSERT_TRUE(m_Run.RunToWaitingOpenScope());
  targets::TargetableEntity* target = m_Run.TargetOf(AreaAt(1), 0);
  ASSERT_NE(target, nullptr);
  const int id = target->GetEntityId();
  // Capture starts only here, so messages from the start of the level do not count.
  sniper::test::LogCapture log;
  m_Run.controller->QueueEntityHide(id);
  m_Run.controller->QueueEntityHide(id);
  EXPECT_EQ(m_Run.controller->GetHideQueue(), std::vector<int>{id});
  m_Run.controller->HideEntity(id);
  m_Run.controller->HideEntity(id);
  // The id is still queued although its entity is already hidden; emptying the queue must skip it
  // without an error.
  m_Run.controller->HideQueuedRagdolls();
  m_World.Step();
  EXPECT_FALSE(m_World.m_Entities.HasEntity(id));
  EXPECT_TRUE(m_Run.controller->GetHideQueue().empty());
  EXPECT_EQ(log.ErrorCount(), 0);
}

TEST_F(LevelControllerTest, QueuedBodiesLeaveSightAndAreHiddenAtTheNextArea) {
  Begin(1);
  ASSERT_TRUE(m_Run.RunToWaitingOpenScope());
  targets::TargetableEntity* target = m_Run.TargetOf(AreaAt(1), 0);
  ASSERT_NE(target, nullptr);
  const int id = target->GetEntityId();
  m_Run.controller->QueueEntityHide(id);
  m_Run.controller->BeginArea();
  // No step runs in between, so the hide has to happen within BeginArea itself.
  EXPECT_FALSE(m_World.m_Entities.HasEntity(id));
}

TEST_F(LevelControllerTest, EndLevelClosesTheBattleScreenQuitsTheCameraAndHidesEverything) {
  Begin(1);
  ASSERT_TRUE(m_Run.RunToWaitingOpenScope());
  // Read before the end of the level, because the id is needed afterwards to ask whether the sound
  // still plays.
  const std::optional<int> ambience = m_Run.controller->GetAmbienceSoundId();
  ASSERT_TRUE(ambience);
  m_Run.End();
  m_World.Step();
  EXPECT_FALSE(m_World.IsOpen(core::UIFormId::UIBattleForm));
  EXPECT_EQ(m_World.Camera()->quits, 1);
  // The count includes the player, so nothing may be left, and the player reference must go back
  // to the no-entity value.
  EXPECT_EQ(m_World.m_Entities.GetEntityCount(), 0);
  EXPECT_EQ(m_World.Players().PlayerEntityRef, data::PlayerDataModule::kNoEntity);
  EXPECT_FALSE(m_World.m_Sound.IsPlaying(*ambience));
  EXPECT_EQ(m_World.Targets().RegisteredCount(), 0);
}

TEST_F(LevelControllerTest, AnAreaWithNothingToSpawnIsReadyAtOnce) {
  m_World.LoadScene();
  m_World.StartLevel(1);
  // The session gets a pointer to this local record, so the level is ended at the bottom of the
  // test while the record still exists.
  data::LevelLayoutRecord layout;
  layout.m_ScenesAreaDatas = {data::LevelAreaRecord(0), data::LevelAreaRecord(1)};
  // Area 0 gets a start spot for the player; area 1 stays empty, so there is no show to wait for
  // and the level must still move on.
  layout.m_ScenesAreaDatas[0].m_PlayerPointData.m_PlayerHidePointTransform =
      m_World.m_World.CreateObject("Start").GetHandle();
  m_World.Session()->SetLayout(&layout);
  m_Run.Begin();
  ASSERT_TRUE(m_Run.RunToWaitingOpenScope());
  EXPECT_TRUE(m_World.Levels().IsAreaReadyC());
  m_Run.End();
}

}  // namespace
}  // namespace sniper::level::test
