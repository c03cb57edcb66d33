/*
 * Drives vehicle targets and the player's helicopter through their state machines frame by frame,
 * checking position, state and reported events. A test builds a spline path in the scene, shows a
 * vehicle on it, moves the level flow forward and reads the result back. Cars and target
 * helicopters set off once the scope opens, boats also wait for the shooting phase, and the
 * player's helicopter starts as soon as it is shown. The running position lives on the path
 * component, so vehicles under way together get separate paths. The remaining tests attach riders
 * to carriers and check their seats and the fall of a dead one.
 */
#include <gtest/gtest.h>

#include <set>
#include <tuple>

#include "core/entity/PlayerShowData.h"
#include "core/events/LevelFlowEvents.h"
#include "engine/animation/Animator.h"
#include "engine/loop/FrameScheduler.h"
#include "engine/math/MathConventions.h"
#include "engine/math/MathUtil.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/spline/SmoothSplinePath.h"
#include "targets/TargetBodyPart.h"
#include "targets/hostage/HostageTargetEntity.h"
#include "targets/vehicles/BoatStates.h"
#include "targets/vehicles/HelicopterTargetStates.h"
#include "targets/vehicles/MovingCarStates.h"
#include "targets/vehicles/PlayerHelicopterStates.h"
#include "targets/vehicles/RiderFall.h"
#include "targets/vehicles/SpeedboatTargetEntity.h"
#include "targets/vehicles/VehicleAssets.h"
#include "tests/targets/TerroristFixture.h"

namespace sniper::targets::test {
namespace {

using core::TargetKind;

class VehicleTargetTest : public TerroristFixture {
 protected:
  // The handler captures this, so the subscription must not outlive the fixture. The destructor
  // unsubscribes with the same event id and the same key, owner plus 21; change both together.
  VehicleTargetTest() {
    entities.AddEntityGroup("Player");
    bus.Subscribe(core::AreaReadyEventArgs::EventId(), framework::HandlerKey{this, 21},
                  [this](const void*, const framework::GameEventArgs&) { ++areaReadyEvents; });
  }
  ~VehicleTargetTest() override { bus.Unsubscribe(core::AreaReadyEventArgs::EventId(), framework::HandlerKey{this, 21}); }

  // A path through the points, in path units, run in the given seconds with a linear ease.
  engine::SmoothSplinePath& Path(std::vector<glm::vec3> points, float seconds) {
    // Each call makes a new object, so two paths in one test never share progress. The returned
    // reference points at a component held by the scene object.
    engine::GameObject& node = scene.CreateObject("Path");
    auto& path = node.AddComponent<engine::SmoothSplinePath>();
    for (const glm::vec3& at : points) {
      engine::SplineWaypoint point;
      point.position = at;
      path.m_Waypoints.push_back(point);
    }
    // Progress is later read from m_Position, which counts waypoints: with three points it runs
    // from 0 to 2, whatever the distance between them.
    path.AnimationTime = seconds;
    return path;
  }
  // Waypoints lie 10 units apart along x from 0, so the last one is at 10 * (waypoints - 1): 3
  // points end at x = 20, 5 points at x = 40.
  engine::SmoothSplinePath& Straight(int waypoints, float seconds, float height = 0.0f) {
    std::vector<glm::vec3> points;
    for (int i = 0; i < waypoints; ++i) {
      points.emplace_back(10.0f * static_cast<float>(i), height, 0.0f);
    }
    return Path(points, seconds);
  }

