#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "core/events/ShootingEvents.h"
#include "engine/math/MathUtil.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Layers.h"
#include "level/camera/ITargetLookup.h"
#include "tests/level/CameraRigFixture.h"
#include "tests/support/LogCapture.h"

namespace sniper::level::test {
namespace {

using engine::math::FromEuler;

// Colliders that stand for targets, tower hit boxes and body parts.
class FakeLookup final : public ITargetLookup {
 public:
  std::map<const engine::Collider*, data::IRegisteredTarget*> targets;
  std::map<const engine::Collider*, AimPart> parts;
  std::map<const engine::Collider*, bool> highlighted;

  data::IRegisteredTarget* FindTargetOfCollider(const engine::Collider& collider) const override {
    const auto found = targets.find(&collider);
    return found != targets.end() ? found->second : nullptr;
  }
  AimPart FindAimPart(const engine::Collider& collider) const override {
    const auto found = parts.find(&collider);
    return found != parts.end() ? found->second : AimPart{};
  }
  void SetPartHighlighted(const engine::Collider& collider, bool on) override { highlighted[&collider] = on; }
};

void ExpectQuatNear(const glm::quat& a, const glm::quat& b, float tolerance = 1e-6f) {
  EXPECT_NEAR(a.w, b.w, tolerance);
  EXPECT_NEAR(a.x, b.x, tolerance);
  EXPECT_NEAR(a.y, b.y, tolerance);
  EXPECT_NEAR(a.z, b.z, tolerance);
}

struct ScopeAim : CameraRigFixture {
  ScopeAim() {
    data::LevelAreaRecord& area = AddArea({0, 0, 0});
    area.m_LevelCameraSerializeData.m_xLimit = {-10.0f, 10.0f};
    area.m_LevelCameraSerializeData.m_yLimit = {-6.0f, 6.0f};
    CameraRigServices services = SniperCameraController::GetServices();
    services.targetLookup = &lookup;
    SniperCameraController::SetServices(services);
    BindRig();
    rig->MarkReady();
    // The rig stands at the spot, 0.11 back; put it at the origin to keep the numbers round.
    rigRoot->GetTransform().SetPosition({0, 0, 0});
    rig->OnScopeOpened();
  }

  engine::BoxCollider& Box(const glm::vec3& centre, const char* layer, float size = 2.0f) {
    engine::GameObject& object = scene.CreateObject("Box");
    object.GetTransform().SetPosition(centre);
    object.SetLayer(engine::Layers::NameToLayer(layer));
    auto& box = object.AddComponent<engine::BoxCollider>();
    box.SetSize(glm::vec3(size));
    return box;
  }

