/*
 * Drives a SniperCameraController through its life on the fixture's scene and checks the cameras,
 * the path position, the tweens and the event subscriptions it leaves behind. A test first builds
 * areas and, where needed, a path, then binds the rig, because Bind reads the layout, the path and
 * the level settings. BeginMoveTo or MoveToSpot then starts a path move, and MarkReady ends it and
 * takes up the aiming stance at the area's spot. Time passes only through Frame and Frames, so an
 * event fired on the bus is checked after a frame has run. The later tests load a rig from scene
 * text and check the defaults of an unbound one.
 */
#include <gtest/gtest.h>

#include "core/events/ShootingEvents.h"
#include "data/level/LevelInfo.h"
#include "data/scene/SceneInfo.h"
#include "data/tables/LevelRow.h"
#include "data/tables/RowFieldVisitor.h"
#include "data/tables/SceneRow.h"
#include "level/camera/INightVisionFilter.h"
#include "engine/math/MathUtil.h"
#include "engine/scenefile/ComponentRegistry.h"
#include "engine/scenefile/SceneLoader.h"
#include "framework/tween/Ease.h"
#include "level/camera/CameraComponents.h"
#include "tests/level/CameraRigFixture.h"
#include "tests/support/LogCapture.h"

namespace sniper::level::test {
namespace {

using engine::math::Angle;
using engine::math::FromEuler;

// Counts the enable/disable notifications of the object it sits on.
class ActiveProbe final : public engine::Component {
 public:
  // Tests compare these with the counts taken after Bind, so notifications sent while the scene
  // was being set up do not matter.
  int enables = 0;
  int disables = 0;
  void OnEnable() override { ++enables; }
  void OnDisable() override { ++disables; }
};

// Component and filter interface in one object, so the rig can be given the object's handle and
// still reach the filter.
class NightVision final : public engine::Component, public INightVisionFilter {
 public:
  int calls = 0;
  bool on = false;
  void SetNightVisionEnabled(bool enabled) override {
    ++calls;
    on = enabled;
  }
};

// Sets one whole-number column of a row.
class SetIntField final : public data::RowFieldVisitor {
 public:
  // The name is kept as a view, not copied, so the text passed in must outlive the visitor; the
  // tests pass literals.
  SetIntField(const char* name, std::int32_t value) : m_Name(name), m_Value(value) {}
  void Field(const char* name, std::int32_t& value) override {
    // Compares the characters, not the pointers. A name that matches no column changes nothing and
    // raises no error, so a mistyped name shows up only in the expectations that follow.
    if (std::string_view(name) == m_Name) {
      value = m_Value;
    }
  }
  // Columns of the other types keep the values the row was built with.
  void Field(const char*, float&) override {}
  void Field(const char*, bool&) override {}
  void Field(const char*, std::string&) override {}
  void Field(const char*, std::vector<std::int32_t>&) override {}
  void Field(const char*, std::vector<float>&) override {}

