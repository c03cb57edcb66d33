#pragma once

#include <cstddef>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "core/events/types/LevelState.h"
#include "data/modules/AimSensitivity.h"
#include "engine/math/Ray.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "framework/tween/TweenHandle.h"

namespace sniper::engine {
class Camera;
class CameraBrain;
class SplinePath;
class VirtualCamera;
namespace input {
class InputAxes;
}
}  // namespace sniper::engine

namespace sniper::framework {
class EventBus;
}

namespace sniper::data {
class IRegisteredTarget;
}

namespace sniper::level {

class ICameraLevelSession;
class ITargetLookup;

// The process-wide services every camera rig uses; the composition root sets them once
// (SniperCameraController::SetServices). Empty entries fall back as noted.
struct CameraRigServices {
  // The raw pointer-motion axes; none: the aim reads no input (one error the first time).
  const engine::input::InputAxes* inputAxes = nullptr;
  // Collider -> target for the highlight walk; none: nothing is highlighted.
  ITargetLookup* targetLookup = nullptr;
  // The debug module's turn smoothing (LoadTurnSpeed); none: LoadTurnSpeed logs one error.
  std::function<float()> turnSmoothing;
  // The level state; none: the level data module's current state.
  std::function<core::LevelState()> levelState;
};

// The clocks of one frame as the rig reads them.
struct CameraFrameTimes {
  float deltaSeconds = 0.0f;        // scaled game time
  float smoothDeltaSeconds = 0.0f;  // smoothed, scaled like deltaSeconds
  float timeScale = 1.0f;
  double gameTimeSeconds = 0.0;
};

// The player's eye during a level (everything but the kill camera): the wide overview camera,
// the scope camera and the rig that carries it. Bound to the level by the level phase, it flies
// the overview along the level's camera path from spot to spot, switches between overview and
// scope, places the rig at the shooting spot toward the targets, and every frame with the scope
// up turns the aim pivot from drag input, casts the aim ray through the reticle into the player
// data module, highlights and zooms on what it is on, sways, and kicks on every shot.
//
// Scene layout: m_ScopeCamera under m_AimPivot under m_RigRoot; m_RigRoot at the top of its
// hierarchy (its local position is set from world points); the brain on the overview camera.
// References are scene-object handles (a file's components are read in order, so a referenced
// component may not exist yet while the fields are read); the typed getters resolve them.
//
// Clocks: the path move runs on the scaled game clock, the recoil on the unscaled one; the aim
// input divides by the time scale, so aiming speed ignores slow motion. Main thread only.
class SniperCameraController final : public engine::Component {
 public:
  // The scope camera's own turn smoothing, kept while the debug screen sets none.
  static constexpr float kDefaultTurnSmoothing = 0.07f;
  static constexpr const char* kTypeName = "SniperCameraController";

  // The aim ray's layer mask: the three target layers (IsTargetLayer) and three more.
  static constexpr std::array<std::string_view, 3> kTargetLayerNames{"Target", "TargetPart", "Vehicle"};
  static constexpr std::array<std::string_view, 3> kOtherAimLayerNames{"Terrain", "Building", "Prop"};
  static constexpr float kAimCastDistance = 10000.0f;
  // Where the aim point lies on a miss, along the ray.
  static constexpr float kMissAimDistance = 120.0f;
  // The aim cast's buffers hold this many hits before they grow.
  static constexpr std::size_t kAimHitReserve = 32;
  // The sensitivity at which a pixel of drag turns the view by one pixel of the scope's view.
  static constexpr float kSensitivityPerViewPixel = 17.0f;
  // The view height a drag is measured against while the scope camera has no pixels yet.
  static constexpr int kReferencePixelHeight = 720;