  // Gives null when the shown entity is missing or its logic is not a T, so callers assert on the
  // result before using it. Naming a base such as TargetableEntity accepts different kinds of
  // vehicle.
  template <typename T>
  T* ShowVehicle(TargetKind kind, engine::SplinePath* path = nullptr, glm::vec3 spot = glm::vec3(0.0f)) {
    const int id = Show(kind, data::TargetStance::Stand, spot, path);
    return dynamic_cast<T*>(Target(id));
  }
  TargetableEntity* Target(int id) const {
    framework::Entity* entity = entities.GetEntity(id);
    return entity != nullptr ? dynamic_cast<TargetableEntity*>(&entity->GetLogic()) : nullptr;
  }
  // Walks the level flow in order: load, scene loaded, area processing, the three ready marks,
  // then the scope. The running level's id is read after the load. This does not yet reach the
  // phase in which boats sail; EnterShooting does that. A failed ASSERT returns from this helper
  // alone, not from the calling test.
  void OpenScope() {
    ASSERT_TRUE(Levels().LoadCurrentLevel());
    Levels().OnSceneLoaded(Levels().GetLevelInfo(Levels().GetRunningLevelId())->GetSceneId());
    ASSERT_TRUE(Levels().StartAreaProcessing());
    Levels().MarkAreaReadyA();
    Levels().MarkAreaReadyB();
    Levels().MarkAreaReadyC();
    ASSERT_TRUE(Levels().OpenScope());
  }
  static glm::vec3 PositionOf(const framework::EntityLogic* logic) {
    return logic->GetGameObject()->GetTransform().GetPosition();
  }
  // Two counted hits on distinct parts, then a shot that takes the rest of the health.
  static void Destroy(MultiHitTargetEntity& target) {
    // The first body part is turned down and the second, a different one, is accepted, hence the
    // need for at least two parts.
    const std::vector<TargetBodyPart*> parts = target.GetHitBodies();
    ASSERT_GE(parts.size(), 2u);
    EXPECT_FALSE(target.AcceptsHitBody(parts[0]));
    EXPECT_TRUE(target.AcceptsHitBody(parts[1]));
    engine::RaycastHit hit;
    hit.collider = parts[1]->m_HitCollider.Get();
    // Damage equal to the current health kills whatever health the vehicle has, so the helper
    // needs no numbers per kind.
    target.OnShotHit(target.GetHealth(), hit);
    ASSERT_TRUE(target.IsDead());
  }
  void Attach(int childId, const TargetableEntity& carrier) {
    ASSERT_TRUE(entities.AttachEntity(childId, carrier.GetEntityId()));
  }