 private:
  std::string_view m_Name;
  std::int32_t m_Value;
};

// Checks each axis on its own, so a failure names the axis that is off. The bound is inclusive,
// which makes a tolerance of 0 a test for exact equality.
void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance = 1e-3f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

struct CameraRig : CameraRigFixture {
  // Areas 0, 1, 2 and a path whose waypoints start at areas 0, 0, 1, 1, 1, 2.
  void MakeThreeAreaLevel() {
    // The three spots differ in both place and yaw, so a rig placed at the wrong area's spot
    // cannot pass by chance.
    AddArea({0, 0, 0}, 0.0f);
    AddArea({0, 0, 100}, 45.0f);
    AddArea({0, 0, 200}, 90.0f);
    // A path position counts waypoints, and waypoint i lies at z = 10 * i. The last waypoints of
    // areas 0, 1 and 2 are therefore positions 1, 4 and 5, which is where their moves must end.
    MakePath({{0, 0}, {10, 0}, {20, 1}, {30, 1}, {40, 1}, {50, 2}}, 2.0f);
  }
  // 2 s of frames at 1/64 s.
  static constexpr int kMoveFrames = 128;
};

TEST_F(CameraRig, BindShowsTheOverviewAndPlacesItAtThePathStart) {
  MakeThreeAreaLevel();
  // Turned before Bind, which copies the spot's rotation to the move target.
  spots[0]->GetTransform().SetEulerAngles({0.0f, 30.0f, 0.0f});
  // Switched on beforehand, so that finding it off afterwards proves Bind did it.
  followObject->SetActive(true);
  sniper::test::LogCapture log;
  BindRig();
  EXPECT_TRUE(overviewObject->IsActiveSelf());
  EXPECT_FALSE(scopeObject->IsActiveSelf());
  EXPECT_FALSE(followObject->IsActiveSelf());
  EXPECT_FALSE(cinematicObject->IsActiveSelf());
  EXPECT_FALSE(rig->ScopeActive());
  EXPECT_FALSE(rig->IsZoomControl());
  EXPECT_TRUE(rig->IsBound());
  ExpectNear(overviewObject->GetTransform().GetPosition(), {0, 10, 0});
  EXPECT_LT(Angle(moveTarget->GetTransform().GetRotation(), FromEuler(0, 30, 0)), 0.1f)
      << "the move target takes the start spot's rotation";
  // One handler per event is the whole set of subscriptions checked here; Quit has to take them
  // away again.
  EXPECT_EQ(bus.Count(core::ScopeToggledEventArgs::EventId()), 1);
  EXPECT_EQ(bus.Count(core::OverviewTransitionEventArgs::EventId()), 1);
  EXPECT_EQ(bus.Count(core::AimTouchEventArgs::EventId()), 1);
  EXPECT_EQ(log.ErrorCount(), 0);
}

TEST_F(CameraRig, QuitThenBindSubscribesEachEventOnce) {
  MakeThreeAreaLevel();
  BindRig();
  // A second Bind without a Quit in between must not subscribe again, or one scope event would be
  // handled twice.
  BindRig();
  EXPECT_EQ(bus.Count(core::ScopeToggledEventArgs::EventId()), 1);
  rig->Quit();
  EXPECT_EQ(bus.Count(core::ScopeToggledEventArgs::EventId()), 0);
  EXPECT_EQ(bus.Count(core::AimTouchEventArgs::EventId()), 0);
  BindRig();
  EXPECT_EQ(bus.Count(core::ScopeToggledEventArgs::EventId()), 1);
  EXPECT_EQ(bus.Count(core::OverviewTransitionEventArgs::EventId()), 1);
  EXPECT_EQ(bus.Count(core::AimTouchEventArgs::EventId()), 1);
}

// Runs the three areas one after another on the same rig, so each move has to start at the
// position where the one before it ended.
TEST_F(CameraRig, EachAreaMoveEndsAtItsLastWaypointWithInOutSineAndTheWaypointsTurn) {
  MakeThreeAreaLevel();
  // The session returns the base type; the cast holds because MakePath builds a SmoothSplinePath.
  auto& path = static_cast<engine::SmoothSplinePath&>(*session.GetStartCameraPath());
  BindRig();
  struct Case {
    int area;
    float start;
    float end;
  };
  // Path positions at the start and end of each move. Area 1 owns waypoints 2 to 4, but its move
  // starts at 1, the last waypoint of area 0.
  const Case cases[] = {{0, 0.0f, 1.0f}, {1, 1.0f, 4.0f}, {2, 4.0f, 5.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.area);
    session.areaIndex = c.area;
    // The opening move goes through BeginMoveTo and the later ones through MoveToSpot; the same
    // checks apply to both.
    if (c.area == 0) {
      rig->BeginMoveTo(playerObject->GetTransform());
    } else {
      rig->MoveToSpot(playerObject->GetTransform());
    }
    EXPECT_TRUE(rig->IsMoving());
    EXPECT_TRUE(followObject->IsActiveSelf());
    EXPECT_FALSE(cinematicObject->IsActiveSelf());
    EXPECT_EQ(followCamera->GetFollow(), &moveTarget->GetTransform());
    EXPECT_EQ(followCamera->GetLookAt(), &playerObject->GetTransform());
    EXPECT_EQ(path.m_CurAreaId, c.area);
    // 32 frames are 0.5 s, a quarter of the move.
    Frames(kMoveFrames / 4);
    // In-out sine has covered only about 0.146 of the way at a quarter of the time, so area 1
    // should stand near 1 + 3 * 0.146 = 1.44. A linear move would be at 1.75 and fail.
    const float quarter = c.start + (c.end - c.start) * framework::EvaluateEase(framework::Ease::InOutSine, 0.25f);
    EXPECT_NEAR(path.m_Position, quarter, 1e-4f);
    ExpectNear(moveTarget->GetTransform().GetPosition(), path.PointAt(quarter, engine::PathPositionUnits::PathUnits));
    Frames(kMoveFrames / 4);
    // The ease is symmetric, so half the time is half the way: 2.5 for area 1.
    EXPECT_NEAR(rig->GetPathPosition(), c.start + (c.end - c.start) * 0.5f, 1e-4f) << "half way at half time";
    Frames(kMoveFrames / 2);
    EXPECT_FALSE(rig->GetPathTween().IsActive());
    EXPECT_FLOAT_EQ(path.m_Position, c.end);
    // Position 4 is z 40 with a turn of 40 degrees, since the fixture's waypoints are expected to
    // turn 10 degrees further each.
    ExpectNear(moveTarget->GetTransform().GetPosition(), {0, 10, 10.0f * c.end});
    EXPECT_LT(Angle(moveTarget->GetTransform().GetRotation(), FromEuler(0, 10.0f * c.end, 0)), 0.1f);
    EXPECT_TRUE(rig->IsMoving()) << "moving until the area is marked ready";
    // The end of the tween does not clear the moving state. It has to be cleared here, before the
    // loop starts the next area's move.
    rig->MarkReady();
    EXPECT_FALSE(rig->IsMoving());
  }
}

// Area 0 owns waypoint 0 alone, so its move starts and ends at position 0 and must not run on to
// area 1's waypoints.
TEST_F(CameraRig, ASingleWaypointAreaEndsTheMoveAtPositionZero) {
  AddArea({0, 0, 0});
  auto& path = MakePath({{0, 0}, {10, 1}, {20, 1}}, 1.0f);
  BindRig();
  rig->BeginMoveTo(playerObject->GetTransform());
  // 80 frames are 1.25 s, a little more than the 1 s the move lasts.
  Frames(80);
  EXPECT_FLOAT_EQ(path.m_Position, 0.0f);
}

TEST_F(CameraRig, ALoopedPathsEndWaypointWrapsToTheFirst) {
  AddArea({0, 0, 0});
  auto& path = MakePath({{0, 0}, {10, 0}, {20, 0}}, 1.0f);
  // Set before Bind and the move, so that the end position is worked out for a looped path; an
  // open path of three waypoints would end at 2.
  path.m_Looped = true;
  // Gives the first waypoint a turn of its own, so the rotation check shows that the wrapped end
  // takes its turn from waypoint 0.
  path.m_Waypoints[0].rollY = 33.0f;
  BindRig();
  session.areaIndex = 0;
  rig->BeginMoveTo(playerObject->GetTransform());
  Frames(80);
  EXPECT_FLOAT_EQ(path.m_Position, 0.0f) << "end 3 on a looped path of three wraps to the start";
  EXPECT_LT(Angle(moveTarget->GetTransform().GetRotation(), FromEuler(0, 33, 0)), 0.1f);
}

TEST_F(CameraRig, BeginMoveToDuringAMoveChangesNothing) {
  MakeThreeAreaLevel();
  BindRig();
  rig->BeginMoveTo(playerObject->GetTransform());
  Frames(32);
  const float position = rig->GetPath()->m_Position;
  // A replacement tween would leave the position alone until the next frame, so the position by
  // itself would not reveal a restart. The id does.
  const std::uint64_t tweenId = rig->GetPathTween().Id();
  rig->BeginMoveTo(playerObject->GetTransform());
  EXPECT_FLOAT_EQ(rig->GetPath()->m_Position, position);
  EXPECT_EQ(rig->GetPathTween().Id(), tweenId);
}

TEST_F(CameraRig, AStartFollowPathNeverTweensAndTheFollowCameraWatchesThePlayer) {
  MakeThreeAreaLevel();
  // Must be set before Bind, which skips copying the spot's rotation for such a path.
  session.GetStartCameraPath()->IsStartFollow = true;
  // Two different angles tell the sources apart: 12 means the move target kept its own rotation,
  // 70 that it took the spot's.
  moveTarget->GetTransform().SetEulerAngles({0, 12, 0});
  spots[0]->GetTransform().SetEulerAngles({0, 70, 0});
  BindRig();
  EXPECT_LT(Angle(moveTarget->GetTransform().GetRotation(), FromEuler(0, 12, 0)), 0.1f);
  rig->BeginMoveTo(playerObject->GetTransform());
  EXPECT_TRUE(rig->IsMoving());
  EXPECT_FALSE(rig->GetPathTween().IsActive());
  // Counts the whole tween manager, so a tween that the rig started without keeping hold of it
  // would be found too.
  EXPECT_EQ(tweens.Count(), 0);
  EXPECT_EQ(followCamera->GetFollow(), &playerObject->GetTransform());
  EXPECT_EQ(followCamera->GetLookAt(), &playerObject->GetTransform());
}

// No MakePath here, so the session has no path to offer. That is an accepted setup: the overview
// camera keeps its place, nothing is logged, and the move still has to be ended by MarkReady.
TEST_F(CameraRig, WithoutAPathTheMoveOnlyMarksMoving) {
  AddArea({0, 0, 0});
  overviewObject->GetTransform().SetPosition({3, 4, 5});
  sniper::test::LogCapture log;
  BindRig();
  ExpectNear(overviewObject->GetTransform().GetPosition(), {3, 4, 5});
  rig->BeginMoveTo(playerObject->GetTransform());
  EXPECT_TRUE(rig->IsMoving());
  EXPECT_EQ(tweens.Count(), 0);
  EXPECT_EQ(log.ErrorCount(), 0);
}

TEST_F(CameraRig, AHelicopterAreaLooksAtTheMoveTarget) {
  MakeThreeAreaLevel();
  // Only area 1 gets the carrier. The player is still passed to MoveToSpot, but the camera looks
  // at the move target instead.
  session.layout.m_ScenesAreaDatas[1].m_PlayerPointData.m_CarrierType = data::CarrierType::Helicopter;
  BindRig();
  session.areaIndex = 1;
  rig->MoveToSpot(playerObject->GetTransform());
  EXPECT_EQ(followCamera->GetFollow(), &moveTarget->GetTransform());
  EXPECT_EQ(followCamera->GetLookAt(), &moveTarget->GetTransform());
}

TEST_F(CameraRig, PauseHoldsThePathMoveAndTheFrameStep) {
  MakeThreeAreaLevel();
  BindRig();
  rig->BeginMoveTo(playerObject->GetTransform());
  // 32 frames are 0.5 s of the 2 s move, which leaves 1.5 s to run.
  Frames(32);
  const float held = rig->GetPath()->m_Position;
  const glm::quat turn = moveTarget->GetTransform().GetRotation();
  rig->PauseTween();
  EXPECT_TRUE(rig->IsPaused());
  // 200 frames are more than 3 s, so a tween that ignored the pause would have reached the end by
  // now.
  Frames(200);
  EXPECT_FLOAT_EQ(rig->GetPath()->m_Position, held);
  EXPECT_EQ(moveTarget->GetTransform().GetRotation(), turn);
  rig->ResumeTween();
  // 32 + 96 = 128 frames outside the pause, exactly the length of the move. The paused frames must
  // not count, or the resumed move would jump ahead.
  Frames(kMoveFrames - 32);
  EXPECT_FLOAT_EQ(rig->GetPath()->m_Position, 1.0f);
}

// Readiness is kept in the level data module and not only in the rig, so both are checked. The
// effects are immediate: no frame runs between MarkReady and the expectations.
TEST_F(CameraRig, MarkReadyMarksTheAreaAndResetsTheAim) {
  MakeThreeAreaLevel();
  BindRig();
  rig->BeginMoveTo(playerObject->GetTransform());
  EXPECT_FALSE(levels->IsAreaReadyA());
  rig->MarkReady();
  EXPECT_TRUE(levels->IsAreaReadyA());
  EXPECT_FALSE(rig->IsMoving());
  EXPECT_FLOAT_EQ(rig->GetYaw(), 0.0f);
  EXPECT_FLOAT_EQ(rig->GetPitch(), 0.0f);
  // The rig stands at the spot, offset 0.11 back, turned like it.
  ExpectNear(rigRoot->GetTransform().GetPosition(), {0, 0, -0.11f});
}

TEST_F(CameraRig, FieldOfViewDefaultsFollowTheLayout) {
  struct Case {
    float shoot, aim, base, zoom;
  };
  // A value of -1 or below stands for the default, 20 for shooting and 10 for aiming. Other values
  // pass through unchanged, even -0.5, so the rule is not simply "negative means default".
  const Case cases[] = {
      {-1.0f, -1.0f, 20.0f, 10.0f},
      {-1.5f, -1.5f, 20.0f, 10.0f},
      {-0.5f, -0.5f, -0.5f, -0.5f},
      {30.0f, 8.0f, 30.0f, 8.0f},
  };
  AddArea({0, 0, 0});
  BindRig();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shoot);
    session.layout.m_ScenesAreaDatas[0].m_LevelCameraSerializeData.m_ShootCamFov = c.shoot;
    session.layout.m_ScenesAreaDatas[0].m_LevelCameraSerializeData.m_AimCamFov = c.aim;
    // The layout values are taken over by MarkReady, so each case writes them first and then calls
    // it again on the same bound rig.
    rig->MarkReady();
    EXPECT_FLOAT_EQ(rig->GetBaseFov(), c.base);
    EXPECT_FLOAT_EQ(rig->GetZoomFov(), c.zoom);
    // The target starts at the base value, so a ready area begins unzoomed.
    EXPECT_FLOAT_EQ(rig->GetTargetFov(), c.base);
  }
}

