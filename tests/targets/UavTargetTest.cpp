/*
 * Flies the drone through its start, fly and hover states and checks its movement, pausing and
 * destruction. It waits in the start state until OpenScope has taken the level through its phases;
 * then it flies if it has a path and hovers if it has none. With a path, legs in alternating
 * directions are separated by a hover with a drawn wait. The path is shared state: ShowUav writes
 * the attack index to it before the show, and the drone's flight moves its position.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/physics/Rigidbody.h"
#include "engine/spline/SmoothSplinePath.h"
#include "targets/TargetBodyPart.h"
#include "targets/vehicles/UavStates.h"
#include "targets/vehicles/UavTargetEntity.h"
#include "tests/targets/TerroristFixture.h"

namespace sniper::targets::test {
namespace {

using core::TargetKind;

class UavTargetTest : public TerroristFixture {
 protected:
  // The loader has to know the drone's asset before the first show. The name is looked up from
  // target row to entity id to entity data, so the test follows the tables instead of repeating a
  // name.
  UavTargetTest() {
    const data::TargetInfo* row = Targets().GetTargetInfo(static_cast<std::int32_t>(TargetKind::TargetUAV));
    const std::string& asset =
        modules->GetData<data::EntityDataRegistry>().GetEntityData(row->GetEntityId())->GetAssetName();
    loader.AddVehicleTargetAsset(asset, row->GetEntityId());
  }

  // A straight path along +x in path units, flown in the given seconds with a linear ease.
  engine::SmoothSplinePath& Path(float length, float seconds, float height = 10.0f) {
    engine::GameObject& node = scene.CreateObject("UavPath");
    auto& path = node.AddComponent<engine::SmoothSplinePath>();
    for (int i = 0; i < 3; ++i) {
      engine::SplineWaypoint point;
      point.position = glm::vec3(length * 0.5f * static_cast<float>(i), height, 0.0f);
      path.m_Waypoints.push_back(point);
    }
    path.AnimationTime = seconds;
    return path;
  }
  // The show data places the drone at its attack position, clamped to the path.
  UavTargetEntity* ShowUav(engine::SplinePath* path, int attackPosIndex = 0,
                           TargetKind kind = TargetKind::TargetUAV,
                           glm::vec3 spot = glm::vec3(0.0f, 10.0f, 0.0f)) {
    if (path != nullptr) {
      // Written before Show, which places the drone by this index.
      path->AttackPosIndex = attackPosIndex;
    }
    const int id = Show(kind, data::TargetStance::Stand, spot, path);
    framework::Entity* entity = entities.GetEntity(id);
    // Null if the show produced no entity or one of another type, so callers check the result
    // before using it.
    return entity != nullptr ? dynamic_cast<UavTargetEntity*>(&entity->GetLogic()) : nullptr;
  }
  // The steps build on one another: load the level, report its scene, start the area, mark all
  // three parts ready, and only then open the scope. A failed ASSERT ends this helper but not the
  // test that called it.
  void OpenScope() {
    ASSERT_TRUE(Levels().LoadCurrentLevel());
    Levels().OnSceneLoaded(Levels().GetLevelInfo(Levels().GetRunningLevelId())->GetSceneId());
    ASSERT_TRUE(Levels().StartAreaProcessing());
    Levels().MarkAreaReadyA();
    Levels().MarkAreaReadyB();
    Levels().MarkAreaReadyC();
    ASSERT_TRUE(Levels().OpenScope());
    ASSERT_TRUE(Levels().IsOpeningScope());
  }
  template <typename TState>
  static bool InState(const UavTargetEntity* uav) {
    return uav != nullptr && uav->GetFsm() != nullptr && uav->GetFsm()->IsCurrent<TState>();
  }
  static glm::vec3 PositionOf(const UavTargetEntity* uav) {
    return uav->GetGameObject()->GetTransform().GetPosition();
  }
  void Kill(UavTargetEntity* uav) {
    TargetBodyPart* part = uav->GetHitBodies().front();
    ASSERT_TRUE(uav->AcceptsHitBody(part));
    engine::RaycastHit hit;
    hit.collider = part->m_HitCollider.Get();
    // Damage equal to the current health is just enough to kill, whatever the drone's health is.
    uav->OnShotHit(uav->GetHealth(), hit);
  }
};

// The amplitude and the wait are drawn, so both are read from the hover state and the height is
// checked against them.
TEST_F(UavTargetTest, WithoutAPathItHoversWhenTheScopeOpensAndBobsAroundItsHeightAfterItsWait) {
  UavTargetEntity* uav = ShowUav(nullptr);
  ASSERT_NE(uav, nullptr);
  Run(1.0f);
  EXPECT_TRUE(InState<UavStartState>(uav)) << "the drone waits for the scope";
  OpenScope();
  Frame();
  ASSERT_TRUE(InState<UavHoverState>(uav));
  const UavHoverState* hover = uav->GetFsm()->GetState<UavHoverState>();
  const float amplitude = hover->GetBobAmplitude();
  EXPECT_GE(amplitude, 0.5f);
  EXPECT_LE(amplitude, 1.0f);
  const float wait = hover->GetWaitTime();
  // A drawn wait of 0 leaves no still phase to check. Otherwise the run stops two frames short of
  // the end, so that rounding cannot carry it into the bobbing.
  if (wait > 0.0f) {
    Run(wait - 2.0f * kFrame);
    EXPECT_FLOAT_EQ(PositionOf(uav).y, 10.0f) << "still during the wait";
  }
  float low = 10.0f;
  float high = 10.0f;
  // Seven seconds have to take in both the top and the bottom of the bob. With an amplitude of
  // 0.75 the height must come within 0.01 of 10.75 and of 9.25, while x stays put.
  for (float t = 0.0f; t < 7.0f; t += kFrame) {
    Frame();
    low = std::min(low, PositionOf(uav).y);
    high = std::max(high, PositionOf(uav).y);
    EXPECT_FLOAT_EQ(PositionOf(uav).x, 0.0f);
  }
  EXPECT_NEAR(high, 10.0f + amplitude, 0.01f);
  EXPECT_NEAR(low, 10.0f - amplitude, 0.01f);
}

// A start short of the end flies forwards and one at or beyond it flies back. Index 9 is clamped
// to the end at 2, so it behaves like the case before it.
TEST_F(UavTargetTest, TheStartPositionChoosesTheFirstLegAndLegsAlternateWithADrawnPause) {
  struct Case {
    const char* name;
    int start;
    bool reverse;
    float arrivesWithinSeconds;
    bool anotherPatrollerLeft;
  };
  // A linear 4 s leg over a path of end position 2: one started at 1 arrives after 2 s.
  const Case cases[] = {{"from the start", 0, false, 4.0f, false},
                        {"part-way", 1, false, 2.0f, true},
                        {"at the end", 2, true, 4.0f, true},
                        {"beyond the end", 9, true, 4.0f, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Decides whether this drone is the area's first patroller. If so it leaves its first hover at
    // once; if not it has to sit out its wait.
    Targets().SetHasFirstMover(c.anotherPatrollerLeft);
    engine::SmoothSplinePath& path = Path(20.0f, 4.0f);
    UavTargetEntity* uav = ShowUav(&path, c.start);
    ASSERT_NE(uav, nullptr);
    // The level stays open over all cases, so its phases are gone through once only.
    if (!Levels().IsOpeningScope()) {
      OpenScope();
    }
    Frame();
    ASSERT_TRUE(InState<UavFlyState>(uav));
    EXPECT_EQ(uav->GetFsm()->GetState<UavFlyState>()->IsReverse(), c.reverse);
    EXPECT_TRUE(
        RunUntil([&] { return InState<UavHoverState>(uav); }, c.arrivesWithinSeconds + 2.0f * kFrame));
    EXPECT_NEAR(PositionOf(uav).x, c.reverse ? 0.0f : 20.0f, 1e-3f);
    EXPECT_FLOAT_EQ(path.m_Position, c.reverse ? 0.0f : 2.0f);
    // The next leg runs the other way: at once for the area's first patroller, else once the
    // drawn wait (0, 3, 4, 5 or 6 s) is over.
    const float wait = uav->GetFsm()->GetState<UavHoverState>()->GetWaitTime();
    EXPECT_TRUE(wait == 0.0f || (wait >= 3.0f && wait <= 6.0f)) << wait;
    if (c.anotherPatrollerLeft && wait > 0.0f) {
      // Stops three frames before the wait is over. The five frames allowed next then bracket the
      // departure: with a wait of 3 s it must come after 3 s - 3 frames and by about 3 s + 2
      // frames.
      Run(wait - 3.0f * kFrame);
      EXPECT_TRUE(InState<UavHoverState>(uav));
    }
    ASSERT_TRUE(RunUntil([&] { return InState<UavFlyState>(uav); }, 5.0f * kFrame));
    EXPECT_TRUE(Targets().HasFirstMover());
    EXPECT_NE(uav->GetFsm()->GetState<UavFlyState>()->IsReverse(), c.reverse);
    tracker->HideEntityById(uav->GetEntityId());
    entities.Update(0.0f, 0.0f);
  }
}

TEST_F(UavTargetTest, APausedDroneNeitherMovesNorCountsAndGoesOnAfterResume) {
  engine::SmoothSplinePath& path = Path(20.0f, 4.0f);
  UavTargetEntity* uav = ShowUav(&path);
  ASSERT_NE(uav, nullptr);
  OpenScope();
  Run(1.0f);
  ASSERT_TRUE(InState<UavFlyState>(uav));
  uav->Pause();
  const glm::vec3 held = PositionOf(uav);
  const float elapsed = uav->GetFsm()->GetState<UavFlyState>()->GetElapsed();
  // Three seconds are all that is left of the 4 second leg, so a drone that ignored the pause
  // would be at the far end by now.
  Run(3.0f);
  EXPECT_EQ(PositionOf(uav), held);
  EXPECT_FLOAT_EQ(uav->GetFsm()->GetState<UavFlyState>()->GetElapsed(), elapsed);
  EXPECT_FLOAT_EQ(uav->GetBodyAnimator()->GetSpeed(), 0.0f);
  uav->Resume();
  EXPECT_FLOAT_EQ(uav->GetBodyAnimator()->GetSpeed(), 1.0f);
  Frame();
  EXPECT_GT(PositionOf(uav).x, held.x);
}

// The path lies at height 0, level with the soldiers. After half a second at 5 units a second the
// drone is near x = 2.5, closer to the soldier at 2 than to the one at 4, which is why that one is
// hit first.
TEST_F(UavTargetTest, KilledInFlightItStopsBreaksHitsItsNeighboursOneByOneAndIsWholeAgainAfterTheHide) {
  engine::SmoothSplinePath& path = Path(20.0f, 4.0f, 0.0f);
  UavTargetEntity* uav = ShowUav(&path, 0, TargetKind::TargetUAVBomb);
  ASSERT_NE(uav, nullptr);
  const int nearId = Show(TargetKind::Target1, data::TargetStance::Stand, glm::vec3(2.0f, 0.0f, 0.0f));
  const int farId = Show(TargetKind::Target1, data::TargetStance::Stand, glm::vec3(4.0f, 0.0f, 0.0f));
  TerroristTargetEntity* nearSoldier = Soldier(nearId);
  TerroristTargetEntity* farSoldier = Soldier(farId);
  ASSERT_NE(nearSoldier, nullptr);
  ASSERT_NE(farSoldier, nullptr);
  OpenScope();
  Run(0.5f);
  ASSERT_TRUE(InState<UavFlyState>(uav));
  std::vector<glm::vec3> rest;
  std::vector<engine::Rigidbody*> pieces = uav->GetDebris().GetBodies();
  ASSERT_FALSE(pieces.empty());
  for (engine::Rigidbody* piece : pieces) {
    // The local positions of the pieces are noted before the kill, while the model is whole, to
    // compare with after the hide.
    rest.push_back(piece->GetGameObject().GetTransform().GetLocalPosition());
  }

  const float health = nearSoldier->GetHealth();
  Kill(uav);
  EXPECT_TRUE(uav->IsDead());
  EXPECT_FALSE(uav->GetIntactModel()->IsActiveSelf());
  EXPECT_TRUE(uav->GetBrokenModel()->IsActiveSelf());
  EXPECT_FALSE(uav->GetBodyAnimator()->IsEnabled());
  for (engine::Rigidbody* piece : pieces) {
    EXPECT_FALSE(piece->IsKinematic());
  }
  Frame();
  EXPECT_TRUE(InState<UavHoverState>(uav));
  const glm::vec3 stopped = PositionOf(uav);
  // Measured from the blast, the checks fall at about 0.13, 0.18 and 0.35 s, plus the single frame
  // above. That is before the first step at 0.17, just after it, and once a second step 0.17 s
  // later has passed.
  Run(0.13f);
  EXPECT_FLOAT_EQ(nearSoldier->GetHealth(), health) << "the first step comes 0.17 s after the blast";
  Run(0.05f);
  EXPECT_LT(nearSoldier->GetHealth(), health);
  EXPECT_FLOAT_EQ(farSoldier->GetHealth(), health) << "one target per step";
  Run(0.17f);
  EXPECT_LT(farSoldier->GetHealth(), health);
  // Longer than the longest wait of 6 s, so a drone still able to patrol would have taken off
  // again.
  Run(8.0f);
  EXPECT_TRUE(InState<UavHoverState>(uav));
  EXPECT_EQ(PositionOf(uav), stopped);

  tracker->HideEntityById(uav->GetEntityId());
  entities.Update(0.0f, 0.0f);
  EXPECT_TRUE(uav->GetIntactModel()->IsActiveSelf());
  EXPECT_FALSE(uav->GetBrokenModel()->IsActiveSelf());
  EXPECT_TRUE(uav->GetBodyAnimator()->IsEnabled());
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    EXPECT_TRUE(pieces[i]->IsKinematic());
    // An exact comparison: the pieces must be put back where they were, not merely close to it, or
    // a reused drone would show gaps.
    EXPECT_EQ(pieces[i]->GetGameObject().GetTransform().GetLocalPosition(), rest[i]);
  }
}

}  // namespace
}  // namespace sniper::targets::test
