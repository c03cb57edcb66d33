/*
 * Exercises path finding and agent movement on small navigation meshes, chiefly an L-shaped
 * corridor whose bend a straight line would cut. The shared fixture builds the mesh, places the
 * walker and only then adds the agent; tests set a destination and step the navigation system by
 * hand at a fixed rate. Other tests do without the fixture to cover a scene without a mesh, failed
 * builds, a mesh made from colliders, and stepping through the frame scheduler. Log captures count
 * the errors that refusals must report.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/loop/FrameScheduler.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshGeometry.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "tests/support/LogCapture.h"

namespace sniper::engine {
namespace {

// A power of two, so the step is exact in binary and 64 frames make exactly one second.
constexpr float kStep = 1.0f / 64.0f;

// Height is left out because the mesh surface may sit a little above the floor.
float Distance2D(const glm::vec3& a, const glm::vec3& b) { return glm::length(glm::vec2(a.x - b.x, a.z - b.z)); }

// An L-shaped corridor: south-north along x 0..4, then east along z 16..20.
NavMeshGeometry LCorridor() {
  // The floors meet along x = 4 between z 16 and 20. That shared edge is the one way from one leg
  // into the other.
  NavMeshGeometry geometry;
  geometry.AddFloor(0.0f, 0.0f, 4.0f, 20.0f, 0.0f);
  geometry.AddFloor(4.0f, 16.0f, 24.0f, 20.0f, 0.0f);
  return geometry;
}

// A point passes if either leg holds it, with 5 cm of slack. A cut corner is caught: (6, 0, 14) is
// too far east for the first leg and too far south for the second.
bool OnCorridor(const glm::vec3& p) {
  constexpr float kSlack = 0.05f;
  const bool southNorth = p.x >= -kSlack && p.x <= 4.0f + kSlack && p.z >= -kSlack && p.z <= 20.0f + kSlack;
  const bool east = p.x >= -kSlack && p.x <= 24.0f + kSlack && p.z >= 16.0f - kSlack && p.z <= 20.0f + kSlack;
  return southNorth || east;
}

// The scene is declared first because the navigation system and the walker are made from it, and
// members are destroyed in reverse order.
struct NavigationFixture : ::testing::Test {
  Scene scene{"Navigation"};
  NavigationSystem navigation{scene};
  GameObject& walker = scene.CreateObject("Walker");
  NavMeshAgent* agent = nullptr;

  void SetUp() override {
    ASSERT_TRUE(navigation.Build(LCorridor()));
    walker.GetTransform().SetPosition({2.0f, 0.0f, 2.0f});
    agent = &walker.AddComponent<NavMeshAgent>();
  }
  void Run(int frames) {
    for (int i = 0; i < frames; ++i) {
      navigation.Step(kStep);
    }
  }
};

TEST_F(NavigationFixture, PathGoesRoundTheCornerAndStaysOnTheFloor) {
  NavMeshPath path;
  ASSERT_TRUE(navigation.GetNavMesh().CalculatePath({2, 0, 2}, {22, 0, 18}, path));
  EXPECT_EQ(path.status, NavMeshPathStatus::Complete);
  // Start, bend and end make three corners at least; two would mean a straight line through the
  // wall.
  ASSERT_GE(path.corners.size(), 3u);
  for (std::size_t i = 0; i + 1 < path.corners.size(); ++i) {
    // Samples along each segment, since two corners on the floor do not prove that the line
    // between them stays on it.
    for (float t = 0.0f; t <= 1.0f; t += 0.05f) {
      EXPECT_TRUE(OnCorridor(path.corners[i] + (path.corners[i + 1] - path.corners[i]) * t));
    }
  }
  EXPECT_LT(path.corners.back().y - 0.0f, 0.45f) << "the surface sits at most a little above the floor";
}

TEST_F(NavigationFixture, AgentArrivesRoundTheCornerStandingStillWithoutAPath) {
  const glm::vec3 destination(22.0f, 0.0f, 18.0f);
  ASSERT_TRUE(agent->SetDestination(destination));
  EXPECT_TRUE(agent->HasPath());
  float previous = agent->GetRemainingDistance();
  // The straight line is only about 25.6 long, while the way round the inner corner at (4, 16) is
  // about 32.3. A value above 30 therefore shows that the distance is measured along the path.
  EXPECT_GT(previous, 30.0f);
  int frames = 0;
  // The frame cap equals 30 seconds, so an agent that never arrives fails the checks below instead
  // of looping for ever.
  while (agent->HasPath() && frames < 64 * 30) {
    navigation.Step(kStep);
    ++frames;
    const float remaining = agent->GetRemainingDistance();
    EXPECT_LE(remaining, previous + 1e-4f) << "frame " << frames;
    previous = remaining;
    EXPECT_TRUE(OnCorridor(walker.GetTransform().GetPosition())) << "frame " << frames;
  }
  EXPECT_FALSE(agent->HasPath());
  EXPECT_EQ(agent->GetVelocity(), glm::vec3(0.0f));
  EXPECT_FLOAT_EQ(agent->GetRemainingDistance(), 0.0f);
  EXPECT_LT(Distance2D(walker.GetTransform().GetPosition(), destination), 0.05f);
  Run(10);
  EXPECT_EQ(agent->GetVelocity(), glm::vec3(0.0f)) << "standing stays exactly still";
}

TEST_F(NavigationFixture, StoppedAgentDoesNotMoveAndGoesOnWhenReleased) {
  ASSERT_TRUE(agent->SetDestination({2.0f, 0.0f, 15.0f}));
  Run(32);
  agent->SetStopped(true);
  // Taken after the stop with no step in between, so the exact comparison catches even one frame
  // of drift.
  const glm::vec3 held = walker.GetTransform().GetPosition();
  Run(64);
  EXPECT_EQ(walker.GetTransform().GetPosition(), held);
  EXPECT_EQ(agent->GetVelocity(), glm::vec3(0.0f));
  EXPECT_TRUE(agent->HasPath());
  agent->SetStopped(false);
  Run(8);
  EXPECT_GT(walker.GetTransform().GetPosition().z, held.z);
}

TEST_F(NavigationFixture, ResetPathClearsThePathAndSpeedZeroStands) {
  ASSERT_TRUE(agent->SetDestination({2.0f, 0.0f, 15.0f}));
  Run(16);
  // The path and the velocity must be gone at once; no step runs before the checks.
  agent->ResetPath();
  EXPECT_FALSE(agent->HasPath());
  EXPECT_EQ(agent->GetVelocity(), glm::vec3(0.0f));
  ASSERT_TRUE(agent->SetDestination({2.0f, 0.0f, 15.0f}));
  agent->SetSpeed(0.0f);
  const glm::vec3 held = walker.GetTransform().GetPosition();
  Run(16);
  EXPECT_EQ(walker.GetTransform().GetPosition(), held);
  EXPECT_EQ(agent->GetVelocity(), glm::vec3(0.0f));
}

TEST_F(NavigationFixture, WithoutPositionUpdatesTheOwnerMovesTheTransformAndFeedsItBack) {
  // With both updates off the agent still simulates its own position while the transform stays
  // where its owner left it.
  agent->SetUpdatePosition(false);
  agent->SetUpdateRotation(false);
  ASSERT_TRUE(agent->SetDestination({2.0f, 0.0f, 15.0f}));
  const glm::vec3 transformBefore = walker.GetTransform().GetPosition();
  Run(32);
  EXPECT_EQ(walker.GetTransform().GetPosition(), transformBefore);
  EXPECT_GT(agent->GetNextPosition().z, transformBefore.z + 0.5f);
  EXPECT_GT(glm::length(agent->GetVelocity()), 0.0f);
  // As root motion does: the body moved on by itself, the agent takes its position.
  agent->SetNextPosition({2.0f, 0.0f, 10.0f});
  EXPECT_LT(Distance2D(agent->GetNextPosition(), {2.0f, 0.0f, 10.0f}), 1e-3f);
  agent->SetVelocity({0.0f, 0.0f, 2.0f});
  navigation.Step(kStep);
  EXPECT_TRUE(agent->HasPath());
  // From z = 10 to 15 leaves 5, less the 2/64 that one step may cover at speed 2; the tolerance
  // takes that in.
  EXPECT_NEAR(agent->GetRemainingDistance(), 5.0f, 0.1f);
}

TEST_F(NavigationFixture, RotationUpdateTurnsTowardTheNextCorner) {
  // The walker starts out facing away from its goal, so it has a half turn to make within 128
  // frames, or two seconds. A forward z above 0.99 means within about 8 degrees.
  walker.GetTransform().SetEulerAngles({0.0f, 180.0f, 0.0f});
  ASSERT_TRUE(agent->SetDestination({2.0f, 0.0f, 15.0f}));
  Run(128);
  EXPECT_GT(walker.GetTransform().Forward().z, 0.99f);
}

TEST_F(NavigationFixture, WarpPlacesTheAgentAndDropsThePath) {
  ASSERT_TRUE(agent->SetDestination({2.0f, 0.0f, 15.0f}));
  EXPECT_TRUE(agent->Warp({10.0f, 0.0f, 18.0f}));
  EXPECT_FALSE(agent->HasPath());
  EXPECT_LT(Distance2D(walker.GetTransform().GetPosition(), {10.0f, 0.0f, 18.0f}), 1e-3f);
  EXPECT_FALSE(agent->Warp({100.0f, 0.0f, 100.0f})) << "nowhere near the mesh";
}

TEST_F(NavigationFixture, DisabledAgentRefusesADestination) {
  agent->SetEnabled(false);
  test::LogCapture capture;
  EXPECT_FALSE(agent->SetDestination({2.0f, 0.0f, 15.0f}));
  EXPECT_EQ(capture.ErrorCount(), 1);
}

TEST(Navigation, AgentWithoutANavmeshLogsOneError) {
  Scene scene("Bare");
  NavMeshAgent& agent = scene.CreateObject("Lost").AddComponent<NavMeshAgent>();
  // The capture starts once the agent exists, so the one error counted comes from the refused
  // destination.
  test::LogCapture capture;
  EXPECT_FALSE(agent.SetDestination({1.0f, 0.0f, 1.0f}));
  EXPECT_EQ(capture.ErrorCount(), 1);
  EXPECT_FALSE(agent.HasPath());
}

TEST(Navigation, BuildFaultsLogOneErrorAndLeaveNoMesh) {
  test::LogCapture capture;
  NavMesh mesh;
  EXPECT_FALSE(mesh.Build(NavMeshGeometry()));
  EXPECT_EQ(capture.ErrorCount(), 1);
  capture.Clear();
  NavMeshGeometry facingDown;
  // Both triangles of this square are told to face down, which gives the build geometry but no
  // surface to stand on.
  facingDown.AddTriangleFacing({0, 0, 0}, {10, 0, 0}, {10, 0, 10}, {0, -1, 0});
  facingDown.AddTriangleFacing({0, 0, 0}, {10, 0, 10}, {0, 0, 10}, {0, -1, 0});
  EXPECT_FALSE(mesh.Build(facingDown));
  EXPECT_FALSE(mesh.IsBuilt());
  EXPECT_GE(capture.ErrorCount(), 1);
}

TEST(Navigation, BuildsFromTheStaticCollidersOfAScene) {
  Scene scene("Level");
  NavigationSystem navigation(scene);
  GameObject& ground = scene.CreateObject("Ground");
  // The box is 1 high and centred at -0.5, which puts its top at y = 0. The crate, 3 high and
  // centred at 1.5, stands exactly on it.
  ground.AddComponent<BoxCollider>().SetSize({30.0f, 1.0f, 30.0f});
  ground.GetTransform().SetPosition({0.0f, -0.5f, 0.0f});
  GameObject& crate = scene.CreateObject("Crate");
  crate.AddComponent<BoxCollider>().SetSize({4.0f, 3.0f, 4.0f});
  crate.GetTransform().SetPosition({0.0f, 1.5f, 0.0f});
  ASSERT_TRUE(navigation.BuildFromScene());
  glm::vec3 onMesh;
  ASSERT_TRUE(navigation.GetNavMesh().SamplePosition({8.0f, 0.0f, 8.0f}, 0.5f, onMesh));
  EXPECT_NEAR(onMesh.y, 0.0f, 0.45f);
  NavMeshPath path;
  ASSERT_TRUE(navigation.GetNavMesh().CalculatePath({-8.0f, 0.0f, 0.0f}, {8.0f, 0.0f, 0.0f}, path));
  for (const glm::vec3& corner : path.corners) {
    // The crate reaches 2 from the centre on both axes, so each corner must clear it by at least
    // 0.4 on one of them.
    EXPECT_TRUE(std::abs(corner.x) > 2.4f || std::abs(corner.z) > 2.4f) << "the path goes round the crate";
  }
  EXPECT_GT(path.corners.size(), 2u);
}

TEST(Navigation, SystemStepsAgentsOnGameTimeInTheFrame) {
  Scene scene("Timed");
  Time time;
  FrameScheduler scheduler(time);
  NavigationSystem navigation(scene);
  navigation.Attach(scheduler);
  ASSERT_TRUE(navigation.Build(LCorridor()));
  GameObject& walker = scene.CreateObject("Walker");
  walker.GetTransform().SetPosition({2.0f, 0.0f, 2.0f});
  NavMeshAgent& agent = walker.AddComponent<NavMeshAgent>();
  ASSERT_TRUE(agent.SetDestination({2.0f, 0.0f, 15.0f}));
  // At scale 0 the scheduler still runs frames, but no game time passes, so the agent has to stand
  // with zero velocity despite its path.
  time.SetTimeScale(0.0f);
  scheduler.Step();
  scheduler.Step();
  EXPECT_LT(Distance2D(walker.GetTransform().GetPosition(), {2.0f, 0.0f, 2.0f}), 1e-4f);
  EXPECT_EQ(agent.GetVelocity(), glm::vec3(0.0f));
  time.SetTimeScale(1.0f);
  for (int i = 0; i < 30; ++i) {
    scheduler.Step();
  }
  EXPECT_GT(walker.GetTransform().GetPosition().z, 2.5f);
}

}  // namespace
}  // namespace sniper::engine