TEST_F(CameraRig, TheScopeOpensOnlyWhenNotMovingAndCloses) {
  MakeThreeAreaLevel();
  BindRig();
  rig->BeginMoveTo(playerObject->GetTransform());
  bus.Fire(nullptr, core::ScopeToggledEventArgs::Create(true));
  // The event reaches the rig in the frame's event stage, not inside Fire.
  Frame();
  EXPECT_FALSE(rig->ScopeActive()) << "dropped during a move";
  EXPECT_FALSE(rig->IsAimRayOn());
  rig->MarkReady();
  bus.Fire(nullptr, core::ScopeToggledEventArgs::Create(false));  // the flag is not read
  Frame();
  EXPECT_TRUE(rig->ScopeActive());
  EXPECT_TRUE(rig->IsAimRayOn());
  EXPECT_TRUE(rig->IsZoomControl());
  EXPECT_TRUE(scopeObject->IsActiveSelf());
  EXPECT_FALSE(overviewObject->IsActiveSelf());
  // Still one: the event dropped during the move must not have touched the towers.
  EXPECT_EQ(session.towerShows, 1);

  // Set by hand, so that the overview event has a focus to clear.
  rig->m_FocusTarget = playerObject->GetHandle();
  bus.Fire(nullptr, core::OverviewTransitionEventArgs::Create(nullptr));
  Frame();
  EXPECT_FALSE(rig->IsAimRayOn());
  EXPECT_FALSE(rig->m_FocusTarget.IsAlive());
  EXPECT_TRUE(scopeObject->IsActiveSelf()) << "the cameras switch only in ShowOverview";
  EXPECT_EQ(session.towerHides, 1);
  // The event only ended the aim; this call is what swaps the camera objects and drops zoom
  // control. Code that returns to the overview needs both steps.
  rig->ShowOverview(true);
  EXPECT_FALSE(rig->ScopeActive());
  EXPECT_FALSE(rig->IsZoomControl());
  EXPECT_TRUE(overviewObject->IsActiveSelf());
  EXPECT_FALSE(scopeObject->IsActiveSelf());
}