  FakeLookup lookup;
};

TEST_F(ScopeAim, EveryFrameTheAimHitsComeFromTheSphereCastNearestFirst) {
  engine::BoxCollider& near = Box({0, 0, 10}, "Target");
  engine::BoxCollider& far = Box({0, 0, 20}, "Building");
  Box({0, 0, 15}, "Default");  // not on the aim mask
  Box({0, 0, 30}, "UI");
  Frame();
  ASSERT_EQ(player->AimHits.size(), 2u);
  EXPECT_EQ(player->AimHits[0].GetCollider(), &near);
  EXPECT_EQ(player->AimHits[1].GetCollider(), &far);
  const glm::vec3 eye = scopeObject->GetTransform().GetPosition();
  EXPECT_LE(glm::distance(eye, player->AimHits[0].point), glm::distance(eye, player->AimHits[1].point));
  EXPECT_NEAR(player->AimPoint.z, 9.0f, 0.06f);
  EXPECT_EQ(player->AimPoint, player->AimHits[0].point);
  EXPECT_EQ(rig->GetFirstAimHit().GetCollider(), &near);
  EXPECT_NEAR(rig->GetAimRay().direction.z, 1.0f, 1e-5f);

  near.GetGameObject().GetTransform().SetPosition({0, 50, 10});
  Frame();
  ASSERT_EQ(player->AimHits.size(), 1u);
  EXPECT_EQ(player->AimHits[0].GetCollider(), &far);

  // A trigger on the mask counts too.
  Box({0, 0, 5}, "Terrain").SetTrigger(true);
  Frame();
  ASSERT_EQ(player->AimHits.size(), 2u);
  EXPECT_NEAR(player->AimPoint.z, 4.0f, 0.06f);
}

TEST_F(ScopeAim, AMissPutsTheAimPointAHundredAndTwentyUnitsAlongTheRay) {
  Box({0, 0, 10}, "Default");
  player->AimScreenPoint = glm::vec3(900.0f, 500.0f, 0.0f);
  Frame();
  const engine::Ray expected = scopeCamera->ScreenPointToRay(player->AimScreenPoint);
  EXPECT_EQ(rig->GetAimRay().origin, expected.origin);
  EXPECT_EQ(rig->GetAimRay().direction, expected.direction);
  EXPECT_EQ(player->AimPoint, expected.origin + expected.direction * 120.0f);
  ASSERT_EQ(player->AimHits.size(), 1u);
  EXPECT_TRUE(player->AimHits[0].IsEmpty());
  EXPECT_TRUE(rig->GetFirstAimHit().IsEmpty());
}

TEST_F(ScopeAim, TheAimRayStopsWithTheScopeAndDuringMoves) {
  engine::BoxCollider& box = Box({0, 0, 10}, "Target");
  Frame();
  ASSERT_EQ(player->AimHits[0].GetCollider(), &box);
  player->AimHits.clear();
  rig->BeginMoveTo(playerObject->GetTransform());
  Frame();
  EXPECT_TRUE(player->AimHits.empty()) << "no step while moving";
  rig->MarkReady();
  rig->OnScopeClosed();
  Frame();
  EXPECT_TRUE(player->AimHits.empty());
}

TEST_F(ScopeAim, TargetLayersAreTheThreeConfiguredOnes) {
  for (const char* name : {"Target", "TargetPart", "Vehicle"}) {
    EXPECT_TRUE(rig->IsTargetLayer(engine::Layers::NameToLayer(name))) << name;
  }
  for (const char* name : {"Default", "Terrain", "Building", "Prop", "UI"}) {
    EXPECT_FALSE(rig->IsTargetLayer(engine::Layers::NameToLayer(name))) << name;
  }
  EXPECT_FALSE(rig->IsTargetLayer(-1));
  EXPECT_FALSE(rig->IsTargetLayer(40));
}

TEST_F(ScopeAim, SensitivityFollowsZoomGunAndPlayer) {
  struct Case {
    float shootFov, gun, playerSetting, expected;
  };
  const Case cases[] = {
      {-1.0f, 1.0f, 0.5f, 24.0f},  // default wide fov 20
      {20.0f, 1.0f, 0.5f, 24.0f},
      {30.0f, 1.0f, 0.5f, 17.0f},  // the wide base applies only at exactly 20
      {-1.0f, 2.0f, 1.0f, 72.0f},
      {12.0f, 0.5f, 0.0f, 4.25f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shootFov);
    session.layout.m_ScenesAreaDatas[0].m_LevelCameraSerializeData.m_ShootCamFov = c.shootFov;
    player->Sensitivity.GunSensitivity = c.gun;
    player->Sensitivity.PlayerSensitivity = c.playerSetting;
    rig->LoadAimSensitivity();
    rig->MarkReady();
    EXPECT_FLOAT_EQ(rig->GetSensitivity(), c.expected);
  }
}

// A mouse moved by a person: one pixel of drag moves what the scope shows by less than a pixel
// when zoomed in, by the same amount at any frame rate and in slow motion, more with a higher
// sensitivity setting, and a pixel of the view is smaller the further the scope is zoomed.
TEST_F(ScopeAim, ADragPixelMovesTheViewByAShareOfAPixelAtEveryFrameRateAndZoom) {
  struct Case {
    float shootFov, gun, playerSetting, frameSeconds, speed, viewPixelsPerDragPixel;
  };
  const Case cases[] = {
      {5.0f, 0.5f, 0.5f, kFrame, 1.0f, 0.5f},         // the first gun, the default setting, 4x
      {5.0f, 0.5f, 0.5f, kFrame / 8.0f, 1.0f, 0.5f},  // a fast window: the same turn per pixel
      {5.0f, 0.5f, 0.5f, kFrame, 0.1f, 0.5f},         // slow motion
      {10.0f, 0.5f, 0.5f, kFrame, 1.0f, 0.5f},
      {5.0f, 0.5f, 0.0f, kFrame, 1.0f, 0.25f},  // the lowest setting
      {5.0f, 0.5f, 1.0f, kFrame, 1.0f, 0.75f},  // the highest
      {-1.0f, 0.5f, 0.5f, kFrame, 1.0f, 12.0f / 17.0f},  // the wide view turns a little faster
  };
  const float height = static_cast<float>(scopeCamera->GetPixelHeight());
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.shootFov << " " << c.playerSetting << " " << c.frameSeconds << " " << c.speed);
    session.layout.m_ScenesAreaDatas[0].m_LevelCameraSerializeData.m_ShootCamFov = c.shootFov;
    player->Sensitivity.GunSensitivity = c.gun;
    player->Sensitivity.PlayerSensitivity = c.playerSetting;
    rig->LoadAimSensitivity();
    rig->MarkReady();
    const float fov = c.shootFov > 0.0f ? c.shootFov : 20.0f;
    scopeCamera->SetFieldOfView(fov);
    rig->BeginAim();
    rig->OnAimTouch(true);  // no sway: the drag alone
    const float yaw = rig->GetYaw();
    const float pitch = rig->GetPitch();
    axes.Set("Mouse X", 3.0f);
    axes.Set("Mouse Y", 2.0f);
    Frame(c.frameSeconds, c.speed);
    const float viewPixelsPerDegree = height / fov;
    EXPECT_NEAR((rig->GetYaw() - yaw) * viewPixelsPerDegree, 3.0f * c.viewPixelsPerDragPixel, 1e-4f);
    EXPECT_NEAR((pitch - rig->GetPitch()) * viewPixelsPerDegree, 2.0f * c.viewPixelsPerDragPixel, 1e-4f);
    axes.Set("Mouse X", 0.0f);
    axes.Set("Mouse Y", 0.0f);
    rig->EndAim();
    Frame();
  }
}

