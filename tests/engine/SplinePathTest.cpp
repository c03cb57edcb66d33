/*
 * Checks a spline path's geometry, its three position units, looping, areas and node transform,
 * and then the mover that animates a position along it. Path units count waypoints, so 1.5 lies
 * between the second and third waypoint, while distance and normalized positions depend on the
 * computed length. Tests edit the path's public fields directly and expect the next query to take
 * the change into account. The mover keeps the clock, but the position it produces is stored in
 * the path, which is also where the end check reads it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/math/MathConventions.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/spline/SmoothSplinePath.h"
#include "engine/spline/SplinePathMover.h"

namespace sniper::engine {
namespace {

SplineWaypoint Point(float x, float y, float z, int area = 0, float rollZ = 0.0f) {
  SplineWaypoint w;
  w.position = {x, y, z};
  w.startAreaIndex = area;
  w.rollZ = rollZ;
  return w;
}

// GoogleTest builds a new fixture for each test, so a test starts with an empty path. The scene
// must be declared before the path, because members are initialized in order and the path is
// created inside it.
struct SplineFixture : ::testing::Test {
  Scene scene{"Splines"};
  SmoothSplinePath& path = scene.CreateObject("Path").AddComponent<SmoothSplinePath>();

  // Length of the curve between two path-unit positions by fine sampling.
  float TrueLength(float from, float to) const {
    constexpr int kSamples = 20000;
    float total = 0.0f;
    glm::vec3 previous = path.EvaluateLocalPosition(from);
    for (int i = 1; i <= kSamples; ++i) {
      const glm::vec3 p = path.EvaluateLocalPosition(from + (to - from) * static_cast<float>(i) / kSamples);
      total += glm::length(p - previous);
      previous = p;
    }
    return total;
  }
};

TEST_F(SplineFixture, NewPathHoldsTheGameDefaults) {
  EXPECT_FALSE(path.IsCustomAnim);
  EXPECT_TRUE(path.IsStartFollow);
  EXPECT_EQ(path.m_TweenEase, 0);
  EXPECT_FLOAT_EQ(path.AnimationTime, 5.0f);
  EXPECT_FLOAT_EQ(path.m_Position, 0.0f);
  // The value that stands for no current area, with which the end position is the end of the whole
  // path.
  EXPECT_EQ(path.m_CurAreaId, -1);
  EXPECT_EQ(path.AttackPosIndex, 0);
  EXPECT_FALSE(path.m_FollowTarget.WasSet());
  EXPECT_EQ(path.m_PositionUnits, PathPositionUnits::PathUnits);
  EXPECT_EQ(path.m_TargetPathType, SplinePathKind::None);
  EXPECT_EQ(path.m_Resolution, 20);
  EXPECT_FALSE(path.m_Looped);
}

TEST_F(SplineFixture, StraightPathEvaluatesAtEndsAndMiddleInEveryUnit) {
  path.m_Waypoints = {Point(0, 0, 0), Point(0, 0, 10), Point(0, 0, 20)};
  EXPECT_NEAR(path.GetLength(), 20.0f, 1e-3f);
  struct Case {
    float position;
    PathPositionUnits units;
    float z;
  };
  // The waypoints are 10 apart, so path unit 1, distance 10 and normalized 0.5 are the same point.
  // The last two cases lie outside the open path and are clamped: 7 path units to z = 20 and a
  // distance of -3 to z = 0.
  const Case cases[] = {
      {0.0f, PathPositionUnits::PathUnits, 0.0f},   {1.0f, PathPositionUnits::PathUnits, 10.0f},
      {2.0f, PathPositionUnits::PathUnits, 20.0f},  {0.0f, PathPositionUnits::Distance, 0.0f},
      {5.0f, PathPositionUnits::Distance, 5.0f},    {20.0f, PathPositionUnits::Distance, 20.0f},
      {0.5f, PathPositionUnits::Normalized, 10.0f}, {1.0f, PathPositionUnits::Normalized, 20.0f},
      {7.0f, PathPositionUnits::PathUnits, 20.0f},  {-3.0f, PathPositionUnits::Distance, 0.0f},
  };
  for (const Case& c : cases) {
    const glm::vec3 p = path.PointAt(c.position, c.units);
    EXPECT_NEAR(p.z, c.z, 1e-2f) << c.position << " " << ToString(c.units);
    EXPECT_NEAR(p.x, 0.0f, 1e-4f);
  }
  EXPECT_FLOAT_EQ(path.GetStartUnit(PathPositionUnits::Distance), 0.0f);
  EXPECT_NEAR(path.GetEndUnit(PathPositionUnits::Distance), 20.0f, 1e-3f);
  EXPECT_FLOAT_EQ(path.GetEndUnit(PathPositionUnits::Normalized), 1.0f);
  // Three waypoints on an open path span two segments.
  EXPECT_FLOAT_EQ(path.GetEndUnit(PathPositionUnits::PathUnits), 2.0f);
}

TEST_F(SplineFixture, ArcLengthPositionsMatchTheTrueLength) {
  path.m_Waypoints = {Point(0, 0, 0), Point(10, 0, 5), Point(12, 3, 15), Point(0, 0, 20), Point(-8, 0, 30)};
  const float trueLength = TrueLength(0.0f, 4.0f);
  EXPECT_NEAR(path.GetLength(), trueLength, trueLength * 0.002f);
  for (float distance : {3.0f, 11.0f, 25.0f, 40.0f}) {
    const float units = path.ToPathUnits(distance, PathPositionUnits::Distance);
    // Measures the curve up to the converted position, which tests the conversion against the
    // geometry. The check after it tests just that the two conversions undo each other, so it can
    // be much tighter.
    EXPECT_NEAR(TrueLength(0.0f, units), distance, 0.05f) << distance;
    EXPECT_NEAR(path.FromPathUnits(units, PathPositionUnits::Distance), distance, 1e-3f);
  }
  for (int i = 0; i < 5; ++i) {
    EXPECT_NEAR(glm::length(path.PointAt(static_cast<float>(i), PathPositionUnits::PathUnits) -
                            path.m_Waypoints[static_cast<std::size_t>(i)].position),
                0.0f, 1e-4f)
        << "the curve passes through waypoint " << i;
  }
}

TEST_F(SplineFixture, CacheFollowsChangedWaypointsAndAResolutionBelowOneGivesNoLength) {
  path.m_Waypoints = {Point(0, 0, 0), Point(0, 0, 10)};
  EXPECT_NEAR(path.GetLength(), 10.0f, 1e-3f);
  // The vector is changed with no call to tell the path, so it has to notice by itself that its
  // stored length is out of date.
  path.m_Waypoints.push_back(Point(0, 0, 30));
  EXPECT_NEAR(path.GetLength(), 30.0f, 0.05f);
  path.m_Resolution = 0;
  EXPECT_FLOAT_EQ(path.GetLength(), 0.0f);
}

TEST_F(SplineFixture, LoopedPathsWrapAndOpenPathsClamp) {
  path.m_Waypoints = {Point(0, 0, 0), Point(10, 0, 0), Point(10, 0, 10), Point(0, 0, 10)};
  EXPECT_FLOAT_EQ(path.ClampToPath(5.0f, PathPositionUnits::PathUnits), 3.0f);
  EXPECT_FLOAT_EQ(path.ClampToPath(-1.0f, PathPositionUnits::PathUnits), 0.0f);
  path.m_Looped = true;
  // Looping adds a segment from the last waypoint back to the first, which raises the maximum from
  // 3 to 4.
  EXPECT_FLOAT_EQ(path.GetMaxPos(), 4.0f);
  // Wrapping works modulo 4: 5.5 becomes 1.5, -0.5 becomes 3.5, and exactly 4 becomes 0, not 4.
  EXPECT_FLOAT_EQ(path.ClampToPath(5.5f, PathPositionUnits::PathUnits), 1.5f);
  EXPECT_FLOAT_EQ(path.ClampToPath(-0.5f, PathPositionUnits::PathUnits), 3.5f);
  EXPECT_FLOAT_EQ(path.ClampToPath(4.0f, PathPositionUnits::PathUnits), 0.0f);
  EXPECT_FLOAT_EQ(path.ClampToPath(1.25f, PathPositionUnits::Normalized), 0.25f);
  const float length = path.GetLength();
  EXPECT_NEAR(path.ClampToPath(length + 2.0f, PathPositionUnits::Distance), 2.0f, 1e-3f);
  EXPECT_NEAR(glm::length(path.PointAt(4.0f, PathPositionUnits::PathUnits) - glm::vec3(0.0f)), 0.0f, 1e-4f)
      << "the end of a loop is its start";
}

TEST_F(SplineFixture, WaypointIndexPastTheEndWrapsOrClampsAndNeverReadsPastTheArray) {
  EXPECT_EQ(path.GetWaypoint(0), nullptr);
  path.m_Waypoints = {Point(0, 0, 0), Point(0, 0, 1), Point(0, 0, 2)};
  EXPECT_EQ(path.GetWaypoint(7), &path.m_Waypoints[2]);
  EXPECT_EQ(path.GetWaypoint(-2), &path.m_Waypoints[0]);
  path.m_Looped = true;
  EXPECT_EQ(path.GetWaypoint(3), &path.m_Waypoints[0]);
  // A plain remainder of -1 is still -1 in C++, so negative indices need an extra step to land on
  // the last waypoint.
  EXPECT_EQ(path.GetWaypoint(-1), &path.m_Waypoints[2]);
}

TEST_F(SplineFixture, EndPositionFollowsTheCurrentArea) {
  struct Case {
    std::vector<int> areas;
    bool looped;
    int areaId;
    float end;
  };
  // On an open path the end is the index of the area's last waypoint: {0, 0, 1, 1, 2} gives 1 for
  // id 0 and 3 for id 1. Ids -1 and 9 fall back to the path's end at 4, while {5, 5} with id 0
  // gives 0. Looped cases end one higher: {0, 0, 1} with id 0 gives 2.
  const Case cases[] = {
      {{0, 0, 1, 1, 2}, false, -1, 4.0f}, {{0, 0, 1, 1, 2}, false, 0, 1.0f}, {{0, 0, 1, 1, 2}, false, 1, 3.0f},
      {{0, 0, 1, 1, 2}, false, 2, 4.0f},  {{0, 0, 1, 1, 2}, false, 9, 4.0f}, {{0, 0, 1, 1, 1, 2}, false, 0, 1.0f},
      {{0, 0, 1, 1, 1, 2}, false, 1, 4.0f}, {{0, 0, 1, 1, 1, 2}, false, 2, 5.0f}, {{0, 1, 1}, false, 0, 0.0f},
      {{0}, false, -1, 0.0f},             {{0, 0, 0}, true, -1, 3.0f},       {{0, 0, 1}, true, 0, 2.0f},
      {{}, false, -1, 0.0f},              {{5, 5}, false, 0, 0.0f},
  };
  for (const Case& c : cases) {
    // The cases share the fixture's path, so the waypoints of the previous case have to go first.
    path.m_Waypoints.clear();
    for (std::size_t i = 0; i < c.areas.size(); ++i) {
      path.m_Waypoints.push_back(Point(0, 0, static_cast<float>(i) * 5.0f, c.areas[i]));
    }
    path.m_Looped = c.looped;
    path.m_CurAreaId = c.areaId;
    EXPECT_FLOAT_EQ(path.GetEndPosition(), c.end) << "areas " << c.areas.size() << " id " << c.areaId;
  }
}

TEST_F(SplineFixture, PointsAndRotationsAreInTheNodesSpaceWithRoll) {
  Transform& node = path.GetTransform();
  node.SetPosition({5.0f, 0.0f, 0.0f});
  node.SetEulerAngles({0.0f, 90.0f, 0.0f});
  path.m_Waypoints = {Point(0, 0, 0), Point(0, 0, 10, 0, 90.0f)};
  const glm::vec3 end = path.PointAt(1.0f, PathPositionUnits::PathUnits);
  // The node's quarter turn maps local +z to world +x, so the waypoint at (0, 0, 10) becomes (10,
  // 0, 0), and the node's position moves it to (15, 0, 0).
  EXPECT_NEAR(glm::length(end - glm::vec3(15.0f, 0.0f, 0.0f)), 0.0f, 1e-4f);
  const glm::quat atStart = path.RotationAt(0.0f, PathPositionUnits::PathUnits);
  EXPECT_NEAR(glm::length(atStart * math::kForward - glm::vec3(1, 0, 0)), 0.0f, 1e-4f);
  EXPECT_NEAR(glm::length(atStart * math::kUp - math::kUp), 0.0f, 1e-4f);
  const glm::quat atEnd = path.RotationAt(1.0f, PathPositionUnits::PathUnits);
  EXPECT_NEAR(glm::length(atEnd * math::kForward - glm::vec3(1, 0, 0)), 0.0f, 1e-4f);
  // Such a roll lays the up axis flat, so its dot product with world up is 0 whichever way it
  // turns.
  EXPECT_NEAR(std::abs(glm::dot(atEnd * math::kUp, math::kUp)), 0.0f, 1e-4f) << "rolled by 90 degrees";
}

TEST_F(SplineFixture, EmptyAndSingleWaypointPathsStayAtTheirPoint) {
  path.GetTransform().SetPosition({1.0f, 2.0f, 3.0f});
  // With no waypoints the node's own position is the answer. Exact comparison also rules out a NaN
  // from dividing by a length of zero.
  EXPECT_EQ(path.PointAt(3.0f, PathPositionUnits::Normalized), glm::vec3(1.0f, 2.0f, 3.0f));
  path.m_Waypoints = {Point(0, 0, 1)};
  EXPECT_FLOAT_EQ(path.GetLength(), 0.0f);
  EXPECT_EQ(path.PointAt(0.7f, PathPositionUnits::Distance), glm::vec3(1.0f, 2.0f, 4.0f));
}

TEST_F(SplineFixture, EasedMoveRunsFromTheStartToTheEndUnit) {
  path.m_Waypoints = {Point(0, 0, 0), Point(0, 0, 10), Point(0, 0, 20)};
  path.AnimationTime = 2.0f;
  SplinePathMover mover;
  mover.Begin(0.0f);
  // Clamps its input, because an uncapped mover runs past the animation time: 2.5 of 2 seconds is
  // a ratio of 1.25.
  const auto linear = [](float t) { return t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t); };
  // Half of the 2 seconds has passed, so the position is half of the end unit 2.
  EXPECT_FLOAT_EQ(mover.Step(path, 1.0f, linear), 1.0f);
  EXPECT_FALSE(SplinePathMover::IsAtEnd(path));
  EXPECT_FLOAT_EQ(mover.Step(path, 1.5f, linear), 2.0f);
  EXPECT_TRUE(SplinePathMover::IsAtEnd(path));
  EXPECT_FLOAT_EQ(mover.GetElapsedSeconds(), 2.5f) << "only a capped mover stops its clock";
  SplinePathMover capped;
  capped.Begin(0.0f, true);
  capped.Step(path, 9.0f, linear);
  // The step of 9 seconds is cut to the animation time of 2.
  EXPECT_FLOAT_EQ(capped.GetElapsedSeconds(), 2.0f);
}

TEST_F(SplineFixture, EasedMoveOnASingleWaypointEndsAtOnce) {
  path.m_Waypoints = {Point(0, 0, 0)};
  SplinePathMover mover;
  mover.Begin(0.0f);
  // Start and end are both 0 here, so one short step already counts as arrival, and a null easing
  // function is accepted.
  mover.Step(path, 1.0f / 64.0f, nullptr);
  EXPECT_TRUE(SplinePathMover::IsAtEnd(path));
  EXPECT_FLOAT_EQ(path.m_Position, 0.0f);
}

}  // namespace
}  // namespace sniper::engine