TEST_F(CameraRig, ShowingTheSameCamerasAgainLeavesThemAlone) {
  AddArea({0, 0, 0});
  // Added before Bind, so the counts read below already include whatever Bind caused.
  auto& probe = overviewObject->AddComponent<ActiveProbe>();
  BindRig();
  const int enables = probe.enables;
  const int disables = probe.disables;
  // The overview is already showing after Bind, so neither call may switch its object off and on
  // again, which would send notifications to all components on it.
  rig->ShowOverview(true);
  rig->ShowOverview(true);
  EXPECT_EQ(probe.enables, enables);
  EXPECT_EQ(probe.disables, disables);
  rig->ShowOverview(false);
  EXPECT_EQ(probe.disables, disables + 1);
}

// Expects rig z = target z - 100 with the spot at the origin, so 250 gives 150 and 60 gives -40.
// The 0.11 offset used when there is no target is not added on top; the 1e-3 tolerance would catch
// it.
TEST_F(CameraRig, TheRigDolliesToAboutAHundredUnitsFromTheFirstTarget) {
  struct Case {
    float targetZ;
    float rigZ;
  };
  // A target nearer than 100 puts the rig behind the spot.
  const Case cases[] = {{60.0f, -40.0f}, {250.0f, 150.0f}, {100.0f, 0.0f}};
  data::LevelAreaRecord& area = AddArea({0, 0, 0});
  // The area names its target by id; the same id 1 is used to register the live target.
  area.m_TargetPointDatas.emplace_back(1);
  BindRig();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.targetZ);
    FakeTarget target({0.0f, 0.0f, c.targetZ});
    targets->RegisterTarget(1, target);
    targets->RebuildTargetList();
    rig->MarkReady();
    ExpectNear(rigRoot->GetTransform().GetLocalPosition(), {0, 0, c.rigZ});
    // The target is local to the loop body, so it leaves the module before it is destroyed. This
    // also frees id 1 for the next case.
    targets->UnregisterTarget(1);
  }
}

