/*
 * Steps soldiers through their state machine in a simulated scene and checks which state follows
 * which, when, and where the soldier then stands. The tests show soldiers by way of
 * TerroristFixture, advance time with Frame, Run or RunUntil, and read back state, behaviour and
 * position. A standing soldier goes from the start state to the lookout after a drawn delay, and
 * from there to a patrol, a run or shooting, depending on flags held in Targets() and Levels().
 * All soldiers of a test share those flags, so tests that show soldiers in turn put them back in
 * between.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/spline/SmoothSplinePath.h"
#include "tests/targets/TerroristFixture.h"

namespace sniper::targets::test {
namespace {

using core::TargetKind;
using data::TargetStance;

class TerroristStatesTest : public TerroristFixture {
 protected:
  // A straight patrol path along +x from the start, in path units, walked in the given seconds.
  engine::SmoothSplinePath& Path(glm::vec3 start, float length, float seconds) {
    engine::GameObject& node = scene.CreateObject("PatrolPath");
    auto& path = node.AddComponent<engine::SmoothSplinePath>();
    // Three evenly spaced waypoints: a length of 10 puts them 0, 5 and 10 along x, so attack index
    // 0 is the start of the path and index 2 its far end.
    for (int i = 0; i < 3; ++i) {
      engine::SplineWaypoint point;
      point.position = start + glm::vec3(length * 0.5f * static_cast<float>(i), 0.0f, 0.0f);
      path.m_Waypoints.push_back(point);
    }
    path.AnimationTime = seconds;
    path.AttackPosIndex = 0;
    return path;
  }
  glm::vec3 PositionOf(const TerroristTargetEntity* soldier) const {
    return soldier->GetGameObject()->GetTransform().GetPosition();
  }
};

// The bag deals 0, 1, 2 and 3 seconds in no known order, so each soldier is measured against the
// delay it reports itself and not against a fixed time.
TEST_F(TerroristStatesTest, AStandingSoldierLeavesTheStartStateAfterItsDrawnDelayButNotWhilePaused) {
  std::vector<TerroristTargetEntity*> soldiers;
  std::vector<float> delays;
  for (int i = 0; i < 4; ++i) {
    soldiers.push_back(
        Soldier(Show(TargetKind::Target1, TargetStance::Stand, glm::vec3(3.0f * i, 0.0f, 0.0f))));
    ASSERT_NE(soldiers.back(), nullptr);
    delays.push_back(StateOf<TerroristStartState>(soldiers.back())->GetStartDelay());
  }
  std::vector<float> sorted = delays;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(sorted, (std::vector<float>{0.0f, 1.0f, 2.0f, 3.0f})) << "one draw of each from the bag";

  for (TerroristTargetEntity* soldier : soldiers) {
    soldier->Pause();
  }
  // Five seconds outlast the longest delay of 3, so a soldier that counted paused time would have
  // left the start state by now.
  Run(5.0f);
  for (TerroristTargetEntity* soldier : soldiers) {
    EXPECT_TRUE(In<TerroristStartState>(soldier)) << "paused time does not count";
    soldier->Resume();
  }
  // -1 marks a soldier not yet seen in the lookout. The first sighting overwrites it, and later
  // frames then leave the time alone.
  std::vector<float> leftAfter(4, -1.0f);
  for (float t = 0.0f; t < 4.0f; t += kFrame) {
    Frame();
    for (std::size_t i = 0; i < soldiers.size(); ++i) {
      if (leftAfter[i] < 0.0f && In<TerroristLookoutState>(soldiers[i])) {
        // Frame() has already run for this pass, so the time gone by is t + kFrame, not t.
        leftAfter[i] = t + kFrame;
      }
    }
  }
  for (std::size_t i = 0; i < soldiers.size(); ++i) {
    EXPECT_GT(leftAfter[i], delays[i]) << i;
    // The change can only be seen between frames, hence the slack: a delay of 1 must give a time
    // above 1 and at most 1 + 2 * kFrame.
    EXPECT_LE(leftAfter[i], delays[i] + 2.0f * kFrame) << i;
  }
}

// The crouching and prone soldiers reach the shoot state and keep the StandLook behaviour. For the
// standing one the scope view decides: with it off the alert does not bring it to shoot, with it
// on it gets there and ends in Attack.
TEST_F(TerroristStatesTest, TheAlertSendsEachPoseItsOwnWay) {
  struct Case {
    const char* name;
    TargetStance stance;
    bool shootingView;
    bool reachesShoot;
    TargetBehaviour behaviour;
  };
  const std::vector<Case> cases = {
      {"crouching, view off", TargetStance::Crouch, false, true, TargetBehaviour::StandLook},
      {"prone, view on", TargetStance::Prone, true, true, TargetBehaviour::StandLook},
      {"standing, view off", TargetStance::Stand, false, false, TargetBehaviour::StandLook},
      {"standing, view on: runs to its own spot", TargetStance::Stand, true, true, TargetBehaviour::Attack},
  };
  for (const Case& c : cases) {
    // Targets() and Levels() carry over from one pass to the next, so the alert and the view are
    // cleared before the soldier is shown. Otherwise it would start out under the conditions of
    // the previous case.
    Targets().SetTriggeredFlag(false);
    Levels().SetIsShooting(false);
    const int id = Show(TargetKind::Target2, c.stance);
    TerroristTargetEntity* soldier = Soldier(id);
    ASSERT_NE(soldier, nullptr) << c.name;
    if (c.stance == TargetStance::Stand) {
      // A standing soldier first sits out a start delay of up to 3 seconds, so the alert is held
      // back until it looks out. The other two stances are alerted straight after the show.
      ASSERT_TRUE(RunUntil([&] { return In<TerroristLookoutState>(soldier); }, 4.0f)) << c.name;
    }
    Levels().SetLevelState(core::LevelState::Normal);
    Levels().SetIsShooting(c.shootingView);
    Alert();
    // The standing soldier has not left its spot, so its run has no distance to cover and fits
    // into this quarter second.
    Run(0.25f);
    EXPECT_EQ(In<TerroristShootState>(soldier), c.reachesShoot) << c.name;
    EXPECT_EQ(soldier->GetBehaviour(), c.behaviour) << c.name;
    tracker->HideEntityById(id);
    Frame();
  }
}

// Start delays and patrol waits are both drawn, so the test notes clock times as things happen and
// compares them with the waits the soldiers report. Which of the two leads is found out at run
// time as well.
TEST_F(TerroristStatesTest,
       TheFirstLookoutOfTheAreaPatrolsAtOnceTheOthersAfterTheirWaitAndTheLegEndsAtThePathsEnd) {
  engine::SmoothSplinePath& firstPath = Path(glm::vec3(0.0f), 10.0f, 2.0f);
  engine::SmoothSplinePath& secondPath = Path(glm::vec3(0.0f, 0.0f, 20.0f), 10.0f, 2.0f);
  std::vector<TerroristTargetEntity*> soldiers = {
      Soldier(Show(TargetKind::Target1, TargetStance::Stand, glm::vec3(0.0f), &firstPath)),
      Soldier(Show(TargetKind::Target1, TargetStance::Stand, glm::vec3(0.0f), &secondPath))};
  ASSERT_NE(soldiers[0], nullptr);
  ASSERT_NE(soldiers[1], nullptr);
  // The start delays differ (one bag), so the two reach the lookout at different times.
  std::vector<double> lookoutAt(2, -1.0);
  std::vector<float> waits(2, 0.0f);
  // The predicate also does the measuring: it notes the clock and the drawn wait the first time
  // each soldier is seen in the lookout, and ends the run once both have been noted.
  ASSERT_TRUE(RunUntil(
      [&] {
        for (std::size_t i = 0; i < 2; ++i) {
          if (lookoutAt[i] < 0.0 && In<TerroristLookoutState>(soldiers[i])) {
            lookoutAt[i] = clock;
            waits[i] = StateOf<TerroristLookoutState>(soldiers[i])->GetPatrolWait();
          }
        }
        return lookoutAt[0] >= 0.0 && lookoutAt[1] >= 0.0;
      },
      4.0f));
  Run(0.5f);
  EXPECT_FALSE(In<TerroristPatrolState>(soldiers[0]) || In<TerroristPatrolState>(soldiers[1]))
      << "no patrol before the scope has been opened";

  Levels().SetIsShooting(true);
  // A wait can run out while the view is still closed. The soldier then leaves when the view
  // opens, so that time is needed for the upper bound at the end.
  const double viewOn = clock;
  Frame();
  ASSERT_TRUE(In<TerroristPatrolState>(soldiers[0]) || In<TerroristPatrolState>(soldiers[1]))
      << "the first to look leaves at once";
  EXPECT_TRUE(Targets().HasFirstMover());
  const std::size_t leader = In<TerroristPatrolState>(soldiers[0]) ? 0 : 1;
  const std::size_t other = 1 - leader;
  // Both may set off in this same frame if the other's wait was already over. Its time is then the
  // current clock, and watchOther does not touch it again.
  double otherLeftAt = In<TerroristPatrolState>(soldiers[other]) ? clock : -1.0;
  auto watchOther = [&] {
    if (otherLeftAt < 0.0 && In<TerroristPatrolState>(soldiers[other])) {
      otherLeftAt = clock;
    }
  };

  TerroristTargetEntity* walker = soldiers[leader];
  engine::SmoothSplinePath& walked = leader == 0 ? firstPath : secondPath;
  // The other soldier may leave during the leader's 2 second leg, so it is watched here too;
  // looking only afterwards would note too late a time.
  EXPECT_TRUE(RunUntil(
      [&] {
        watchOther();
        return In<TerroristLookoutState>(walker);
      },
      3.0f));
  EXPECT_FLOAT_EQ(walked.m_Position, walked.GetEndPosition());
  EXPECT_NEAR(
      glm::distance(PositionOf(walker), walked.PointAt(walked.GetEndPosition(), walked.m_PositionUnits)),
      0.0f, 1e-3f);
  ASSERT_TRUE(RunUntil(
      [&] {
        watchOther();
        return otherLeftAt >= 0.0;
      },
      7.0f));
  EXPECT_GE(otherLeftAt - lookoutAt[other] + 1e-6, static_cast<double>(waits[other]))
      << "the other waits its drawn time";
  // The other leaves at the later of two times. Looking out at 1 s with a wait of 3 and the view
  // on at 3.5 gives max(4, 3.5) = 4; with a wait of 2 it gives 3.5.
  EXPECT_LE(otherLeftAt - std::max(lookoutAt[other] + waits[other], viewOn), 2.0 * kFrame);
  EXPECT_EQ(walker->GetBehaviour(), TargetBehaviour::StandLook);
}

TEST_F(TerroristStatesTest, APatrolStartingAtThePathsEndWalksBackFacingAlongTheReversedPath) {
  engine::SmoothSplinePath& path = Path(glm::vec3(0.0f), 10.0f, 2.0f);
  // Index 2 is the last waypoint, at x = 10. It is set before the show because the soldier is
  // placed by it.
  path.AttackPosIndex = 2;
  TerroristTargetEntity* soldier =
      Soldier(Show(TargetKind::Target1, TargetStance::Stand, glm::vec3(0.0f), &path));
  ASSERT_NE(soldier, nullptr);
  EXPECT_NEAR(PositionOf(soldier).x, 10.0f, 1e-3f) << "shown at its attack index";
  Levels().SetIsShooting(true);
  ASSERT_TRUE(RunUntil([&] { return In<TerroristPatrolState>(soldier); }, 4.0f));
  EXPECT_TRUE(StateOf<TerroristPatrolState>(soldier)->IsReversing());
  // One second is half of the 2 second leg, so the facing is read in mid-walk.
  Run(1.0f);
  const glm::vec3 facing = soldier->GetGameObject()->GetTransform().Forward();
  EXPECT_LT(facing.x, -0.9f);
  EXPECT_NEAR(facing.y, 0.0f, 1e-4f);
  ASSERT_TRUE(RunUntil([&] { return In<TerroristLookoutState>(soldier); }, 2.0f));
  EXPECT_FLOAT_EQ(path.m_Position, path.GetStartUnit(path.m_PositionUnits));
}

TEST_F(TerroristStatesTest, AnAlertedPatrollerRunsStraightBackToItsAttackPointAndShoots) {
  engine::SmoothSplinePath& path = Path(glm::vec3(0.0f), 12.0f, 4.0f);
  TerroristTargetEntity* soldier =
      Soldier(Show(TargetKind::Target1, TargetStance::Stand, glm::vec3(0.0f), &path));
  ASSERT_NE(soldier, nullptr);
  EnterShooting();
  ASSERT_TRUE(RunUntil([&] { return In<TerroristPatrolState>(soldier); }, 4.0f));
  // Half of the 4 second leg takes the soldier away from its attack point at the origin. The 3
  // units required below are a full second of running, so the half second measured later cannot
  // reach the goal.
  Run(2.0f);
  const float away = glm::distance(PositionOf(soldier), glm::vec3(0.0f));
  ASSERT_GT(away, 3.0f);
  Alert();
  Frame();
  EXPECT_TRUE(In<TerroristRunState>(soldier)) << "the first shot turns a patroller into a runner at once";
  EXPECT_EQ(soldier->GetBehaviour(), TargetBehaviour::Run);
  const glm::vec3 from = PositionOf(soldier);
  Run(0.5f);
  EXPECT_NEAR(glm::distance(from, PositionOf(soldier)), 1.5f, 0.1f) << "three units a second";
  // The time allowed grows with the distance: 6 units at three a second take 2 seconds, plus one
  // second to spare.
  ASSERT_TRUE(RunUntil([&] { return In<TerroristShootState>(soldier); }, away / 3.0f + 1.0f));
  EXPECT_LT(glm::distance(PositionOf(soldier), glm::vec3(0.0f)), TerroristRunState::kArriveDistance);
  EXPECT_EQ(soldier->GetBehaviour(), TargetBehaviour::Attack);
}

TEST_F(TerroristStatesTest, GameoverStopsARunnerWhereItIsAndAKillInAnyStateLeadsToTheDeadState) {
  engine::SmoothSplinePath& path = Path(glm::vec3(0.0f), 12.0f, 4.0f);
  TerroristTargetEntity* runner =
      Soldier(Show(TargetKind::Target1, TargetStance::Stand, glm::vec3(0.0f), &path));
  ASSERT_NE(runner, nullptr);
  // The way back of 30 units takes about 10 seconds at three units a second, so the runner is
  // still far from its goal when the game is over.
  runner->GetGameObject()->GetTransform().SetPosition(glm::vec3(30.0f, 0.0f, 0.0f));
  EnterShooting();
  Alert();
  ASSERT_TRUE(RunUntil([&] { return In<TerroristRunState>(runner); }, 4.0f));
  Levels().SetLevelState(core::LevelState::Gameover);
  const glm::vec3 stopped = PositionOf(runner);
  Frame();
  EXPECT_TRUE(In<TerroristShootState>(runner));
  EXPECT_EQ(PositionOf(runner), stopped);

  Levels().SetLevelState(core::LevelState::Normal);
  Targets().SetTriggeredFlag(false);
  Levels().SetIsShooting(false);
  struct Case {
    const char* name;
    TargetStance stance;
    bool waitForLookout;
  };
  for (const Case& c :
       {Case{"start", TargetStance::Stand, false}, Case{"hold pose", TargetStance::Prone, false},
        Case{"lookout", TargetStance::Stand, true}}) {
    TerroristTargetEntity* soldier = Soldier(Show(TargetKind::Target3, c.stance));
    ASSERT_NE(soldier, nullptr) << c.name;
    if (c.waitForLookout) {
      ASSERT_TRUE(RunUntil([&] { return In<TerroristLookoutState>(soldier); }, 4.0f)) << c.name;
    }
    soldier->ApplyDamage(1000.0f);
    Frame();
    EXPECT_TRUE(In<TerroristDeadState>(soldier)) << c.name;
  }
  // The runner has stayed in the shoot state through the loop above, so killing it last covers
  // that state too.
  runner->ApplyDamage(1000.0f);
  Frame();
  EXPECT_TRUE(In<TerroristDeadState>(runner)) << "shoot";
}

TEST_F(TerroristStatesTest, ASoldierRidingAnotherTargetShootsFromItsSeatAndFallsFreeWhenKilled) {
  const int carrierId = Show(TargetKind::Target2, TargetStance::Crouch, glm::vec3(0.0f, 0.0f, 10.0f));
  const int riderId = Show(TargetKind::Target1, TargetStance::Stand, glm::vec3(0.0f, 0.0f, 10.0f));
  ASSERT_TRUE(entities.AttachEntity(riderId, carrierId));
  TerroristTargetEntity* rider = Soldier(riderId);
  ASSERT_NE(rider, nullptr);
  EXPECT_TRUE(rider->RidesAnotherTarget());
  ASSERT_TRUE(RunUntil([&] { return In<TerroristLookoutState>(rider); }, 4.0f));
  EnterShooting();
  Alert();
  Frame();
  EXPECT_TRUE(In<TerroristShootState>(rider)) << "a rider never runs";
  EXPECT_EQ(rider->GetBehaviour(), TargetBehaviour::Attack);
  // No frame runs between the damage and the checks, so the rider has to come free within
  // ApplyDamage itself.
  rider->ApplyDamage(1000.0f);
  EXPECT_EQ(entities.GetParentEntity(riderId), nullptr) << "detached when its kill is reported";
  EXPECT_FALSE(rider->RidesAnotherTarget());
}

}  // namespace
}  // namespace sniper::targets::test
