/*
 * Checks the helpers that put a scene object on a spline path and move it along one area of that
 * path. Each test fills the fixture's path with waypoints strung along z, calls a helper with the
 * mover's transform, then reads the result from the returned struct, the path's own fields and the
 * transform. Path positions are waypoint indices held as floats, so 2.0 means the third waypoint.
 */
#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/spline/SmoothSplinePath.h"
#include "level/path/SplinePathExtensions.h"
#include "tests/support/LogCapture.h"

namespace sniper::level {
namespace {

using engine::SplineWaypoint;

SplineWaypoint At(float z, int area = 0, float rollY = 0.0f) {
  SplineWaypoint w;
  w.position = {0.0f, 0.0f, z};
  w.startAreaIndex = area;
  w.rollY = rollY;
  return w;
}

// The scene must stay declared first, because the two references below bind to objects that it
// creates.
struct PathFixture : ::testing::Test {
  engine::Scene scene{"Paths"};
  engine::SmoothSplinePath& path = scene.CreateObject("Path").AddComponent<engine::SmoothSplinePath>();
  engine::GameObject& mover = scene.CreateObject("Mover");
};

TEST_F(PathFixture, PatrolSpawnClampsTheAttackIndexToTheEnd) {
  path.m_Waypoints = {At(0, 0, 90.0f), At(10), At(20)};
  path.AttackPosIndex = 7;
  // Index 7 is past the end of three waypoints and becomes 2, hence z = 20. The facing still comes
  // from waypoint 0, whose 90 degree turn points forward along +x.
  const PatrolSpawn spawn = PlaceOnPatrolPath(path, mover.GetTransform());
  EXPECT_FLOAT_EQ(spawn.position, 2.0f);
  EXPECT_FLOAT_EQ(path.m_Position, 2.0f);
  EXPECT_NEAR(mover.GetTransform().GetPosition().z, 20.0f, 1e-4f);
  EXPECT_NEAR(mover.GetTransform().Forward().x, 1.0f, 1e-4f) << "turned like the first waypoint";
}

TEST_F(PathFixture, PatrolSpawnOnASingleWaypointLandsOnPositionZero) {
  path.m_Waypoints = {At(5)};
  path.AttackPosIndex = 3;
  EXPECT_FLOAT_EQ(PlaceOnPatrolPath(path, mover.GetTransform()).position, 0.0f);
  EXPECT_NEAR(mover.GetTransform().GetPosition().z, 5.0f, 1e-4f);
}

TEST_F(PathFixture, AreaMoveRunsToTheAreasEndAndSkipsFollowPaths) {
  path.m_Waypoints = {At(0, 0), At(10, 0), At(20, 1), At(30, 1, 45.0f), At(40, 2)};
  EXPECT_FALSE(BeginAreaPathMove(&path, 0, mover.GetTransform()).run) << "IsStartFollow is on by default";
  EXPECT_FALSE(BeginAreaPathMove(nullptr, 0, mover.GetTransform()).run);
  path.IsStartFollow = false;
  // Area 1 owns indices 2 and 3, so the move ends at 3 and takes its end rotation, 45 degrees,
  // from that waypoint.
  const AreaPathMove move = BeginAreaPathMove(&path, 1, mover.GetTransform());
  ASSERT_TRUE(move.run);
  EXPECT_FLOAT_EQ(move.to, 3.0f);
  EXPECT_FLOAT_EQ(move.endEulerDegrees.y, 45.0f);
  EXPECT_EQ(path.m_CurAreaId, 1);
  // The step gets no transform: the path moves the one handed over in BeginAreaPathMove, so that
  // call has to come first.
  ApplyAreaPathMoveStep(path, 3.0f);
  EXPECT_NEAR(mover.GetTransform().GetPosition().z, 30.0f, 1e-4f);
  EXPECT_FLOAT_EQ(EvaluateAreaPathEase(path, 0.5f), 0.5f);
  path.m_Looped = true;
  path.m_CurAreaId = -1;
  EXPECT_FLOAT_EQ(BeginAreaPathMove(&path, 2, mover.GetTransform()).endEulerDegrees.y, 0.0f)
      << "the looped end index wraps to the first waypoint";
}

TEST_F(PathFixture, AnEaseOutsideTheLibraryIsLinearWithOneError) {
  path.m_TweenEase = 200;
  test::LogCapture capture;
  EXPECT_EQ(TweenEaseOf(path), framework::Ease::Linear);
  EXPECT_EQ(capture.ErrorCount(), 1);
  path.m_TweenEase = static_cast<std::uint8_t>(framework::Ease::InOutSine);
  // InOutSine passes through its midpoint: (1 - cos(90°)) / 2 = 0.5.
  EXPECT_FLOAT_EQ(EvaluatePathEase(path, 0.5f), 0.5f);
}

}  // namespace
}  // namespace sniper::level