TEST_F(CameraRig, ADollyOnATurnedSpotStaysOnItsForwardAxis) {
  // With a yaw of 90 degrees the spot faces +X, so dolly movement shows in x and any sideways
  // drift in z.
  data::LevelAreaRecord& area = AddArea({10, 0, 0}, 90.0f);
  area.m_TargetPointDatas.emplace_back(1);
  BindRig();
  // 60 units ahead of the spot, 5 to its left: the rig stays on the spot's axis.
  FakeTarget target({70.0f, 0.0f, 5.0f});
  targets->RegisterTarget(1, target);
  targets->RebuildTargetList();
  rig->MarkReady();
  const glm::vec3 rigPosition = rigRoot->GetTransform().GetLocalPosition();
  EXPECT_NEAR(rigPosition.z, 0.0f, 1e-3f);
  EXPECT_NEAR(rigPosition.y, 0.0f, 1e-3f);
  // The target is nearer than 100, so the rig backs off behind the spot at x = 10. The exact
  // distance is left open here.
  EXPECT_LT(rigPosition.x, 10.0f);
}

TEST_F(CameraRig, WithNoLiveTargetTheRigStaysAtTheSpot) {
  data::LevelAreaRecord& area = AddArea({0, 0, 0});
  // The area names id 1, but nothing is registered under it, so the rig falls back to the spot
  // with its 0.11 offset.
  area.m_TargetPointDatas.emplace_back(1);
  BindRig();
  rig->MarkReady();
  ExpectNear(rigRoot->GetTransform().GetLocalPosition(), {0, 0, -0.11f});
}

