/*
 * Drives a sniper camera rig through one level: the overview camera, the ride along a spline to a
 * firing spot, then scoped aiming. Bind connects a level session, whose pointer stays in use until
 * Quit or OnDestroy clears it. BeginMoveTo sets m_IsMoving, which holds FrameStep idle until
 * MarkReady sets up zoom and rig and announces the area. From then on FrameStep turns input into
 * yaw and pitch, casts the aim into the player module, and eases field of view, pivot and rig. Bus
 * events raise and drop the flags that choose which of these steps run.
 */
#include "level/camera/SniperCameraController.h"

#include <cmath>
#include <utility>

#include "core/GameManager.h"
#include "core/events/ShootingEvents.h"
#include "core/utility/GameLog.h"
#include "core/utility/GameUtility.h"
#include "data/layout/LevelAreaRecord.h"
#include "data/layout/LevelLayoutRecord.h"
#include "data/level/IRegisteredTarget.h"
#include "data/level/LevelDataModule.h"
#include "data/level/LevelInfo.h"
#include "data/level/TargetDataModule.h"
#include "data/modules/DataComponent.h"
#include "data/modules/HeroInfo.h"
#include "data/modules/PlayerDataModule.h"
#include "data/scene/SceneInfo.h"
#include "engine/camera/Camera.h"
#include "engine/input/EventSystem.h"
#include "engine/input/InputAxes.h"
#include "engine/loop/FrameScheduler.h"
#include "engine/math/MathUtil.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/random/Random.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Scene.h"
#include "engine/spline/SplinePath.h"
#include "engine/time/Time.h"
#include "engine/vcam/CameraBrain.h"
#include "engine/vcam/VirtualCamera.h"
#include "framework/event/EventBus.h"
#include "framework/tween/TweenManager.h"
#include "level/camera/ICameraLevelSession.h"
#include "level/camera/INightVisionFilter.h"
#include "level/camera/ITargetLookup.h"
#include "level/path/SplinePathExtensions.h"