TEST_F(ScopeAim, YawAndPitchStayWithinTheAreaLimitsAlsoWithSway) {
  data::LevelCameraSetting& setting = session.layout.m_ScenesAreaDatas[0].m_LevelCameraSerializeData;
  setting.m_xLimit = {-2.0f, 3.0f};
  setting.m_yLimit = {-1.0f, 1.5f};
  rig->MarkReady();
  rig->BeginAim();
  axes.Set("Mouse X", 50.0f);
  axes.Set("Mouse Y", -50.0f);
  for (int i = 0; i < 200; ++i) {
    Frame();
    ASSERT_LE(rig->GetYaw(), 3.0f);
    ASSERT_LE(rig->GetPitch(), 1.5f);
  }
  EXPECT_FLOAT_EQ(rig->GetYaw(), 3.0f);
  EXPECT_FLOAT_EQ(rig->GetPitch(), 1.5f);
  axes.Set("Mouse X", -50.0f);
  axes.Set("Mouse Y", 50.0f);
  Frames(200);
  EXPECT_FLOAT_EQ(rig->GetYaw(), -2.0f);
  EXPECT_FLOAT_EQ(rig->GetPitch(), -1.0f);
}

TEST_F(ScopeAim, AReversedLimitIsNotApplied) {
  session.layout.m_ScenesAreaDatas[0].m_LevelCameraSerializeData.m_xLimit = {5.0f, -5.0f};
  rig->MarkReady();
  rig->OnAimTouch(true);  // no sway for the first frames
  rig->BeginAim();
  rig->OnAimTouch(true);
  axes.Set("Mouse X", 100.0f);
  Frames(4);
  EXPECT_FLOAT_EQ(rig->GetYaw(), 4.0f * 100.0f * rig->DragDegreesPerPixel());
  EXPECT_GT(rig->GetYaw(), 5.0f);  // past the reversed limit
}

TEST_F(ScopeAim, ThePivotFollowsTheAimAnglesSmoothly) {
  rig->BeginAim();
  rig->OnAimTouch(true);
  axes.Set("Mouse X", 2.0f);
  Frame();
  const glm::quat expected =
      engine::math::Slerp(glm::quat(1, 0, 0, 0), FromEuler(rig->GetPitch(), rig->GetYaw(), 0.0f), 0.07f * kFrame * 60.0f);
  ExpectQuatNear(aimPivot->GetTransform().GetLocalRotation(), expected);
}