TEST_F(CameraRig, SetLookAtIsRememberedUntilTheAreaOrARevive) {
  AddArea({0, 0, 0});
  BindRig();
  // SetLookAt only remembers the target. The active focus stays empty until RestoreLookAt puts the
  // remembered one in force.
  rig->SetLookAt(&playerObject->GetTransform());
  EXPECT_FALSE(rig->m_FocusTarget.IsAlive());
  rig->RestoreLookAt();
  EXPECT_EQ(rig->m_FocusTarget.Get(), playerObject);
  // Null is a valid argument and means no target; after it, MarkReady leaves the rig without a
  // focus.
  rig->SetLookAt(nullptr);
  rig->MarkReady();
  EXPECT_FALSE(rig->m_FocusTarget.IsAlive());
}

TEST_F(CameraRig, AFocusTargetTurnsTheRigTowardIt) {
  AddArea({0, 0, 0});
  BindRig();
  rig->MarkReady();
  engine::GameObject& heli = scene.CreateObject("Heli");
  heli.GetTransform().SetPosition({100, 0, 100});
  rig->SetLookAt(&heli.GetTransform());
  rig->RestoreLookAt();
  // The rig gets 30 frames, just under half a second, to come within one degree of the target.
  Frames(30);
  // Measured from where the rig stands now, not from the spot, because the rig is set back from
  // it.
  EXPECT_LT(Angle(rigRoot->GetTransform().Forward(), glm::normalize(glm::vec3(100, 0, 100) -
                                                                      rigRoot->GetTransform().GetPosition())),
            1.0f);
  scene.Destroy(heli);
  Frame();  // a focus removed from the scene is treated as none
}

TEST_F(CameraRig, QuitStopsTheMoveAndTurnsBothCamerasOff) {
  MakeThreeAreaLevel();
  BindRig();
  rig->BeginMoveTo(playerObject->GetTransform());
  // Stops in the middle of the 2 s move, so Quit has a running tween to end.
  Frames(10);
  // These two calls fill both the remembered and the active focus, so that clearing each can be
  // seen.
  rig->SetLookAt(&playerObject->GetTransform());
  rig->RestoreLookAt();
  rig->Quit();
  EXPECT_FALSE(rig->IsMoving());
  EXPECT_FALSE(rig->GetPathTween().IsActive());
  EXPECT_FALSE(overviewObject->IsActiveSelf());
  EXPECT_FALSE(scopeObject->IsActiveSelf());
  EXPECT_FALSE(rig->m_FocusTarget.IsAlive());
  EXPECT_FALSE(rig->m_SavedFocusTarget.IsAlive());
  // The path can still be read after Quit. Its position must hold over the next frames, which
  // shows that nothing goes on driving it.
  const float position = rig->GetPath()->m_Position;
  Frames(20);
  EXPECT_FLOAT_EQ(rig->GetPath()->m_Position, position);
}