  // Rises when the bus delivers an area-ready event, so a test can tell one arrival from a
  // repeated one.
  int areaReadyEvents = 0;
};

// The path runs x = 0, 10, 20 in 4 seconds. The car waits at index 1, x = 10, and must go back to
// x = 0 when its drive begins.
TEST_F(VehicleTargetTest, ACarDrivesItsPathOnceFromItsStartWhenTheScopeOpensAndStandsAtTheEnd) {
  engine::SmoothSplinePath& path = Straight(3, 4.0f);
  path.AttackPosIndex = 1;
  auto* car = ShowVehicle<MovingCarTargetEntity>(TargetKind::TargetMoveCar, &path);
  ASSERT_NE(car, nullptr);
  EXPECT_NEAR(PositionOf(car).x, 10.0f, 1e-3f) << "shown at the path's attack position";
  Run(1.0f);
  EXPECT_TRUE(car->GetFsm()->IsCurrent<MovingCarWaitState>());
  EXPECT_NEAR(PositionOf(car).x, 10.0f, 1e-3f);

  OpenScope();
  // The first frame lets the waiting state see the open scope and change over; the second one
  // moves the car.
  Frame();
  ASSERT_TRUE(car->GetFsm()->IsCurrent<MovingCarDriveState>());
  Frame();
  EXPECT_TRUE(car->GetBodyAnimator()->GetBool(MovingCarTargetEntity::kDrivingParameter));
  // 20 units in 4 seconds is about 5 units a second, so one frame of driving stays well under 1,
  // while a drive begun at the attack position would be past 10.
  EXPECT_LT(PositionOf(car).x, 1.0f) << "the drive runs from the path's start";

  // Paused, the drive holds; resumed, it goes on.
  car->Pause();
  // Both position and elapsed time are saved. If the clock ran on during the pause, the car would
  // jump ahead on resuming even though it had stood still.
  const glm::vec3 held = PositionOf(car);
  const float elapsed = car->GetFsm()->GetState<MovingCarDriveState>()->GetElapsed();
  Run(2.0f);
  EXPECT_EQ(PositionOf(car), held);
  EXPECT_FLOAT_EQ(car->GetFsm()->GetState<MovingCarDriveState>()->GetElapsed(), elapsed);
  car->Resume();

  ASSERT_TRUE(RunUntil([&] { return car->GetFsm()->IsCurrent<MovingCarStopState>(); }, 4.0f));
  // A linear drive arrives on the first frame at or after its animation time.
  const float drove = car->GetFsm()->GetState<MovingCarDriveState>()->GetElapsed();
  EXPECT_GE(drove, 4.0f);
  // Arrival can overshoot by up to one frame; the extra hundredth of a frame absorbs rounding in
  // the summed time. The elapsed value stays readable after the state has been left.
  EXPECT_LT(drove, 4.0f + kFrame * 1.01f);
  EXPECT_NEAR(PositionOf(car).x, 20.0f, 1e-3f);
  EXPECT_FLOAT_EQ(path.m_Position, 2.0f);
  EXPECT_FALSE(car->GetBodyAnimator()->GetBool(MovingCarTargetEntity::kDrivingParameter));
  Run(1.0f);
  EXPECT_NEAR(PositionOf(car).x, 20.0f, 1e-3f) << "it stands at the end";
}

// A kill halfway must end the drive, switch off the colliders and release the debris, and showing
// the car again must undo all three.
TEST_F(VehicleTargetTest, ACarKilledOnTheRoadStopsThereThrowsItsWreckAndIsWholeWhenShownAgain) {
  engine::SmoothSplinePath& path = Straight(3, 4.0f);
  auto* car = ShowVehicle<MovingCarTargetEntity>(TargetKind::TargetMoveCar, &path);
  ASSERT_NE(car, nullptr);
  OpenScope();
  Run(1.0f);
  ASSERT_TRUE(car->GetFsm()->IsCurrent<MovingCarDriveState>());
  Destroy(*car);
  // Death is noticed by the state machine on its next update, so the state is checked after a
  // frame.
  Frame();
  EXPECT_TRUE(car->GetFsm()->IsCurrent<MovingCarStopState>());
  EXPECT_FALSE(car->GetBodyAnimator()->GetBool(MovingCarTargetEntity::kDrivingParameter));
  EXPECT_FALSE(car->GetColliderRoot()->IsActiveSelf());
  const glm::vec3 wreck = PositionOf(car);
  Run(1.0f);
  EXPECT_EQ(PositionOf(car), wreck);
  for (engine::Rigidbody* piece : car->GetDebris().GetBodies()) {
    EXPECT_FALSE(piece->IsKinematic());
    EXPECT_TRUE(piece->GetUseGravity());
  }

  const int id = car->GetEntityId();
  tracker->HideEntityById(id);
  // Updating with zero seconds lets the hide be processed before the next show without moving game
  // time on.
  entities.Update(0.0f, 0.0f);
  auto* again = ShowVehicle<MovingCarTargetEntity>(TargetKind::TargetMoveCar, &path);
  ASSERT_NE(again, nullptr);
  EXPECT_TRUE(again->GetColliderRoot()->IsActiveSelf());
  EXPECT_FALSE(again->IsDead());
  // The scope is still open, so the new car may be waiting or already driving; what matters is
  // that the old stop state has not carried over.
  EXPECT_FALSE(again->GetFsm()->IsCurrent<MovingCarStopState>());
  for (engine::Rigidbody* piece : again->GetDebris().GetBodies()) {
    EXPECT_TRUE(piece->IsKinematic());
  }
}

// Seats one rider more than there are seats. On a car with 3, riders 0 to 2 must each get a new
// position and rider 3 must land on one already used.
TEST_F(VehicleTargetTest, RidersTakeDistinctSeatsUntilEverySeatIsTakenAndThenShareThem) {
  const std::tuple<TargetKind, std::size_t> carriers[] = {
      {TargetKind::TargetMoveCar, 3}, {TargetKind::TargetHelicopter, 4}, {TargetKind::TargetBoat1, 3}};
  for (const auto& [kind, seats] : carriers) {
    SCOPED_TRACE(core::ToString(kind));
    TargetableEntity* carrier = ShowVehicle<TargetableEntity>(kind, nullptr, glm::vec3(50.0f, 0.0f, 0.0f));
    ASSERT_NE(carrier, nullptr);
    // glm vectors have no ordering for std::set, so a position is stored as a tuple. The match is
    // exact: two riders on one seat must have identical local coordinates.
    std::set<std::tuple<float, float, float>> taken;
    for (std::size_t i = 0; i <= seats; ++i) {
      const int rider = Show(TargetKind::Target1);
      TerroristTargetEntity* soldier = Soldier(rider);
      ASSERT_NE(soldier, nullptr);
      // Copied by value before attaching, because the transform itself changes parent and would no
      // longer give the earlier rotation.
      const glm::quat facing = soldier->GetGameObject()->GetTransform().GetRotation();
      Attach(rider, *carrier);
      const engine::Transform& seated = soldier->GetGameObject()->GetTransform();
      EXPECT_EQ(seated.GetParent(), &carrier->GetGameObject()->GetTransform());
      EXPECT_LT(engine::math::Angle(seated.GetRotation(), facing), 0.01f) << "a rider keeps its rotation";
      const glm::vec3 seat = seated.GetLocalPosition();
      const bool fresh = taken.insert({seat.x, seat.y, seat.z}).second;
      EXPECT_EQ(fresh, i < seats) << "rider " << i;
    }
    // Clears carrier and riders so that the next kind starts without anything left from this one.
    tracker->HideAll();
    entities.Update(0.0f, 0.0f);
  }
}

// Soldier and hostage draw on separate seat lists, so each list loses exactly one place. The drum
// takes none from either, yet still counts as a child of the boat.
TEST_F(VehicleTargetTest, ASpeedboatSeatsSoldiersAndHostagesOnTheirOwnPointsAndNothingElse) {
  auto* boat = ShowVehicle<SpeedboatTargetEntity>(TargetKind::TargetBoat2, nullptr, glm::vec3(30.0f, 0.0f, 0.0f));
  ASSERT_NE(boat, nullptr);
  const int soldier = Show(TargetKind::Target2);
  const int hostage = Show(TargetKind::TargetHostage);
  const int drum = Show(TargetKind::TargetDrum, data::TargetStance::Stand, glm::vec3(0.0f, 0.0f, 5.0f));
  Attach(soldier, *boat);
  Attach(hostage, *boat);
  Attach(drum, *boat);
  EXPECT_EQ(boat->GetRiderSeats().FreeCount(), boat->GetRiderSeats().SeatCount() - 1);
  EXPECT_EQ(boat->GetHostageSeats().FreeCount(), boat->GetHostageSeats().SeatCount() - 1);
  // The drum rides along where it was attached.
  EXPECT_NEAR(PositionOf(Target(drum)).z, 5.0f, 1e-3f);
  EXPECT_EQ(entities.GetChildEntityCount(boat->GetEntityId()), 3);
}

// The path keeps a height of 20 and bends from +z towards +x, so the heading has to change while
// pitch and roll should not.
TEST_F(VehicleTargetTest, AHelicopterFliesItsPathTurningOnlyItsHeadingAndHangsAtTheEnd) {
  engine::SmoothSplinePath& path = Path({{0, 20, 0}, {0, 20, 20}, {20, 20, 40}}, 4.0f);
  auto* helicopter = ShowVehicle<HelicopterTargetEntity>(TargetKind::TargetHelicopter, &path);
  ASSERT_NE(helicopter, nullptr);
  engine::Transform& self = helicopter->GetGameObject()->GetTransform();
  // A pitch of 8 degrees is set before the flight; copying the path's full rotation would wipe it
  // out and fail the check below.
  self.SetEulerAngles(glm::vec3(8.0f, 0.0f, 0.0f));
  Run(0.5f);
  EXPECT_TRUE(helicopter->GetFsm()->IsCurrent<HelicopterTargetStartState>());
  OpenScope();
  // The flight takes 4 seconds; the extra 0.2 covers the frames spent changing state.
  ASSERT_TRUE(RunUntil([&] { return helicopter->GetFsm()->IsCurrent<HelicopterTargetEndState>(); }, 4.2f));
  EXPECT_NEAR(glm::distance(PositionOf(helicopter), glm::vec3(20.0f, 20.0f, 40.0f)), 0.0f, 1e-3f);
  const glm::vec3 euler = self.GetEulerAngles();
  EXPECT_NEAR(euler.x, 8.0f, 0.01f) << "its pitch is its own";
  EXPECT_NEAR(euler.z, 0.0f, 0.01f);
  EXPECT_GT(euler.y, 10.0f) << "its heading turned after the path";
  Run(1.0f);
  EXPECT_NEAR(glm::distance(PositionOf(helicopter), glm::vec3(20.0f, 20.0f, 40.0f)), 0.0f, 1e-3f);
}

// Both paths cover 40 units in 10 seconds, about 4 units a second. One boat finishes its trip and
// the other is sunk on the way.
TEST_F(VehicleTargetTest, ABoatSailsOnlyWhileTheLevelIsInNormalAndStopsAtTheEndOrAtItsDeath) {
  engine::SmoothSplinePath& path = Straight(5, 10.0f);
  auto* boat = ShowVehicle<BoatTargetEntity>(TargetKind::TargetBoat1, &path);
  engine::SmoothSplinePath& second = Straight(5, 10.0f);
  auto* sunk = ShowVehicle<BoatTargetEntity>(TargetKind::TargetBoat2, &second);
  ASSERT_NE(boat, nullptr);
  ASSERT_NE(sunk, nullptr);
  OpenScope();
  Frame();
  ASSERT_TRUE(boat->GetFsm()->IsCurrent<BoatSailState>());
  Run(1.0f);
  // The boat is already in its sailing state, but its clock stands still until the level reaches
  // the shooting phase.
  EXPECT_FLOAT_EQ(boat->GetFsm()->GetState<BoatSailState>()->GetElapsed(), 0.0f) << "the scope is only opening";
  EnterShooting();
  Run(2.0f);
  const engine::RaycastHit hit;
  // One shot for the full health, without the two counted hits used for a car, is enough to sink a
  // boat.
  sunk->OnShotHit(sunk->GetHealth(), hit);
  Frame();
  EXPECT_TRUE(sunk->GetFsm()->IsCurrent<BoatStopState>()) << "a boat sunk on its way stops there";
  const glm::vec3 stopped = PositionOf(sunk);
  EXPECT_GT(stopped.x, 0.0f);

  while (boat->GetFsm()->GetState<BoatSailState>()->GetElapsed() < 5.0f) {
    Frame();
  }
  // Five waypoints give indices 0 to 4, so 5 of 10 seconds puts the position at index 2.
  EXPECT_FLOAT_EQ(path.m_Position, 2.0f) << "half way after half the time";
  Levels().SetLevelState(core::LevelState::Pause);
  Run(2.0f);
  EXPECT_FLOAT_EQ(path.m_Position, 2.0f);
  EnterShooting();
  // About 5 seconds of the trip remain after the pause, and 5.1 leaves a few frames of slack.
  ASSERT_TRUE(RunUntil([&] { return boat->GetFsm()->IsCurrent<BoatStopState>(); }, 5.1f));
  EXPECT_GE(boat->GetFsm()->GetState<BoatSailState>()->GetElapsed(), 10.0f);
  EXPECT_NEAR(PositionOf(boat).x, 40.0f, 1e-3f);
  EXPECT_EQ(PositionOf(sunk), stopped);
}

// Adds the player's own ride, which is shown through the tracker with PlayerShowData instead of
// the fixture's Show.
class PlayerHelicopterTest : public VehicleTargetTest {
 protected:
  // The entity update and the bus update run before the lookup, both without game time, so the
  // ride is returned before any frame has moved it. Null means it was not shown or has another
  // logic type.
  PlayerHelicopterEntity* ShowRide(engine::SplinePath* path) {
    const int id = tracker->ShowEntity<PlayerHelicopterEntity>(
        static_cast<int>(core::EntityTypeId::Helicopter), nullptr,
        core::PlayerShowData::Create(glm::vec3(0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f), path));
    entities.Update(0.0f, 0.0f);
    bus.Update();
    framework::Entity* entity = tracker->GetEntity(id);
    return entity != nullptr ? dynamic_cast<PlayerHelicopterEntity*>(&entity->GetLogic()) : nullptr;
  }
  // Updates the bus straight after firing, so the request has been handled before the caller runs
  // its next frame.
  void RequestMove() {
    bus.Fire(this, core::PlayerMoveRequestEventArgs::Create());
    bus.Update();
  }
};

// Needs no open scope: the ride is flying as soon as it is shown. Each arrival must raise one
// area-ready event, including those asked for later with nothing left to fly.
TEST_F(PlayerHelicopterTest, ItFliesItsPathOnceReportsTheArrivalAndFliesAgainAtOnceForEveryLaterMove) {
  engine::SmoothSplinePath& path = Straight(3, 4.0f, 25.0f);
  PlayerHelicopterEntity* ride = ShowRide(&path);
  ASSERT_NE(ride, nullptr);
  ASSERT_TRUE(ride->GetFsm()->IsCurrent<PlayerHelicopterFlyState>());
  EXPECT_EQ(ride->GetMoveState(), VehicleMoveState::Move);

  Run(1.0f);
  ride->Pause();
  const glm::vec3 held = PositionOf(ride);
  Run(1.0f);
  EXPECT_EQ(PositionOf(ride), held);
  EXPECT_FLOAT_EQ(ride->GetBodyAnimator()->GetSpeed(), 0.0f);
  ride->Resume();
  // A request while flying is answered by the arrival, not by a second flight.
  RequestMove();

  // One of the 4 seconds is flown before the pause, which adds nothing, so about 3 remain and 3.2
  // is enough.
  ASSERT_TRUE(RunUntil([&] { return areaReadyEvents > 0; }, 3.2f));
  EXPECT_EQ(areaReadyEvents, 1);
  EXPECT_TRUE(ride->GetFsm()->IsCurrent<PlayerHelicopterHoverState>());
  EXPECT_EQ(ride->GetMoveState(), VehicleMoveState::Stop);
  EXPECT_NEAR(PositionOf(ride).x, 20.0f, 1e-3f);
  EXPECT_GE(ride->GetFsm()->GetState<PlayerHelicopterFlyState>()->GetElapsed(), 4.0f);
  // Hovering for another second must not report the same arrival again.
  Run(1.0f);
  EXPECT_EQ(areaReadyEvents, 1);

  RequestMove();
  // One frame takes the ride from hover back to flying and the next ends that flight, since the
  // path is already finished; the ride stays at x = 20.
  Frame();
  Frame();
  EXPECT_EQ(areaReadyEvents, 2) << "the second flight ends on its first frame";
  EXPECT_NEAR(PositionOf(ride).x, 20.0f, 1e-3f);
}

TEST_F(PlayerHelicopterTest, WithoutAPathToFlyItStaysIdleAndNeverArrives) {
  engine::SmoothSplinePath& point = Straight(1, 4.0f);
  // A null path and a path of one point are both nothing to fly. The casts give the braced list a
  // single element type, without which the loop would not compile.
  for (engine::SplinePath* path : {static_cast<engine::SplinePath*>(nullptr), static_cast<engine::SplinePath*>(&point)}) {
    PlayerHelicopterEntity* ride = ShowRide(path);
    ASSERT_NE(ride, nullptr);
    EXPECT_TRUE(ride->GetFsm()->IsCurrent<PlayerHelicopterIdleState>());
    RequestMove();
    Run(2.0f);
    // The counter is never reset, so a zero in the second round covers both cases.
    EXPECT_EQ(areaReadyEvents, 0);
    tracker->HideAll();
    entities.Update(0.0f, 0.0f);
  }
}

TEST_F(VehicleTargetTest, ARiderShotOffFallsToTheGroundBelowWhileALiveOneStaysAboard) {
  engine::GameObject& ground = scene.CreateObject("Ground");
  ground.SetLayer(engine::Layers::NameToLayer("Terrain"));
  // A box 1 unit high centred at y = -0.5 has its top at y = 0, the height at which the rider must
  // come to rest.
  ground.AddComponent<engine::BoxCollider>().SetSize(glm::vec3(200.0f, 1.0f, 200.0f));
  ground.GetTransform().SetPosition(glm::vec3(0.0f, -0.5f, 0.0f));
  auto* helicopter =
      ShowVehicle<HelicopterTargetEntity>(TargetKind::TargetHelicopter, nullptr, glm::vec3(0.0f, 15.0f, 0.0f));
  ASSERT_NE(helicopter, nullptr);
  const int rider = Show(TargetKind::Target1);
  Attach(rider, *helicopter);
  TerroristTargetEntity* soldier = Soldier(rider);
  ASSERT_GT(PositionOf(soldier).y, 14.0f);
  // Each tick runs the entity frame, then physics, then the scene's own step, with the same time
  // slice, so that the parts of a fall keep pace with each other.
  auto step = [&](float seconds) {
    for (float t = 0.0f; t < seconds; t += kFrame) {
      Frame();
      scene.GetPhysics().Step(kFrame);
      engine::FrameContext frame;
      frame.gameDeltaSeconds = kFrame;
      frame.realDeltaSeconds = kFrame;
      scene.FrameStep(frame);
    }
  };
  step(0.5f);
  EXPECT_GT(PositionOf(soldier).y, 14.0f) << "a live rider stays on board";

  const engine::RaycastHit hit;
  soldier->OnShotHit(soldier->GetHealth(), hit);
  step(0.1f);
  // Checked after 0.1 seconds, long before landing, so leaving the carrier must come at the start
  // of the fall and not at its end.
  EXPECT_EQ(entities.GetParentEntity(rider), nullptr) << "a dead rider leaves the carrier";
  // A free fall of 15 units at 9.8 units per second squared takes about 1.75 seconds, which fits
  // in this time.
  step(2.5f);
  EXPECT_NEAR(PositionOf(soldier).y, 0.0f, 0.01f) << "and lands on the ground";
  EXPECT_FALSE(soldier->GetGameObject()->GetComponent<RiderFall>()->IsFalling());
}

}  // namespace
}  // namespace sniper::targets::test