TEST_F(ScopeAim, SwayAndSteadyingFollowTheirNumbers) {
  engine::Random model(11);
  float swayYaw = 0.0f;
  float swayPitch = 0.0f;
  double t = 0.0;
  const auto modelFrame = [&](float speed, bool swayOn) {
    t += kFrame * speed;
    if (swayOn) {
      const float r = model.Range(-10.0f, 10.0f) / 6.0f;
      const float amplitude = r * 0.5f * 0.5f;
      swayYaw += (amplitude * std::cos(static_cast<float>(t)) - swayYaw) / 100.0f;
      swayPitch += (amplitude * std::sin(static_cast<float>(t)) - swayPitch) / 100.0f;
    } else {
      swayYaw = 0.0f;
      swayPitch = 0.0f;
    }
  };
  struct Step {
    const char* what;
    int frames;
    float speed;
    bool swayOn;
  };
  rig->BeginAim();
  EXPECT_TRUE(rig->IsSwayOn());
  const Step steps[] = {{"swaying", 20, 1.0f, true}};
  for (const Step& step : steps) {
    for (int i = 0; i < step.frames; ++i) {
      Frame(kFrame, step.speed);
      modelFrame(step.speed, step.swayOn);
    }
    EXPECT_NEAR(rig->GetSwayYaw(), swayYaw, 1e-6f) << step.what;
    EXPECT_NEAR(rig->GetSwayPitch(), swayPitch, 1e-6f) << step.what;
  }
  EXPECT_NE(rig->GetSwayYaw(), 0.0f);

  // The finger rests: no sway for 0.12 s of game time, then it comes back while aiming.
  struct SteadyCase {
    float speed;
    int framesOff;  // frames until the timer passes 0.12 s
  };
  for (const SteadyCase& c : {SteadyCase{1.0f, 8}, SteadyCase{0.25f, 31}}) {
    SCOPED_TRACE(c.speed);
    rig->OnAimTouch(true);
    EXPECT_TRUE(rig->IsSteadying());
    EXPECT_FALSE(rig->IsSwayOn());
    for (int i = 1; i < c.framesOff; ++i) {
      Frame(kFrame, c.speed);
      modelFrame(c.speed, false);
      ASSERT_FALSE(rig->IsSwayOn()) << i;
      ASSERT_EQ(rig->GetSwayYaw(), 0.0f);
    }
    Frame(kFrame, c.speed);
    EXPECT_TRUE(rig->IsSwayOn());
    EXPECT_FALSE(rig->IsSteadying());
    modelFrame(c.speed, true);
    EXPECT_NEAR(rig->GetSwayYaw(), swayYaw, 1e-6f);
  }

  // A moving finger turns the sway on at once; the end of the aim drops it.
  rig->OnAimTouch(true);
  rig->OnAimTouch(false);
  EXPECT_TRUE(rig->IsSwayOn());
  rig->EndAim();
  Frame();
  EXPECT_EQ(rig->GetSwayYaw(), 0.0f);
  EXPECT_EQ(rig->GetSwayPitch(), 0.0f);
  EXPECT_FALSE(rig->IsSteadying());
}