TEST_F(CameraRig, SetFollowCameraActiveSwitchesTheFollowCamera) {
  AddArea({0, 0, 0});
  BindRig();
  rig->SetFollowCameraActive(true);
  EXPECT_TRUE(followObject->IsActiveSelf());
  rig->SetFollowCameraActive(false);
  EXPECT_FALSE(followObject->IsActiveSelf());
}

TEST_F(CameraRig, RebindPathPutsTheMoveBackAtTheStart) {
  MakeThreeAreaLevel();
  BindRig();
  rig->BeginMoveTo(playerObject->GetTransform());
  // Runs the move to its end at position 1, so the return to 0 below is a real change.
  Frames(kMoveFrames);
  rig->RebindPath();
  EXPECT_FLOAT_EQ(rig->GetPath()->m_Position, 0.0f);
  ExpectNear(overviewObject->GetTransform().GetPosition(), {0, 10, 0});
}

TEST_F(CameraRig, LoadTurnSpeedReadsTheDebugValueOrKeepsItsOwn) {
  sniper::test::LogCapture log;
  // Without a debug value the call logs one error and leaves the smoothing at 0.07.
  rig->LoadTurnSpeed();
  EXPECT_FLOAT_EQ(rig->GetTurnSmoothing(), 0.07f);
  EXPECT_EQ(log.ErrorCount(), 1);
  // The services belong to the class, not to one rig. Copying them and changing a single member
  // keeps the others in place.
  CameraRigServices services = SniperCameraController::GetServices();
  services.turnSmoothing = [] { return 0.2f; };
  SniperCameraController::SetServices(services);
  rig->LoadTurnSpeed();
  EXPECT_FLOAT_EQ(rig->GetTurnSmoothing(), 0.2f);
}

// The rig works from its own copy of the player's sensitivity, so a settings change reaches the
// aim only after LoadAimSensitivity.
TEST_F(CameraRig, LoadAimSensitivityKeepsACopyUntilReloaded) {
  AddArea({0, 0, 0});
  BindRig();
  EXPECT_FLOAT_EQ(rig->GetAimSensitivityRecord().GunSensitivity, 1.0f);
  player->Sensitivity.GunSensitivity = 2.0f;
  EXPECT_FLOAT_EQ(rig->GetAimSensitivityRecord().GunSensitivity, 1.0f);
  rig->LoadAimSensitivity();
  EXPECT_FLOAT_EQ(rig->GetAimSensitivityRecord().GunSensitivity, 2.0f);
}