  // Serialized references and settings (the scene sets them; these are a new component's).
  engine::ObjectHandle m_OverviewCamera;  // object with the overview Camera
  engine::ObjectHandle m_ScopeCamera;     // object with the scope Camera
  engine::ObjectHandle m_AimPivot;
  engine::ObjectHandle m_RigRoot;
  engine::ObjectHandle m_FocusTarget;
  engine::ObjectHandle m_SavedFocusTarget;
  engine::ObjectHandle m_MoveTarget;
  engine::ObjectHandle m_CameraBrain;     // object with the CameraBrain; held, not driven
  engine::ObjectHandle m_FollowCam;       // object with the follow VirtualCamera
  engine::ObjectHandle m_CinematicCam;    // object with the second VirtualCamera
  engine::ObjectHandle m_NightVisionFilter;  // object with an INightVisionFilter component
  float m_KickRiseTime = 0.12f;
  float m_KickReturnTime = 0.42f;
  glm::vec3 m_KickAngles{-0.25f, 0.02f, 0.0f};

  SniperCameraController();
  SniperCameraController(const SniperCameraController& other);
  ~SniperCameraController() override;

  static void SetServices(CameraRigServices services);
  static const CameraRigServices& GetServices();
  static void ResetServices();

  // Level binding and moves (called by the level phase and the level controller).
  void Bind(ICameraLevelSession& session);
  void RebindPath();
  void BeginMoveTo(engine::Transform& player);
  void MoveToSpot(engine::Transform& player);
  void MarkReady();
  void ShowOverview(bool overview);
  void SetLookAt(engine::Transform* target);
  void RestoreLookAt();
  void AlignToFirstTarget();
  void SetFollowCameraActive(bool active);
  // The pausable-entity pair: the per-frame step stops and the path move holds.
  void Pause();
  void Resume();
  // The names the level controller uses for the same pair.
  void PauseTween() { Pause(); }
  void ResumeTween() { Resume(); }
  void Quit();
  void LoadAimSensitivity();
  void LoadTurnSpeed();

  // Aiming (called by the level controller).
  void BeginAim();
  void EndAim();
  void ResetZoom();
  void Recoil();
  bool IsTargetLayer(int layer) const;
  float GetSensitivity() const;
  // How far one pixel of drag turns the aim, in degrees: a share of one pixel of the scope's
  // view, the current sensitivity over kSensitivityPerViewPixel (0.5 with the default gun and
  // setting zoomed in), so the view moves less than the finger at every zoom.
  float DragDegreesPerPixel() const;

  // The event handlers (subscribed by Bind, dropped by Quit).
  void OnScopeOpened();
  void OnScopeClosed();
  void OnAimTouch(bool resting);

  // The per-frame step (the engine's frame step calls it with the frame's clocks).
  void FrameStep(const CameraFrameTimes& times);

  // The rig root on the dolly line of a world point (its spot's forward axis, about 100 units
  // from the point); none without a spot.
  std::optional<glm::vec3> DollyPoint(const glm::vec3& point) const;

  // Read-only state.
  engine::Camera* ScopeCamera() const;
  engine::Camera* OverviewCamera() const;
  engine::VirtualCamera* FollowCamera() const;
  engine::VirtualCamera* CinematicCamera() const;
  engine::CameraBrain* CameraBrain() const;
  bool ScopeActive() const { return m_ScopeActive; }
  bool IsBound() const { return m_LevelSession != nullptr; }
  bool IsMoving() const { return m_IsMoving; }
  bool IsPaused() const { return m_IsPaused; }
  bool IsAimRayOn() const { return m_AimRayOn; }
  bool IsAiming() const { return m_Aiming; }
  bool IsZoomControl() const { return m_ZoomControl; }
  bool IsSteadying() const { return m_Steadying; }
  bool IsSwayOn() const { return m_SwayOn; }
  float GetYaw() const { return m_Yaw; }
  float GetPitch() const { return m_Pitch; }
  float GetTurnSmoothing() const { return m_TurnSmoothing; }
  float GetCurrentSensitivity() const { return m_Sensitivity; }
  float GetBaseFov() const { return m_BaseFov; }
  float GetZoomFov() const { return m_ZoomFov; }
  float GetTargetFov() const { return m_TargetFov; }
  float GetFovLerpSpeed() const { return m_FovLerpSpeed; }
  float GetSwayYaw() const { return m_SwayYaw; }
  float GetSwayPitch() const { return m_SwayPitch; }
  float GetSwayAmplitude() const { return m_SwayAmplitude; }
  float GetSteadyTimer() const { return m_SteadyTimer; }
  float GetPathPosition() const { return m_PathPos; }
  engine::SplinePath* GetPath() const;
  const framework::TweenHandle& GetPathTween() const { return m_PathTween; }
  const data::AimSensitivity& GetAimSensitivityRecord() const { return m_AimSensitivity; }
  // The last aim cast: its nearest hit (empty on a miss) and its ray.
  const engine::RaycastHit& GetFirstAimHit() const { return m_FirstAimHit; }
  const engine::Ray& GetAimRay() const { return m_AimRay; }