namespace sniper::level {

namespace {

// Handler slots of the three subscriptions (the owner is the rig).
constexpr std::intptr_t kScopeToggledSlot = 1;
constexpr std::intptr_t kOverviewTransitionSlot = 2;
constexpr std::intptr_t kAimTouchSlot = 3;

// One set of services is shared by all controllers. The static is built on first use, so
// SetServices works however early it is called.
CameraRigServices& ServiceStorage() {
  static CameraRigServices services;
  return services;
}

// Callers have to handle null: it covers both a missing module container and a module that
// container doesn't have.
template <typename T>
T* FindModule() {
  data::DataComponent* modules = core::GameManager::DataModules();
  return modules != nullptr ? modules->TryGetData<T>() : nullptr;
}

// The handle is resolved again on each call, so an object that no longer resolves gives null here
// instead of a stale component pointer.
template <typename T>
T* ComponentOn(const engine::ObjectHandle& object) {
  engine::GameObject* resolved = object.Get();
  return resolved != nullptr ? resolved->GetComponent<T>() : nullptr;
}

void SetObjectActive(const engine::ObjectHandle& object, bool active) {
  if (engine::GameObject* resolved = object.Get()) {
    resolved->SetActive(active);
  }
}

// Without a game-wide generator, sway draws from a local one with the fixed seed 1. That one is
// static, so its sequence carries on between calls instead of restarting each frame.
engine::Random& SwayRandom() {
  if (engine::Random* shared = core::GameManager::Random()) {
    return *shared;
  }
  static engine::Random fallback(1);
  return fallback;
}

}  // namespace

const char* ToString(AimPartKind kind) {
  switch (kind) {
    case AimPartKind::None: return "None";
    case AimPartKind::TowerHitBox: return "TowerHitBox";
    case AimPartKind::BodyPart: return "BodyPart";
  }
  // Reached only by a value outside the enumerators, such as one cast from an integer.
  return "?";
}

SniperCameraController::SniperCameraController() = default;

// A copy (Scene::Instantiate) takes the serialized settings only; the run state starts fresh.
SniperCameraController::SniperCameraController(const SniperCameraController& other)
    : engine::Component(other),
      m_OverviewCamera(other.m_OverviewCamera),
      m_ScopeCamera(other.m_ScopeCamera),
      m_AimPivot(other.m_AimPivot),
      m_RigRoot(other.m_RigRoot),
      m_FocusTarget(other.m_FocusTarget),
      m_SavedFocusTarget(other.m_SavedFocusTarget),
      m_MoveTarget(other.m_MoveTarget),
      m_CameraBrain(other.m_CameraBrain),
      m_FollowCam(other.m_FollowCam),
      m_CinematicCam(other.m_CinematicCam),
      m_NightVisionFilter(other.m_NightVisionFilter),
      m_KickRiseTime(other.m_KickRiseTime),
      m_KickReturnTime(other.m_KickReturnTime),
      m_KickAngles(other.m_KickAngles) {}

// The bus handlers capture this, so they have to be gone before the object is. After Quit or
// OnDestroy this call finds no remembered bus and does nothing.
SniperCameraController::~SniperCameraController() { UnsubscribeEvents(); }

void SniperCameraController::SetServices(CameraRigServices services) { ServiceStorage() = std::move(services); }
const CameraRigServices& SniperCameraController::GetServices() { return ServiceStorage(); }
void SniperCameraController::ResetServices() { ServiceStorage() = CameraRigServices{}; }

engine::Transform* SniperCameraController::TransformOf(const engine::ObjectHandle& object) const {
  engine::GameObject* resolved = object.Get();
  return resolved != nullptr ? &resolved->GetTransform() : nullptr;
}

engine::Camera* SniperCameraController::ScopeCamera() const { return ComponentOn<engine::Camera>(m_ScopeCamera); }
engine::Camera* SniperCameraController::OverviewCamera() const { return ComponentOn<engine::Camera>(m_OverviewCamera); }
engine::VirtualCamera* SniperCameraController::FollowCamera() const {
  return ComponentOn<engine::VirtualCamera>(m_FollowCam);
}
engine::VirtualCamera* SniperCameraController::CinematicCamera() const {
  return ComponentOn<engine::VirtualCamera>(m_CinematicCam);
}
engine::CameraBrain* SniperCameraController::CameraBrain() const {
  return ComponentOn<engine::CameraBrain>(m_CameraBrain);
}
engine::SplinePath* SniperCameraController::GetPath() const { return m_Path.Get(); }

// Captures a handle rather than this, so a tween can still run the check after the controller has
// been destroyed.
framework::AliveCheck SniperCameraController::SelfAlive() const {
  engine::ComponentHandle<SniperCameraController> self(this);
  return [self] { return self.IsAlive(); };
}

// The session is kept as a raw pointer and is not owned, so it has to stay alive until Quit,
// OnDestroy or another Bind. ApplyLevelSettings comes last because it reads m_LevelSession.
void SniperCameraController::Bind(ICameraLevelSession& session) {
  BindPath(session);
  m_LevelSession = &session;
  m_PathTween = framework::TweenHandle();
  m_PathTurnTween = framework::TweenHandle();
  // Dropping the cached mask makes the next aim cast look up the layer names again, which also
  // refreshes m_TargetLayers.
  m_AimMask.reset();
  LoadAimSensitivity();
  m_ZoomControl = false;
  m_ScopeActive = false;
  ShowCameras(true);
  SubscribeEvents();
  ApplyLevelSettings();
}

void SniperCameraController::RebindPath() {
  if (m_LevelSession == nullptr) {
    core::GameLog::Error("SniperCameraController: RebindPath while not bound to a level");
    return;
  }
  BindPath(*m_LevelSession);
}

// Takes the session as a parameter because Bind calls it before m_LevelSession is set. ResetPath
// has to run before the overview camera is placed, since PointAt reads the path position that it
// rewinds to 0. With no path the virtual cameras are still switched off, but the overview camera
// keeps its pose.
void SniperCameraController::BindPath(ICameraLevelSession& session) {
  m_Path = session.GetStartCameraPath();
  ResetPath();
  engine::SplinePath* path = m_Path.Get();
  if (path == nullptr) {
    return;
  }
  if (engine::Transform* overview = TransformOf(m_OverviewCamera)) {
    overview->SetPosition(path->PointAt(path->m_Position, path->m_PositionUnits));
  }
  ApplyStartRotation(session);
}

void SniperCameraController::ResetPath() {
  if (engine::SplinePath* path = m_Path.Get()) {
    path->m_Position = 0.0f;
  }
  SetObjectActive(m_CinematicCam, false);
  SetObjectActive(m_FollowCam, false);
}

// Turns the move target to face as the hide point of area 0 does, so the ride starts from that
// heading. Paths with IsStartFollow are skipped: on those the follow camera tracks the player, not
// the move target.
void SniperCameraController::ApplyStartRotation(const ICameraLevelSession& session) {
  engine::SplinePath* path = m_Path.Get();
  if (path == nullptr || path->IsStartFollow) {
    return;
  }
  const data::LevelLayoutRecord* layout = session.GetLayout();
  const data::LevelAreaRecord* start = layout != nullptr ? layout->GetArea(0) : nullptr;
  engine::Transform* spot = start != nullptr ? TransformOf(start->m_PlayerPointData.m_PlayerHidePointTransform) : nullptr;
  engine::Transform* moveTarget = TransformOf(m_MoveTarget);
  if (spot == nullptr || moveTarget == nullptr) {
    return;
  }
  moveTarget->SetRotation(spot->GetRotation());
}

void SniperCameraController::ApplyLevelSettings() {
  if (m_LevelSession == nullptr) {
    return;
  }
  if (engine::VirtualCamera* follow = FollowCamera()) {
    if (const data::SceneInfo* scene = m_LevelSession->GetSceneInfo()) {
      follow->GetLens().farClipPlane = static_cast<float>(scene->GetShootFarClipPlane());
    }
  }
  // A missing level counts as day, so the filter is switched off explicitly instead of keeping the
  // previous level's setting.
  if (auto* filter = ComponentOn<INightVisionFilter>(m_NightVisionFilter)) {
    const data::LevelInfo* level = m_LevelSession->GetLevel();
    filter->SetNightVisionEnabled(level != nullptr && level->GetIsNight() > 0);
  }
  // Until the player data is loaded and a hero is found, m_SwayAmplitude keeps its earlier value.
  // UpdateSway squares it, so a doubled accuracy value sways four times as far.
  if (data::PlayerDataModule* player = FindModule<data::PlayerDataModule>(); player != nullptr && player->IsLoaded()) {
    if (const data::HeroInfo* hero = player->GetCurrentHeroInfo()) {
      m_SwayAmplitude = hero->GetHeroRow().AccuracyValue();
    }
  }
}

void SniperCameraController::LoadAimSensitivity() {
  data::PlayerDataModule* player = FindModule<data::PlayerDataModule>();
  if (player == nullptr) {
    core::GameLog::Error("SniperCameraController: no player data module; the aim sensitivity stays as it was");
    return;
  }
  m_AimSensitivity = player->GetAimSensitivity();
}

// The source is read once per call, so a changed setting reaches the pivot only when this runs
// again.
void SniperCameraController::LoadTurnSpeed() {
  const CameraRigServices& services = GetServices();
  if (!services.turnSmoothing) {
    core::GameLog::Error("SniperCameraController: LoadTurnSpeed without a debug turn-speed source; it stays {}",
                         m_TurnSmoothing);
    return;
  }
  m_TurnSmoothing = services.turnSmoothing();
}

// Undoes Bind. The path tweens go first so that none keeps moving the rig, and the session pointer
// is cleared last. From here RebindPath logs an error until the next Bind.
void SniperCameraController::Quit() {
  KillPathMove();
  m_IsMoving = false;
  for (const engine::ObjectHandle* camera : {&m_OverviewCamera, &m_ScopeCamera}) {
    if (engine::GameObject* object = camera->Get(); object != nullptr && object->IsActiveSelf()) {
      object->SetActive(false);
    }
  }
  m_FocusTarget = engine::ObjectHandle();
  m_SavedFocusTarget = engine::ObjectHandle();
  UnsubscribeEvents();
  // The rig goes idle, so a level left with the scope up casts nothing into the next level.
  m_AimRayOn = false;
  m_Aiming = false;
  m_SwayOn = false;
  m_Steadying = false;
  m_ZoomControl = false;
  m_ScopeActive = false;
  m_LevelSession = nullptr;
}

void SniperCameraController::SubscribeEvents() {
  framework::EventBus* bus = core::GameManager::Event();
  // Binding again on the same bus keeps the existing handlers; subscribing a second time would
  // register each slot twice.
  if (bus == m_SubscribedBus) {
    return;
  }
  // A remembered bus differs from the current one here, so this forgets the old bus without
  // calling into it.
  UnsubscribeEvents();
  if (bus == nullptr) {
    core::GameLog::Error("SniperCameraController: no event bus; the scope events are not received");
    return;
  }
  // The owner and slot pair is the key UnsubscribeEvents passes back, so both places have to use
  // the same event and slot. No state is read from the event: each one counts as the scope
  // opening.
  bus->Subscribe(core::ScopeToggledEventArgs::EventId(), {this, kScopeToggledSlot},
                 [this](const void*, const framework::GameEventArgs&) { OnScopeOpened(); });
  bus->Subscribe(core::OverviewTransitionEventArgs::EventId(), {this, kOverviewTransitionSlot},
                 [this](const void*, const framework::GameEventArgs&) { OnScopeClosed(); });
  bus->Subscribe(core::AimTouchEventArgs::EventId(), {this, kAimTouchSlot},
                 [this](const void*, const framework::GameEventArgs& e) {
                   // The cast relies on the event id alone: the bus has to deliver
                   // AimTouchEventArgs under that id.
                   OnAimTouch(static_cast<const core::AimTouchEventArgs&>(e).GetReleased());
                 });
  m_SubscribedBus = bus;
}

void SniperCameraController::UnsubscribeEvents() {
  framework::EventBus* bus = m_SubscribedBus;
  // Cleared before the early return, so a later call from OnDestroy or the destructor has nothing
  // left to do.
  m_SubscribedBus = nullptr;
  // A bus that the game manager no longer lists has been torn down with its handlers.
  if (bus == nullptr || bus != core::GameManager::Event()) {
    return;
  }
  bus->Unsubscribe(core::ScopeToggledEventArgs::EventId(), {this, kScopeToggledSlot});
  bus->Unsubscribe(core::OverviewTransitionEventArgs::EventId(), {this, kOverviewTransitionSlot});
  bus->Unsubscribe(core::AimTouchEventArgs::EventId(), {this, kAimTouchSlot});
}

// Ignored during an area move, because the rig isn't yet at the firing spot and FrameStep is idle.
void SniperCameraController::OnScopeOpened() {
  if (m_IsMoving) {
    return;
  }
  OpenScope();
  ShowScopeMarkers();
}

// Stops the aim cast and the focus tracking but leaves the cameras and the zoom flags alone;
// ShowOverview switches those.
void SniperCameraController::OnScopeClosed() {
  m_AimRayOn = false;
  m_FocusTarget = engine::ObjectHandle();
  if (auto* targets = FindModule<data::TargetDataModule>()) {
    targets->ClearTargetHitTips();
  }
  if (m_LevelSession != nullptr) {
    m_LevelSession->ApplyTowerStateB();
  }
}

// True holds the aim steady: sway stops and the timer restarts from zero, and FrameStep brings
// sway back after m_SteadyDuration if the player is still aiming. False brings sway back at once.
void SniperCameraController::OnAimTouch(bool resting) {
  m_Steadying = resting;
  m_SteadyTimer = 0.0f;
  m_SwayOn = !resting;
}

void SniperCameraController::OpenScope() {
  if (engine::Transform* scope = TransformOf(m_ScopeCamera)) {
    if (framework::TweenManager* tweens = core::GameManager::Tween()) {
      // Ends a recoil tween still turning the scope camera, so that it doesn't go on moving the
      // view as the scope comes up.
      tweens->KillAll(scope);
    }
  }
  m_AimRayOn = true;
  m_ZoomControl = true;
  m_ScopeActive = true;
  ShowCameras(false);
}

void SniperCameraController::ShowScopeMarkers() {
  if (auto* targets = FindModule<data::TargetDataModule>()) {
    targets->ShowTargetHitTips();
    targets->RefreshHostages();
  }
  if (m_LevelSession != nullptr) {
    m_LevelSession->ApplyTowerStateA();
  }
}

// Keeps exactly one of the two cameras active. Each is compared with the wanted state first, so a
// repeated call triggers no needless activation.
void SniperCameraController::ShowCameras(bool overview) {
  if (engine::GameObject* object = m_OverviewCamera.Get(); object != nullptr && object->IsActiveSelf() != overview) {
    object->SetActive(overview);
  }
  if (engine::GameObject* object = m_ScopeCamera.Get(); object != nullptr && object->IsActiveSelf() == overview) {
    object->SetActive(!overview);
  }
}

void SniperCameraController::ShowOverview(bool overview) {
  m_ZoomControl = !overview;
  m_ScopeActive = !overview;
  ShowCameras(overview);
}

// Only stores the target. It steers the rig once RestoreLookAt or SetupZoom copies it to
// m_FocusTarget; null clears the stored one.
void SniperCameraController::SetLookAt(engine::Transform* target) {
  m_SavedFocusTarget = target != nullptr ? engine::ObjectHandle(&target->GetGameObject()) : engine::ObjectHandle();
}

void SniperCameraController::RestoreLookAt() { m_FocusTarget = m_SavedFocusTarget; }

void SniperCameraController::SetFollowCameraActive(bool active) { SetObjectActive(m_FollowCam, active); }

// Two things have to stop: FrameStep, through the flag, and the path tweens, which the tween
// manager advances outside FrameStep. A move started while paused is frozen in StartPathTween.
void SniperCameraController::Pause() {
  m_IsPaused = true;
  m_PathTween.SetTimeScale(0.0f);
  m_PathTurnTween.SetTimeScale(0.0f);
}

void SniperCameraController::Resume() {
  m_IsPaused = false;
  m_PathTween.SetTimeScale(1.0f);
  m_PathTurnTween.SetTimeScale(1.0f);
}

// A second call during a move is dropped, since it would rewind the path under a running tween.
// The flag stays up until MarkReady or Quit.
void SniperCameraController::BeginMoveTo(engine::Transform& player) {
  if (m_IsMoving) {
    return;
  }
  m_IsMoving = true;
  if (engine::SplinePath* path = m_Path.Get()) {
    path->m_Position = 0.0f;
  }
  MoveToSpot(player);
}

// The follow camera gets its targets before it is activated, so it doesn't become active with
// those of an earlier move.
void SniperCameraController::MoveToSpot(engine::Transform& player) {
  AttachFollowCamera(player);
  SetObjectActive(m_FollowCam, true);
  SetObjectActive(m_CinematicCam, false);
  StartAreaMove();
}

void SniperCameraController::AttachFollowCamera(engine::Transform& player) {
  engine::VirtualCamera* follow = FollowCamera();
  if (follow == nullptr) {
    core::GameLog::Error("SniperCameraController: no follow virtual camera to attach to the player");
    return;
  }
  engine::SplinePath* path = m_Path.Get();
  // On such a path the player is both followed and looked at, and StartAreaMove runs no spline
  // tween.
  if (path != nullptr && path->IsStartFollow) {
    follow->SetFollow(&player);
    follow->SetLookAt(&player);
    return;
  }
  engine::Transform* moveTarget = TransformOf(m_MoveTarget);
  follow->SetFollow(moveTarget);
  // The camera rides on the move target either way. On a helicopter it also looks at that target;
  // with another carrier, or with no session, it looks at the player.
  const bool helicopter =
      m_LevelSession != nullptr && m_LevelSession->GetCarrierType() == data::CarrierType::Helicopter;
  follow->SetLookAt(helicopter ? moveTarget : &player);
}

void SniperCameraController::StartAreaMove() {
  // Set even when no spline move follows, so aiming stays off until MarkReady reports the arrival.
  m_IsMoving = true;
  engine::SplinePath* path = m_Path.Get();
  // Written as a negated comparison so that a NaN length is turned away together with zero and
  // negative ones.
  if (path == nullptr || !(path->GetLength() > 0.0f) || path->IsStartFollow) {
    return;
  }
  BeginPathMove();
}

void SniperCameraController::BeginPathMove() {
  engine::SplinePath* path = m_Path.Get();
  engine::Transform* moveTarget = TransformOf(m_MoveTarget);
  if (path == nullptr) {
    return;
  }
  if (moveTarget == nullptr) {
    core::GameLog::Error("SniperCameraController: the camera path '{}' has no move target; the area move is skipped",
                         path->GetGameObject().GetName());
    return;
  }
  // Without a session the index is -1, and BeginAreaPathMove decides through move.run whether
  // there is anything to ride.
  const int areaIndex = m_LevelSession != nullptr ? m_LevelSession->GetAreaIndex() : -1;
  const AreaPathMove move = BeginAreaPathMove(path, areaIndex, *moveTarget);
  if (move.run) {
    StartPathTween();
  }
}

// Runs two tweens of equal length: one advances m_PathPos along the spline, the other turns the
// move target to the angles of the end waypoint. Start, end and duration are read once, so later
// changes to them on the path don't affect a move already under way.
void SniperCameraController::StartPathTween() {
  engine::SplinePath* path = m_Path.Get();
  engine::Transform* moveTarget = TransformOf(m_MoveTarget);
  framework::TweenManager* tweens = core::GameManager::Tween();
  if (path == nullptr || moveTarget == nullptr) {
    return;
  }
  if (tweens == nullptr) {
    core::GameLog::Error("SniperCameraController: no tween manager; the camera path move does not run");
    return;
  }
  // A previous move has to end first, or two tweens would write m_PathPos and the same transform
  // in turn.
  KillPathMove();
  m_PathPos = path->m_Position;
  const float from = m_PathPos;
  const float end = path->GetEndPosition();
  const float seconds = path->AnimationTime;
  // A linear clock through the path's own ease (in-out sine, or its custom curve), so the
  // custom curve is read exactly as authored, keys beyond 0..1 included.
  engine::ComponentHandle<engine::SplinePath> pathHandle(path);
  m_PathTween = tweens
                    ->FromTo<float>(
                        [this, pathHandle, from, end](const float& progress) {
                          engine::SplinePath* p = pathHandle.Get();
                          if (p == nullptr) {
                            return;
                          }
                          // The eased share is not clamped. From 2 to 5, a share of 0.5 gives 3.5,
                          // and a custom curve that peaks at 1.1 gives 5.3, a deliberate
                          // overshoot.
                          m_PathPos = from + (end - from) * EvaluateAreaPathEase(*p, progress);
                          // With m_FollowTarget off, m_PathPos still advances but the move target
                          // isn't moved along the path.
                          if (p->m_FollowTarget) {
                            ApplyAreaPathMoveStep(*p, m_PathPos);
                          }
                        },
                        0.0f, 1.0f, seconds)
                    .SetEase(framework::Ease::Linear)
                    .SetLink(SelfAlive());
  glm::vec3 endEuler{0.0f};
  // The cast drops the fraction, so an end of 3.7 reads waypoint 3. With no such waypoint the
  // angles stay zero and the target turns to the identity rotation.
  if (const engine::SplineWaypoint* waypoint = path->GetWaypoint(static_cast<int>(end))) {
    endEuler = glm::vec3(waypoint->rollX, waypoint->rollY, waypoint->rollZ);
  }
  // Both callbacks hold this handle instead of the transform pointer, so a target destroyed during
  // the move is skipped. This tween never touches the controller, which is why its link checks the
  // target alone.
  engine::ObjectHandle moveHandle(&moveTarget->GetGameObject());
  m_PathTurnTween = tweens
                        ->DoRotate(
                            moveTarget,
                            [moveHandle] {
                              engine::GameObject* o = moveHandle.Get();
                              return o != nullptr ? o->GetTransform().GetRotation() : glm::quat(1, 0, 0, 0);
                            },
                            [moveHandle](const glm::quat& rotation) {
                              if (engine::GameObject* o = moveHandle.Get()) {
                                o->GetTransform().SetRotation(rotation);
                              }
                            },
                            engine::math::FromEuler(endEuler), seconds)
                        .SetLink([moveHandle] { return moveHandle.IsAlive(); });
  // New tweens run at normal speed, so a move started during a pause has to be frozen here; Resume
  // sets both back to 1.
  if (m_IsPaused) {
    m_PathTween.SetTimeScale(0.0f);
    m_PathTurnTween.SetTimeScale(0.0f);
  }
}

// The handles are emptied after the kill, so a later Pause or Resume doesn't act on an old tween.
void SniperCameraController::KillPathMove() {
  m_PathTween.Kill(false);
  m_PathTween = framework::TweenHandle();
  m_PathTurnTween.Kill(false);
  m_PathTurnTween = framework::TweenHandle();
}

// Ends the move. Zoom and rig are set up before MarkAreaReadyA, so whoever reacts to it finds the
// camera in place. Yaw and pitch are zeroed to match the identity pivot that AlignRigToSpot
// leaves; otherwise FrameStep would ease the pivot back to the last area's angles.
void SniperCameraController::MarkReady() {
  m_IsMoving = false;
  SetupZoom();
  m_Yaw = 0.0f;
  m_Pitch = 0.0f;
  if (!m_IsMoving) {
    if (auto* levels = FindModule<data::LevelDataModule>()) {
      levels->MarkAreaReadyA();
    } else {
      core::GameLog::Error("SniperCameraController: no level data module to mark the area ready");
    }
  }
}

void SniperCameraController::SetupZoom() {
  const float shootFov = m_LevelSession != nullptr ? m_LevelSession->GetShootCameraFov() : -1.0f;
  const float aimFov = m_LevelSession != nullptr ? m_LevelSession->GetAimCameraFov() : -1.0f;
  // A level value of -1 or less means not set. So -1 picks the default and 40 is used as it is; a
  // missing session gives -1 and takes the same route.
  m_BaseFov = shootFov <= -1.0f ? m_DefaultBaseFov : shootFov;
  m_ZoomFov = aimFov <= -1.0f ? m_DefaultZoomFov : aimFov;
  // Only the goal changes here: the scope camera gets there through LerpFov while m_ZoomControl is
  // on.
  m_TargetFov = m_BaseFov;
  AlignRigToSpot();
  m_FocusTarget = m_SavedFocusTarget;
  const data::LevelAreaRecord* area = m_LevelSession != nullptr ? m_LevelSession->GetCurrentArea() : nullptr;
  // Has to follow AlignRigToSpot, which writes the rig position that this step then replaces.
  if (area != nullptr && !area->m_TargetPointDatas.empty()) {
    AlignToFirstTarget();
  }
}

void SniperCameraController::AlignRigToSpot() {
  if (engine::Transform* pivot = TransformOf(m_AimPivot)) {
    pivot->SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    pivot->SetLocalPosition(glm::vec3(0.0f));
  }
  engine::Transform* spot = m_LevelSession != nullptr ? m_LevelSession->GetPlayerHidePoint() : nullptr;
  engine::Transform* rig = TransformOf(m_RigRoot);
  if (spot == nullptr || rig == nullptr) {
    return;
  }
  rig->SetRotation(engine::math::FromEuler(spot->GetEulerAngles() + m_EulerOffset));
  rig->SetPosition(spot->GetPosition() + m_RigOffset);
}

// Finds where the rig should stand for a given target: the point is stepped toward the hide point,
// and then only its depth along the hide point's forward axis is kept. A stepped point at local
// (24, 0, 32) yields the world position of local (0, 0, 32). Empty without a hide point.
std::optional<glm::vec3> SniperCameraController::DollyPoint(const glm::vec3& point) const {
  engine::Transform* spot = m_LevelSession != nullptr ? m_LevelSession->GetPlayerHidePoint() : nullptr;
  if (spot == nullptr) {
    return std::nullopt;
  }
  const glm::vec3 toward = core::GameUtility::MoveTowards(point, spot->GetPosition(), m_DollyDistance);
  const float depth = spot->InverseTransformPoint(toward).z;
  return spot->TransformPoint(glm::vec3(0.0f, 0.0f, depth));
}

void SniperCameraController::AlignToFirstTarget() {
  auto* targets = FindModule<data::TargetDataModule>();
  engine::Transform* rig = TransformOf(m_RigRoot);
  if (targets == nullptr || rig == nullptr) {
    return;
  }
  // The layout may list target points while no target is registered yet, so this list is tested
  // separately and the rig then stays at the hide point.
  const std::vector<data::IRegisteredTarget*> live = targets->GetTargetList();
  if (live.empty()) {
    return;
  }
  if (const std::optional<glm::vec3> dolly = DollyPoint(live.front()->GetPosition())) {
    rig->SetLocalPosition(*dolly);
  }
}

void SniperCameraController::FollowFocusTarget(float deltaSeconds) {
  engine::Transform* focus = TransformOf(m_FocusTarget);
  engine::Transform* rig = TransformOf(m_RigRoot);
  if (focus == nullptr || rig == nullptr) {
    return;
  }
  const glm::vec3 focusPosition = focus->GetPosition();
  const glm::vec3 d = focusPosition - rig->GetPosition();
  // A focus exactly at the rig gives no direction to look in, so the rotation is left alone for
  // that frame.
  if (glm::length(d) > 0.0f) {
    // The factor is 1 at a delta of 1/60 second, a full turn to the target; a shorter delta, as in
    // slow motion, turns only part of the way. The position below closes 1/30 of its gap in the
    // same time.
    rig->SetRotation(engine::math::Slerp(rig->GetRotation(), engine::math::LookRotation(d), deltaSeconds * 60.0f));
  }
  if (const std::optional<glm::vec3> dolly = DollyPoint(focusPosition)) {
    rig->SetLocalPosition(engine::math::Slerp(rig->GetLocalPosition(), *dolly, deltaSeconds * 2.0f));
  }
}

void SniperCameraController::BeginAim() {
  m_Aiming = true;
  m_SwayOn = true;
}

// Leaves the aim ray and the zoom control as they are; OnScopeClosed and ShowOverview handle
// those.
void SniperCameraController::EndAim() {
  m_Aiming = false;
  m_SwayOn = false;
  m_Steadying = false;
}

void SniperCameraController::ResetZoom() {
  // Replaces the assist speed that ZoomAssist may have left, so zooming out runs at its own pace.
  m_FovLerpSpeed = 10.0f;
  m_TargetFov = m_BaseFov;
}

void SniperCameraController::Recoil() {
  RecoilKick();
  if (framework::EventBus* bus = core::GameManager::Event()) {
    bus->Fire(this, core::RecoilEventArgs::Create());
  }
}

namespace {

// Runs on unscaled time, so recoil keeps its real speed in slow motion. The tween is registered
// under the transform, which is how KillAll finds it.
framework::TweenHandle RotateLocal(framework::TweenManager& tweens, engine::Transform& transform, const glm::quat& end,
                                   float seconds) {
  engine::ObjectHandle object(&transform.GetGameObject());
  return tweens
      .DoRotate(
          &transform,
          [object] {
            engine::GameObject* o = object.Get();
            return o != nullptr ? o->GetTransform().GetLocalRotation() : glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
          },
          [object](const glm::quat& rotation) {
            if (engine::GameObject* o = object.Get()) {
              o->GetTransform().SetLocalRotation(rotation);
            }
          },
          end, seconds)
      .SetUnscaled(true);
}

}  // namespace

void SniperCameraController::RecoilKick() {
  engine::Transform* scope = TransformOf(m_ScopeCamera);
  framework::TweenManager* tweens = core::GameManager::Tween();
  if (scope == nullptr || tweens == nullptr) {
    return;
  }
  // A quick second shot restarts the kick from wherever the camera is, instead of two tweens
  // turning it at once.
  tweens->KillAll(scope);
  engine::ObjectHandle scopeHandle(&scope->GetGameObject());
  // Completion calls back into this object, so the link needs the controller alive as well as the
  // scope camera.
  RotateLocal(*tweens, *scope, engine::math::FromEuler(m_KickAngles), m_KickRiseTime)
      .SetLink([scopeHandle, self = SelfAlive()] { return scopeHandle.IsAlive() && self(); })
      .OnComplete([this] { RecoilReturn(); });
}

void SniperCameraController::RecoilReturn() {
  engine::Transform* scope = TransformOf(m_ScopeCamera);
  framework::TweenManager* tweens = core::GameManager::Tween();
  if (scope == nullptr || tweens == nullptr) {
    return;
  }
  engine::ObjectHandle scopeHandle(&scope->GetGameObject());
  // Linked to the scope camera alone, as nothing here uses the controller: the view still levels
  // out if the controller goes first.
  RotateLocal(*tweens, *scope, glm::quat(1.0f, 0.0f, 0.0f, 0.0f), m_KickReturnTime).SetLink([scopeHandle] {
    return scopeHandle.IsAlive();
  });
}

engine::LayerMask SniperCameraController::AimMask() const {
  // Built on first use and kept until Bind clears it. Filling m_TargetLayers is a side effect that
  // IsTargetLayer relies on.
  if (!m_AimMask.has_value()) {
    std::vector<std::string> names;
    for (std::size_t i = 0; i < kTargetLayerNames.size(); ++i) {
      names.emplace_back(kTargetLayerNames[i]);
      m_TargetLayers[i] = engine::Layers::NameToLayer(kTargetLayerNames[i]);
    }
    for (std::string_view name : kOtherAimLayerNames) {
      names.emplace_back(name);
    }
    m_AimMask = engine::Layers::GetMask(names);
  }
  return *m_AimMask;
}

bool SniperCameraController::IsTargetLayer(int layer) const {
  // Called for its side effect, since the layer numbers aren't filled in before the mask is built.
  // The test for a negative layer keeps it from matching a slot that itself holds a negative
  // number.
  AimMask();
  return layer >= 0 && (layer == m_TargetLayers[0] || layer == m_TargetLayers[1] || layer == m_TargetLayers[2]);
}

float SniperCameraController::GetSensitivity() const {
  const float base = m_TargetFov == m_DefaultBaseFov ? m_WideSensitivityBase : m_ZoomedSensitivityBase;
  // The 0.5 keeps the aim moving at the lowest setting: a PlayerSensitivity of 0 halves the speed,
  // 0.5 leaves it unchanged and 1 gives one and a half times.
  return base * m_AimSensitivity.GunSensitivity * (m_AimSensitivity.PlayerSensitivity + 0.5f);
}

float SniperCameraController::DragDegreesPerPixel() const {
  const engine::Camera* scope = ScopeCamera();
  const int height = scope != nullptr ? scope->GetPixelHeight() : 0;
  const float fov = scope != nullptr ? scope->GetFieldOfView() : m_TargetFov;
  // A field of view of 54 degrees over 1080 pixels gives 0.05 degrees per pixel. A narrower zoom
  // gives less, so a drag covers the same share of the picture at either zoom. Without a usable
  // height the reference height avoids a division by zero.
  const float degreesPerViewPixel = fov / static_cast<float>(height > 0 ? height : kReferencePixelHeight);
  return degreesPerViewPixel * m_Sensitivity / kSensitivityPerViewPixel;
}

// A state source in the services takes precedence over the level module. With neither, the state
// is None, so ZoomAssist doesn't change the target field of view.
core::LevelState SniperCameraController::CurrentLevelState() const {
  const CameraRigServices& services = GetServices();
  if (services.levelState) {
    return services.levelState();
  }
  const auto* levels = FindModule<data::LevelDataModule>();
  return levels != nullptr ? levels->GetCurrentState() : core::LevelState::None;
}

void SniperCameraController::OnFrameStep(const engine::FrameContext& frame) {
  CameraFrameTimes times;
  const engine::Time* clock = frame.time != nullptr ? frame.time : core::GameManager::FrameTime();
  if (clock != nullptr) {
    times.deltaSeconds = clock->DeltaTime();
    times.smoothDeltaSeconds = clock->SmoothDeltaTime();
    times.timeScale = clock->GetTimeScale();
    times.gameTimeSeconds = clock->GameTime();
  } else {
    times.deltaSeconds = frame.gameDeltaSeconds;
    times.smoothDeltaSeconds = frame.gameDeltaSeconds;
    // Without a clock the scale is worked out from the two deltas: 0.005 game seconds over 0.02
    // real ones is 0.25. A real delta of zero counts as normal speed.
    times.timeScale = frame.realDeltaSeconds > 0.0f ? frame.gameDeltaSeconds / frame.realDeltaSeconds : 1.0f;
  }
  FrameStep(times);
}

void SniperCameraController::FrameStep(const CameraFrameTimes& times) {
  if (m_IsPaused || m_IsMoving) {
    return;
  }
  // Aiming ignores slow motion; at a time scale of 0 it stops rather than dividing by zero.
  const float unscaledSmoothDelta = times.timeScale > 0.0f ? times.smoothDeltaSeconds / times.timeScale : 0.0f;
  if (m_Aiming) {
    // Refreshed before ApplyInput, which uses it for both drag and sway. CastAim may change the
    // target field of view afterwards, and the sensitivity picks that up on the next frame.
    m_Sensitivity = GetSensitivity();
    ApplyInput(unscaledSmoothDelta);
  }
  if (m_AimRayOn) {
    // Runs before LerpFov so that a zoom assist starts in the same frame, and before the pivot
    // turns, so the ray follows the pose the pivot had when the step began.
    CastAim();
  }
  if (m_Steadying) {
    m_SteadyTimer += times.deltaSeconds;
    if (m_SteadyTimer > m_SteadyDuration) {
      m_SteadyTimer = 0.0f;
      m_Steadying = false;
      if (m_Aiming) {
        m_SwayOn = true;
      }
    }
  }
  if (m_ZoomControl) {
    LerpFov(times.deltaSeconds, m_FovLerpSpeed);
  }
  // Comes after ApplyInput, so a sway value moves the aim one frame later. Zeroing it while off
  // makes sway build up from rest when it returns.
  if (m_SwayOn) {
    UpdateSway(times.gameTimeSeconds);
  } else {
    m_SwayYaw = 0.0f;
    m_SwayPitch = 0.0f;
  }
  if (engine::Transform* pivot = TransformOf(m_AimPivot)) {
    // Eases toward yaw and pitch instead of jumping. At 1/60 second the factor equals
    // m_TurnSmoothing, and the unscaled delta keeps the response the same in slow motion.
    pivot->SetLocalRotation(engine::math::Slerp(pivot->GetLocalRotation(), engine::math::FromEuler(m_Pitch, m_Yaw, 0.0f),
                                                m_TurnSmoothing * unscaledSmoothDelta * 60.0f));
  }
  FollowFocusTarget(times.deltaSeconds);
}

void SniperCameraController::ApplyInput(float unscaledDelta) {
  float horizontal = 0.0f;
  float vertical = 0.0f;
  if (const engine::input::InputAxes* axes = GetServices().inputAxes) {
    const engine::input::EventSystem* input = core::GameManager::Input();
    const std::string_view horizontalName =
        input != nullptr ? std::string_view(input->Config().horizontalAxis) : std::string_view("Mouse X");
    const std::string_view verticalName =
        input != nullptr ? std::string_view(input->Config().verticalAxis) : std::string_view("Mouse Y");
    horizontal = axes->GetAxisRaw(horizontalName);
    vertical = axes->GetAxisRaw(verticalName);
  } else if (!m_ReportedNoAxes) {
    m_ReportedNoAxes = true;
    core::GameLog::Error("SniperCameraController: no input axes; the aim reads no drag input");
  }
  // The drag is a distance, not a rate: it turns the view by a share of the pixels it moved
  // (the same share at any frame rate and zoom), while the sway keeps turning per second.
  // A stopped clock (a time scale of 0) stops the aim as well.
  const float dragDegrees = unscaledDelta > 0.0f ? DragDegreesPerPixel() : 0.0f;
  m_Yaw += horizontal * dragDegrees + m_SwayYaw * m_Sensitivity * unscaledDelta;
  // Subtracted, so a positive vertical drag lowers the pitch. With 0.05 degrees per pixel, 10
  // pixels up take 0.5 off it before the limits apply.
  m_Pitch -= vertical * dragDegrees + m_SwayPitch * m_Sensitivity * unscaledDelta;
  // Without a session the aim is held within one degree of centre on both axes.
  const glm::vec2 xLimit = m_LevelSession != nullptr ? m_LevelSession->GetCameraXLimit() : glm::vec2(-1.0f, 1.0f);
  const glm::vec2 yLimit = m_LevelSession != nullptr ? m_LevelSession->GetCameraYLimit() : glm::vec2(-1.0f, 1.0f);
  // The layout validator rejects min > max; such a limit is not applied rather than flipped.
  if (yLimit.x <= yLimit.y) {
    m_Pitch = glm::clamp(m_Pitch, yLimit.x, yLimit.y);
  }
  if (xLimit.x <= xLimit.y) {
    m_Yaw = glm::clamp(m_Yaw, xLimit.x, xLimit.y);
  }
}

void SniperCameraController::CastAim() {
  engine::Camera* scope = ScopeCamera();
  data::PlayerDataModule* player = FindModule<data::PlayerDataModule>();
  if (scope == nullptr || player == nullptr) {
    return;
  }
  const engine::Ray ray = scope->ScreenPointToRay(player->AimScreenPoint);
  // Into buffers kept from frame to frame: the cast runs every aiming frame. They start with room
  // for a crowded line of fire, so a sway over more targets does not grow them mid-aim.
  std::vector<engine::RaycastHit>& hits = m_AimHitBuffer;
  // The player's list is reserved too, because the swap at the end of the cast makes it the next
  // frame's buffer.
  if (hits.capacity() < kAimHitReserve) {
    hits.reserve(kAimHitReserve);
    m_AimDistances.reserve(kAimHitReserve);
    player->AimHits.reserve(kAimHitReserve);
  }
  GetScene().GetPhysics().SphereCastAll(ray, m_AimRadius, kAimCastDistance, hits, AimMask(),
                                        engine::QueryTriggers::Collide);
  m_AimRay = ray;
  if (hits.empty()) {
    // A miss still leaves usable results: a far point along the ray and a list with a single empty
    // hit, so AimHits has a first element either way.
    player->AimPoint = ray.origin + ray.direction * kMissAimDistance;
    m_FirstAimHit = engine::RaycastHit{};
    player->AimHits.assign(1, engine::RaycastHit{});
    HighlightHits(player->AimHits);
    return;
  }
  // Stable insertion sort by the distance from the camera to each hit point.
  const glm::vec3 eye = scope->GetTransform().GetPosition();
  std::vector<float>& distances = m_AimDistances;
  distances.resize(hits.size());
  for (std::size_t i = 0; i < hits.size(); ++i) {
    distances[i] = glm::distance(eye, hits[i].point);
  }
  // Distances and hits are swapped together so that index i means the same hit in both. Distances
  // 5, 3, 4 become 3, 5, 4 and then 3, 4, 5; equal ones keep their order.
  for (std::size_t i = 1; i < hits.size(); ++i) {
    for (std::size_t j = i; j > 0 && distances[j - 1] > distances[j]; --j) {
      std::swap(distances[j - 1], distances[j]);
      std::swap(hits[j - 1], hits[j]);
    }
  }
  m_FirstAimHit = hits.front();
  player->AimPoint = hits.front().point;
  // Hands over the sorted list without copying and takes back last frame's storage. From here hits
  // refers to the old list, so the highlight has to read AimHits.
  player->AimHits.swap(hits);
  HighlightHits(player->AimHits);
}

data::IRegisteredTarget* SniperCameraController::FindTargetOfCollider(const engine::Collider& collider) const {
  ITargetLookup* lookup = GetServices().targetLookup;
  return lookup != nullptr ? lookup->FindTargetOfCollider(collider) : nullptr;
}

// Clears last frame's outlines, then walks the hits from near to far, relying on CastAim's sort. A
// part with its own outline is lit and ends the walk, so nothing behind it lights up. Registered
// targets don't end it, so several in line are outlined together.
void SniperCameraController::HighlightHits(const std::vector<engine::RaycastHit>& hits) {
  if (auto* targets = FindModule<data::TargetDataModule>()) {
    targets->ClearTargetOutlines();
  }
  if (m_LevelSession != nullptr) {
    m_LevelSession->ClearTowerOutlines();
  }
  ITargetLookup* lookup = GetServices().targetLookup;
  for (const engine::RaycastHit& hit : hits) {
    const engine::Collider* collider = hit.GetCollider();
    if (collider == nullptr) {
      break;
    }
    // Without a lookup no collider can be matched to a target, so the walk lights nothing, but the
    // old outlines are already cleared.
    if (lookup == nullptr) {
      continue;
    }
    const AimPart part = lookup->FindAimPart(*collider);
    if (part.kind == AimPartKind::TowerHitBox) {
      ZoomAssist();
      if (part.hasOutline) {
        lookup->SetPartHighlighted(*collider, true);
        break;
      }
    }
    data::IRegisteredTarget* target = FindTargetOfCollider(*collider);
    if (part.kind == AimPartKind::BodyPart) {
      ZoomAssist();
      if (part.hasOutline) {
        lookup->SetPartHighlighted(*collider, true);
        break;
      }
      // A body part without an outline of its own lights its owner as a whole, in place of
      // whatever the collider lookup found.
      target = part.owner;
    }
    if (target != nullptr) {
      ZoomAssist();
      target->SetOutlineMode(true);
    }
  }
}

// May run several times in one frame, which is harmless because it only assigns. The faster pace
// applies in any level state, but the narrower view is chosen only in Normal.
void SniperCameraController::ZoomAssist() {
  if (!m_Aiming) {
    return;
  }
  m_FovLerpSpeed = m_AssistFovLerpSpeed;
  if (CurrentLevelState() == core::LevelState::Normal) {
    m_TargetFov = m_ZoomFov;
  }
}

void SniperCameraController::UpdateSway(double gameTimeSeconds) {
  // Gives a random factor between about -1.67 and 1.67, drawn anew on each call.
  const float r = SwayRandom().Range(-10.0f, 10.0f) / 6.0f;
  const float amplitude = r * m_SwayAmplitude * m_SwayAmplitude;
  const float t = static_cast<float>(gameTimeSeconds);
  // Moves 1/100 of the way to the goal per call, which smooths the random jumps: from 0 toward 15
  // the first step is 0.15. Cosine and sine of the same time make the two axes drift in a circle
  // rather than along a line.
  m_SwayYaw += (amplitude * std::cos(t) - m_SwayYaw) / 100.0f;
  m_SwayPitch += (amplitude * std::sin(t) - m_SwayPitch) / 100.0f;
}

void SniperCameraController::LerpFov(float deltaSeconds, float speed) {
  if (engine::Camera* scope = ScopeCamera()) {
    // Covers a share of the remaining gap, so the zoom slows as it gets close. At speed 10 and
    // 0.02 seconds the share is 0.2: from 60 toward 20 it goes to 52, then 45.6.
    scope->SetFieldOfView(engine::math::Lerp(scope->GetFieldOfView(), m_TargetFov, deltaSeconds * speed));
  }
}

// The path tween and the bus handlers capture this, so both are ended here before the session
// pointer is dropped.
void SniperCameraController::OnDestroy() {
  KillPathMove();
  UnsubscribeEvents();
  m_LevelSession = nullptr;
}

// A copy starts with the source's handles, and this points them at the cloned objects. A handle
// added to the copy constructor belongs in this list too, or the clone would go on driving the
// source's object. m_Path is absent because BindPath sets it.
void SniperCameraController::RemapReferences(const engine::CloneMap& map) {
  for (engine::ObjectHandle* handle :
       {&m_OverviewCamera, &m_ScopeCamera, &m_AimPivot, &m_RigRoot, &m_FocusTarget, &m_SavedFocusTarget, &m_MoveTarget,
        &m_CameraBrain, &m_FollowCam, &m_CinematicCam, &m_NightVisionFilter}) {
    *handle = map.Map(*handle);
  }
}

}  // namespace sniper::level