TEST_F(ScopeAim, ZoomAssistOnlyWhileAimingAndSetsTheZoomOnlyInNormal) {
  engine::BoxCollider& box = Box({0, 0, 10}, "Target");
  FakeTarget target;
  lookup.targets[&box] = &target;
  scopeCamera->SetFieldOfView(20.0f);
  struct Case {
    const char* what;
    bool aiming;
    core::LevelState state;
    float speed;
    float targetFov;
  };
  const Case cases[] = {
      {"not aiming", false, core::LevelState::Normal, 10.0f, 20.0f},
      {"aiming in Normal", true, core::LevelState::Normal, 5.0f, 10.0f},
      {"aiming in OpenShootCam", true, core::LevelState::OpenShootCam, 5.0f, 20.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    rig->ResetZoom();
    levelState = c.state;
    if (c.aiming) {
      rig->BeginAim();
    } else {
      rig->EndAim();
    }
    const float fovBefore = scopeCamera->GetFieldOfView();
    Frame();
    EXPECT_FLOAT_EQ(rig->GetFovLerpSpeed(), c.speed);
    EXPECT_FLOAT_EQ(rig->GetTargetFov(), c.targetFov);
    EXPECT_TRUE(target.highlighted) << "the target is highlighted either way";
    EXPECT_FLOAT_EQ(scopeCamera->GetFieldOfView(),
                    engine::math::Lerp(fovBefore, rig->GetTargetFov(), kFrame * rig->GetFovLerpSpeed()));
  }
  rig->ResetZoom();
  EXPECT_FLOAT_EQ(rig->GetFovLerpSpeed(), 10.0f);
  EXPECT_FLOAT_EQ(rig->GetTargetFov(), 20.0f);
}

TEST_F(ScopeAim, TheFieldOfViewFollowsOnlyWhileTheScopeIsOpen) {
  scopeCamera->SetFieldOfView(40.0f);
  Frame();
  EXPECT_FLOAT_EQ(scopeCamera->GetFieldOfView(), 40.0f - 20.0f * 10.0f * kFrame);
  rig->ShowOverview(true);
  const float held = scopeCamera->GetFieldOfView();
  Frames(5);
  EXPECT_FLOAT_EQ(scopeCamera->GetFieldOfView(), held);
}

TEST_F(ScopeAim, TheHighlightWalkPassesTargetsAndStopsAtOutlinedParts) {
  struct Hit {
    float z;
    AimPartKind kind;
    bool hasOutline;
    bool isTarget;
    bool ownerTarget;
  };
  struct Case {
    const char* what;
    std::vector<Hit> hits;
    std::vector<bool> targetLit;  // per hit: its target (or owner) highlighted
    std::vector<bool> partLit;    // per hit: its own outline highlighted
  };
  const Case cases[] = {
      {"target, then an outlined tower box", {{10, AimPartKind::None, false, true, false}, {20, AimPartKind::TowerHitBox, true, false, false}},
       {true, false}, {false, true}},
      {"outlined body part hides the target behind", {{10, AimPartKind::BodyPart, true, false, true}, {20, AimPartKind::None, false, true, false}},
       {false, false}, {true, false}},
      {"plain body part lights its owner and goes on", {{10, AimPartKind::BodyPart, false, false, true}, {20, AimPartKind::None, false, true, false}},
       {true, true}, {false, false}},
      {"tower box without outline goes on", {{10, AimPartKind::TowerHitBox, false, false, false}, {20, AimPartKind::None, false, true, false}},
       {false, true}, {false, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    lookup = FakeLookup{};
    std::vector<std::unique_ptr<FakeTarget>> owned;
    std::vector<engine::BoxCollider*> boxes;
    int serial = 1;
    for (const Hit& h : c.hits) {
      engine::BoxCollider& box = Box({0, 0, h.z}, "Target");
      boxes.push_back(&box);
      owned.push_back(std::make_unique<FakeTarget>());
      targets->RegisterTarget(serial++, *owned.back());
      AimPart part;
      part.kind = h.kind;
      part.hasOutline = h.hasOutline;
      part.owner = h.ownerTarget ? owned.back().get() : nullptr;
      lookup.parts[&box] = part;
      if (h.isTarget) {
        lookup.targets[&box] = owned.back().get();
      }
    }
    const int clearsBefore = session.towerClears;
    Frame();
    EXPECT_EQ(session.towerClears, clearsBefore + 1);
    for (std::size_t i = 0; i < c.hits.size(); ++i) {
      EXPECT_EQ(owned[i]->highlighted, c.targetLit[i]) << i;
      EXPECT_EQ(lookup.highlighted[boxes[i]], c.partLit[i]) << i;
    }
    for (int id = 1; id < serial; ++id) {
      targets->UnregisterTarget(id);
    }
    for (engine::BoxCollider* box : boxes) {
      scene.Destroy(box->GetGameObject());
    }
    scene.CollectDestroyed();
  }
}

TEST_F(ScopeAim, LastFramesHighlightIsClearedThroughTheTargetModule) {
  engine::BoxCollider& box = Box({0, 0, 10}, "Target");
  FakeTarget target;
  targets->RegisterTarget(7, target);
  lookup.targets[&box] = &target;
  Frame();
  EXPECT_TRUE(target.highlighted);
  box.GetGameObject().GetTransform().SetPosition({0, 50, 0});
  Frame();
  EXPECT_FALSE(target.highlighted);
  targets->UnregisterTarget(7);
}

TEST_F(ScopeAim, RecoilRisesAndReturnsOnTheUnscaledClock) {
  int recoilEvents = 0;
  bus.Subscribe(core::RecoilEventArgs::EventId(), {this, 1},
                [&](const void*, const framework::GameEventArgs&) { ++recoilEvents; });
  const glm::quat kick = FromEuler(glm::vec3(-0.25f, 0.02f, 0.0f));
  const glm::quat identity(1, 0, 0, 0);
  for (const float speed : {1.0f, 0.1f}) {
    SCOPED_TRACE(speed);
    const int eventsBefore = recoilEvents;
    rig->Recoil();
    Frames(4, kFrame, speed);  // 0.0625 s of the 0.12 s rise
    ExpectQuatNear(scopeObject->GetTransform().GetLocalRotation(), glm::slerp(identity, kick, 0.0625f / 0.12f));
    Frames(3, kFrame, speed);  // 0.109 s: still rising
    EXPECT_GT(std::abs(scopeObject->GetTransform().GetLocalRotation().x - kick.x), 1e-6f);
    Frame(kFrame, speed);  // 0.125 s: up
    ExpectQuatNear(scopeObject->GetTransform().GetLocalRotation(), kick);
    Frames(26, kFrame, speed);  // 0.406 s of the 0.42 s return
    EXPECT_GT(std::abs(scopeObject->GetTransform().GetLocalRotation().x), 1e-6f);
    Frame(kFrame, speed);
    ExpectQuatNear(scopeObject->GetTransform().GetLocalRotation(), identity);
    EXPECT_FALSE(tweens.IsTweening(&scopeObject->GetTransform()));
    EXPECT_EQ(recoilEvents, eventsBefore + 1);
  }
  bus.Unsubscribe(core::RecoilEventArgs::EventId(), {this, 1});
}

TEST_F(ScopeAim, OpeningTheScopeStopsARecoilWhereItIs) {
  rig->Recoil();
  Frames(3);
  const glm::quat stopped = scopeObject->GetTransform().GetLocalRotation();
  rig->OnScopeOpened();
  EXPECT_FALSE(tweens.IsTweening(&scopeObject->GetTransform()));
  Frames(40);
  ExpectQuatNear(scopeObject->GetTransform().GetLocalRotation(), stopped, 0.0f);
}

TEST_F(ScopeAim, PausedTheStepDoesNothing) {
  Box({0, 0, 10}, "Target");
  rig->Pause();
  player->AimHits.clear();
  rig->BeginAim();
  axes.Set("Mouse X", 1.0f);
  Frames(5);
  EXPECT_TRUE(player->AimHits.empty());
  EXPECT_EQ(rig->GetYaw(), 0.0f);
  rig->Resume();
  Frame();
  EXPECT_FALSE(player->AimHits.empty());
}

TEST_F(ScopeAim, ATimeScaleOfZeroStopsTheAimInsteadOfDividingByZero) {
  rig->BeginAim();
  axes.Set("Mouse X", 1.0f);
  Frame(kFrame, 0.0f);
  EXPECT_EQ(rig->GetYaw(), 0.0f);
  EXPECT_TRUE(std::isfinite(aimPivot->GetTransform().GetLocalRotation().w));
}

TEST_F(ScopeAim, WithoutInputAxesTheAimLogsOnceAndReadsNothing) {
  CameraRigServices services = SniperCameraController::GetServices();
  services.inputAxes = nullptr;
  SniperCameraController::SetServices(services);
  sniper::test::LogCapture log;
  rig->BeginAim();
  rig->OnAimTouch(true);
  Frames(3);
  EXPECT_EQ(log.ErrorCount(), 1);
  EXPECT_EQ(rig->GetYaw(), 0.0f);
}

TEST_F(ScopeAim, QuitLeavesNoAimRayForTheNextLevel) {
  Box({0, 0, 10}, "Target");
  rig->Quit();
  BindRig();
  player->AimHits.clear();
  Frame();
  EXPECT_TRUE(player->AimHits.empty());
  EXPECT_FALSE(rig->IsAimRayOn());
}

}  // namespace
}  // namespace sniper::level::test