  void OnFrameStep(const engine::FrameContext& frame) override;
  void OnDestroy() override;
  void RemapReferences(const engine::CloneMap& map) override;

 private:
  void SubscribeEvents();
  void UnsubscribeEvents();
  void OpenScope();
  void ShowScopeMarkers();
  void ShowCameras(bool overview);
  void BindPath(ICameraLevelSession& session);
  void ResetPath();
  void ApplyStartRotation(const ICameraLevelSession& session);
  void ApplyLevelSettings();
  void SetupZoom();
  void AlignRigToSpot();
  void AttachFollowCamera(engine::Transform& player);
  void StartAreaMove();
  void BeginPathMove();
  void StartPathTween();
  void KillPathMove();
  void FollowFocusTarget(float deltaSeconds);
  void ApplyInput(float unscaledDelta);
  void CastAim();
  void HighlightHits(const std::vector<engine::RaycastHit>& hits);
  data::IRegisteredTarget* FindTargetOfCollider(const engine::Collider& collider) const;
  void ZoomAssist();
  void UpdateSway(double gameTimeSeconds);
  void LerpFov(float deltaSeconds, float speed);
  void RecoilKick();
  void RecoilReturn();
  engine::LayerMask AimMask() const;
  core::LevelState CurrentLevelState() const;
  engine::Transform* TransformOf(const engine::ObjectHandle& object) const;
  framework::AliveCheck SelfAlive() const;

  engine::ComponentHandle<engine::SplinePath> m_Path;
  bool m_IsPaused = false;
  bool m_IsMoving = false;
  ICameraLevelSession* m_LevelSession = nullptr;
  float m_BaseFov = 0.0f;
  float m_Yaw = 0.0f;
  float m_Pitch = 0.0f;
  float m_TurnSmoothing = kDefaultTurnSmoothing;
  float m_Sensitivity = 12.0f;
  glm::vec3 m_EulerOffset{0.0f};
  glm::vec3 m_RigOffset{0.0f, 0.0f, -0.11f};
  float m_FovLerpSpeed = 10.0f;
  float m_AssistFovLerpSpeed = 5.0f;
  float m_TargetFov = 0.0f;
  bool m_ZoomControl = false;
  data::AimSensitivity m_AimSensitivity;
  float m_ZoomedSensitivityBase = 17.0f;
  float m_WideSensitivityBase = 24.0f;
  bool m_AimRayOn = false;
  bool m_Aiming = false;
  bool m_ScopeActive = false;
  framework::TweenHandle m_PathTween;
  // The move node's turn to the end waypoint; it holds and ends with the path tween.
  framework::TweenHandle m_PathTurnTween;
  bool m_Steadying = false;
  float m_SteadyTimer = 0.0f;
  float m_SteadyDuration = 0.12f;
  bool m_SwayOn = false;
  float m_SwayYaw = 0.0f;
  float m_SwayPitch = 0.0f;
  float m_SwayAmplitude = 0.5f;
  float m_DollyDistance = 100.0f;
  float m_PathPos = 0.0f;
  float m_AimRadius = 0.05f;
  float m_DefaultBaseFov = 20.0f;
  float m_DefaultZoomFov = 10.0f;
  float m_ZoomFov = 0.0f;

  engine::RaycastHit m_FirstAimHit;
  engine::Ray m_AimRay;
  std::vector<engine::RaycastHit> m_AimHitBuffer;
  std::vector<float> m_AimDistances;
  framework::EventBus* m_SubscribedBus = nullptr;
  mutable bool m_ReportedNoAxes = false;
  mutable std::optional<engine::LayerMask> m_AimMask;
  mutable std::array<int, 3> m_TargetLayers{-1, -1, -1};
};

}  // namespace sniper::level
