/*
 * Builds a small headless scene with a sniper camera rig and steps it by hand, frame by frame. The
 * constructor fills the shared registrar and the controller's static services before the rig is
 * created, and the destructor takes them down again so that no test sees another's objects. Tests
 * describe the level through AddArea and MakePath, which write to the session's layout; the fake
 * session answers the rig's questions from the record whose id equals areaIndex, with fixed
 * defaults when there is none.
 */
#include "tests/level/CameraRigFixture.h"

#include "core/GameManager.h"
#include "engine/scene/Layers.h"

namespace sniper::level::test {

// Searches by id, not by position in the list, and gives null when no record matches. The pointer
// refers into the layout, so it should not be kept while areas are added.
const data::LevelAreaRecord* FakeCameraSession::GetCurrentArea() const {
  for (const data::LevelAreaRecord& area : layout.m_ScenesAreaDatas) {
    if (area.m_AreaId == areaIndex) {
      return &area;
    }
  }
  return nullptr;
}

engine::Transform* FakeCameraSession::GetPlayerHidePoint() const {
  const data::LevelAreaRecord* area = GetCurrentArea();
  // The handle gives null once its object is gone, so a missing area and a missing spot both end
  // as a null transform.
  engine::GameObject* spot = area != nullptr ? area->m_PlayerPointData.m_PlayerHidePointTransform.Get() : nullptr;
  return spot != nullptr ? &spot->GetTransform() : nullptr;
}

data::CarrierType FakeCameraSession::GetCarrierType() const {
  const data::LevelAreaRecord* area = GetCurrentArea();
  return area != nullptr ? area->m_PlayerPointData.m_CarrierType : data::CarrierType::None;
}

glm::vec2 FakeCameraSession::GetCameraXLimit() const {
  const data::LevelAreaRecord* area = GetCurrentArea();
  return area != nullptr ? area->m_LevelCameraSerializeData.m_xLimit : glm::vec2(-1.0f, 1.0f);
}

glm::vec2 FakeCameraSession::GetCameraYLimit() const {
  const data::LevelAreaRecord* area = GetCurrentArea();
  return area != nullptr ? area->m_LevelCameraSerializeData.m_yLimit : glm::vec2(-1.0f, 1.0f);
}

float FakeCameraSession::GetShootCameraFov() const {
  const data::LevelAreaRecord* area = GetCurrentArea();
  // A negative field of view cannot be a real one, so it marks that there is no current area.
  return area != nullptr ? area->m_LevelCameraSerializeData.m_ShootCamFov : -1.0f;
}

float FakeCameraSession::GetAimCameraFov() const {
  const data::LevelAreaRecord* area = GetCurrentArea();
  return area != nullptr ? area->m_LevelCameraSerializeData.m_AimCamFov : -1.0f;
}

CameraRigFixture::CameraRigFixture() {
  engine::Layers::ResetToDefaults();
  // The modules must be added before the lookups below take pointers to them.
  dataModules.Manager().AddData(std::make_unique<data::PlayerDataModule>());
  dataModules.Manager().AddData(std::make_unique<data::TargetDataModule>());
  dataModules.Manager().AddData(std::make_unique<data::LevelDataModule>());
  player = &dataModules.GetData<data::PlayerDataModule>();
  targets = &dataModules.GetData<data::TargetDataModule>();
  levels = &dataModules.GetData<data::LevelDataModule>();
  player->AimScreenPoint = glm::vec3(640.0f, 360.0f, 0.0f);
  player->Sensitivity.PlayerSensitivity = 0.5f;
  player->Sensitivity.GunSensitivity = 1.0f;

  // The registrar is shared by the whole process, so entries left by an earlier test are dropped
  // before new ones are registered.
  core::GameManagerRegistrar::Reset();
  core::EngineServices engineServices;
  engineServices.random = &random;
  engineServices.world = &scene;
  engineServices.tween = &tweens;
  core::GameManagerRegistrar::RegisterEngineServices(engineServices);
  core::FrameworkComponents framework;
  framework.event = &bus;
  core::GameManagerRegistrar::RegisterFrameworkComponents(framework);
  core::GameComponents game;
  game.dataModules = &dataModules;
  core::GameManagerRegistrar::RegisterGameComponents(game);

  axes.Define("Mouse X");
  axes.Define("Mouse Y");
  CameraRigServices services;
  services.inputAxes = &axes;
  // Reads the member at the time of the call, so a test can change levelState between frames. It
  // captures this, so the services must be reset before the fixture goes.
  services.levelState = [this] { return levelState; };
  SniperCameraController::SetServices(services);

  overviewObject = &scene.CreateObject("OverviewCamera");
  overviewCamera = &overviewObject->AddComponent<engine::Camera>();
  overviewObject->AddComponent<engine::CameraBrain>();
  rigRoot = &scene.CreateObject("RigRoot");
  // The scope camera hangs under the pivot and the pivot under the root, so moving or turning a
  // parent carries the scope along.
  aimPivot = &scene.CreateObject("AimPivot", &rigRoot->GetTransform());
  scopeObject = &scene.CreateObject("ScopeCamera", &aimPivot->GetTransform());
  scopeCamera = &scopeObject->AddComponent<engine::Camera>();
  scopeCamera->SetFieldOfView(20.0f);
  // The scope starts switched off, leaving the overview camera as the active one.
  scopeObject->SetActive(false);
  moveTarget = &scene.CreateObject("MoveTarget");
  followObject = &scene.CreateObject("FollowCam");
  followCamera = &followObject->AddComponent<engine::VirtualCamera>();
  cinematicObject = &scene.CreateObject("CinematicCam");
  cinematicObject->AddComponent<engine::VirtualCamera>();
  playerObject = &scene.CreateObject("Player");

  engine::GameObject& rigObject = scene.CreateObject("SniperCamera");
  rig = &rigObject.AddComponent<SniperCameraController>();
  // The fields can be set only after AddComponent has made the rig, but must be in place before
  // the first FrameStep.
  rig->m_OverviewCamera = overviewObject->GetHandle();
  rig->m_ScopeCamera = scopeObject->GetHandle();
  rig->m_AimPivot = aimPivot->GetHandle();
  rig->m_RigRoot = rigRoot->GetHandle();
  rig->m_MoveTarget = moveTarget->GetHandle();
  // The brain is a component of the overview camera's object, so both fields hold the same handle.
  rig->m_CameraBrain = overviewObject->GetHandle();
  rig->m_FollowCam = followObject->GetHandle();
  rig->m_CinematicCam = cinematicObject->GetHandle();
}

CameraRigFixture::~CameraRigFixture() {
  // A test may have destroyed the rig itself. Otherwise it quits first, while its tweens, bus and
  // services still exist.
  if (rig != nullptr && !rig->IsDestroyed()) {
    rig->Quit();
  }
  tweens.KillAll();
  bus.Shutdown();
  SniperCameraController::ResetServices();
  core::GameManagerRegistrar::Reset();
  engine::Layers::ResetToDefaults();
}

data::LevelAreaRecord& CameraRigFixture::AddArea(const glm::vec3& spot, float yawDegrees) {
  // The count so far becomes the id: the first area is 0, the second 1, matching the values a test
  // puts in areaIndex.
  const int id = static_cast<int>(session.layout.m_ScenesAreaDatas.size());
  engine::GameObject& point = scene.CreateObject("Spot" + std::to_string(id));
  point.GetTransform().SetPosition(spot);
  point.GetTransform().SetEulerAngles({0.0f, yawDegrees, 0.0f});
  spots.push_back(&point);
  data::LevelAreaRecord area(id);
  area.m_PlayerPointData.m_PlayerHidePointTransform = point.GetHandle();
  session.layout.m_ScenesAreaDatas.push_back(area);
  // The local record was copied into the list, so later changes must go through this reference.
  // Take it afresh after adding another area, as a growing list can move its records.
  return session.layout.m_ScenesAreaDatas.back();
}

engine::SmoothSplinePath& CameraRigFixture::MakePath(const std::vector<std::pair<float, int>>& waypoints,
                                                    float animationSeconds) {
  engine::GameObject& object = scene.CreateObject("CameraPath");
  auto& path = object.AddComponent<engine::SmoothSplinePath>();
  for (const auto& [z, area] : waypoints) {
    engine::SplineWaypoint w;
    // The pair (5, 1) gives the position (0, 10, 5), start area 1 and a turn of 5.
    w.position = {0.0f, 10.0f, z};
    w.startAreaIndex = area;
    w.rollY = z;  // a distinct turn per waypoint
    path.m_Waypoints.push_back(w);
  }
  path.IsStartFollow = false;
  path.AnimationTime = animationSeconds;
  // The layout holds one start path, so a second call replaces the first.
  session.layout.m_StartCameraMovePath = object.GetHandle();
  return path;
}

void CameraRigFixture::Frame(float realSeconds, float speed) {
  // Real time scaled by the game speed: 0.02 s at speed 0.5 is 0.01 s of game time, and speed 0
  // freezes the clock.
  const float game = realSeconds * speed;
  gameTime += game;
  // Events fired since the last frame are delivered before the rig steps, so it reacts to them in
  // this frame.
  bus.Update();
  CameraFrameTimes times;
  times.deltaSeconds = game;
  // No smoothing is simulated; both deltas are equal, which keeps the results exact and
  // repeatable.
  times.smoothDeltaSeconds = game;
  times.timeScale = speed;
  times.gameTimeSeconds = gameTime;
  rig->FrameStep(times);
  // Tweens come after the rig's step and get both times, so those on real time still move when the
  // game speed is 0.
  tweens.Update(game, realSeconds);
}

void CameraRigFixture::Frames(int count, float realSeconds, float speed) {
  // A count of zero or less runs no frame.
  for (int i = 0; i < count; ++i) {
    Frame(realSeconds, speed);
  }
}

}  // namespace sniper::level::test