TEST_F(CameraRig, ALevelSceneCarriesTheRigWithItsFields) {
  engine::ComponentRegistry registry;
  engine::ComponentRegistry::RegisterEngineTypes(registry);
  RegisterCameraComponents(registry);
  RegisterCameraComponents(registry);  // a second call changes nothing
  // The rig's references name objects that come later in the text, and the scope camera lies two
  // levels below the root, so references must resolve across the whole file and into children.
  const char* text = R"({
    "objects": [
      {"id": "rig", "name": "SniperCamera", "components": [{"type": "SniperCameraController", "fields": {
        "m_OverviewCamera": {"ref": "overview"}, "m_ScopeCamera": {"ref": "scope"}, "m_AimPivot": {"ref": "pivot"},
        "m_RigRoot": {"ref": "root"}, "m_FollowCam": {"ref": "follow"}, "m_CameraBrain": {"ref": "overview"},
        "m_KickRiseTime": 0.2, "m_KickAngles": [-1, 0, 0]}}]},
      {"id": "overview", "components": [{"type": "Camera"}, {"type": "CameraBrain"}]},
      {"id": "root", "children": [{"id": "pivot", "children": [{"id": "scope", "components": [{"type": "Camera"}]}]}]},
      {"id": "follow", "components": [{"type": "VirtualCamera", "fields": {"far": 900}}]}
    ]})";
  engine::Scene level("Level");
  sniper::test::LogCapture log;
  const engine::SceneLoadResult result = engine::SceneLoader(registry).LoadText(text, "rig.json", level);
  ASSERT_TRUE(result.ok) << (result.errors.empty() ? "" : result.errors.front().message);
  auto* loaded = result.Find("rig")->GetComponent<SniperCameraController>();
  ASSERT_NE(loaded, nullptr);
  EXPECT_NE(loaded->ScopeCamera(), nullptr);
  EXPECT_NE(loaded->OverviewCamera(), nullptr);
  EXPECT_NE(loaded->CameraBrain(), nullptr);
  ASSERT_NE(loaded->FollowCamera(), nullptr);
  // The text field "far" ends up as the lens's far clip plane.
  EXPECT_FLOAT_EQ(loaded->FollowCamera()->GetLens().farClipPlane, 900.0f);
  EXPECT_EQ(loaded->m_RigRoot.Get(), result.Find("root").Get());
  EXPECT_FLOAT_EQ(loaded->m_KickRiseTime, 0.2f);
  // Not in the text, so it keeps the default of a new rig, while the two kick fields that are
  // given replace theirs.
  EXPECT_FLOAT_EQ(loaded->m_KickReturnTime, 0.42f);
  EXPECT_FLOAT_EQ(loaded->m_KickAngles.x, -1.0f);
  // A reference left out of the text counts as not set, and loading does not report it as an
  // error.
  EXPECT_FALSE(loaded->m_CinematicCam.WasSet());
  EXPECT_EQ(log.ErrorCount(), 0);
}

TEST_F(CameraRig, LevelSettingsSetTheFarClipAndNightVision) {
  AddArea({0, 0, 0});
  engine::GameObject& filterObject = scene.CreateObject("NightVision");
  auto& filter = filterObject.AddComponent<NightVision>();
  rig->m_NightVisionFilter = filterObject.GetHandle();
  data::SceneRow sceneRow;
  SetIntField farClip("ShootFarClipPlane", 1500);
  // The visitor writes this one column; the rest of the row keeps its initial values.
  sceneRow.VisitFields(farClip);
  const data::SceneInfo sceneInfo(sceneRow);
  session.scene = &sceneInfo;
  // Only values above 0 mean night: 1 and 2 switch the filter on, 0 and -1 switch it off.
  for (const int isNight : {0, 1, 2, -1}) {
    SCOPED_TRACE(isNight);
    data::LevelRow levelRow;
    SetIntField night("IsNight", isNight);
    levelRow.VisitFields(night);
    const data::LevelInfo levelInfo(levelRow, &sceneInfo);
    session.level = &levelInfo;
    // The settings are applied by Bind, so the session's scene and level must be in place before
    // it.
    BindRig();
    EXPECT_EQ(filter.on, isNight > 0);
    EXPECT_FLOAT_EQ(followCamera->GetLens().farClipPlane, 1500.0f);
    rig->Quit();
    // The session holds a plain pointer to levelInfo, which ends with this pass of the loop.
    session.level = nullptr;
  }
  BindRig();
  EXPECT_FALSE(filter.on) << "an unknown level is a day level";
}

// The rig is neither bound nor loaded from text, so these are its built-in values. Scene files
// that leave a field out rely on them, so changing one also changes those levels.
TEST_F(CameraRig, ANewRigHoldsTheDefaults) {
  engine::GameObject& object = scene.CreateObject("Fresh");
  const auto& fresh = object.AddComponent<SniperCameraController>();
  EXPECT_FLOAT_EQ(fresh.m_KickRiseTime, 0.12f);
  EXPECT_FLOAT_EQ(fresh.m_KickReturnTime, 0.42f);
  // Tolerance 0 asks for exactly these floats.
  ExpectNear(fresh.m_KickAngles, {-0.25f, 0.02f, 0.0f}, 0.0f);
  EXPECT_FLOAT_EQ(fresh.GetTurnSmoothing(), 0.07f);
  EXPECT_FLOAT_EQ(fresh.GetCurrentSensitivity(), 12.0f);
  EXPECT_FLOAT_EQ(fresh.GetFovLerpSpeed(), 10.0f);
  EXPECT_FLOAT_EQ(fresh.GetSwayAmplitude(), 0.5f);
  EXPECT_FALSE(fresh.IsBound());
  EXPECT_FALSE(fresh.ScopeActive());
}

}  // namespace
}  // namespace sniper::level::test
