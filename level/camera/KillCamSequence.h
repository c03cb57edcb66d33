#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <glm/vec3.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "framework/base/AliveCheck.h"
#include "framework/tween/TweenHandle.h"
#include "level/camera/KillCamSettings.h"

namespace sniper::engine {
class Animator;
class AnimatorController;
class Camera;
class CameraBrain;
class ParticleSystem;
class Transform;
class VirtualCamera;
}  // namespace sniper::engine

namespace sniper::level {

class KillMomentBlur;

// What the kill camera asks of the level; empty entries read the data modules.
struct KillCamServices {
  // The shot walk's hit-body flag (a non-human target accepted the hit).
  std::function<bool()> hitBodyAccepted;
  // The scene row's far clip plane for the kill camera; none: the camera keeps its own.
  std::function<std::optional<float>()> killTimeFarClipPlane;
};

// The bullet-follow kill camera. Play cuts to the kill camera, shows the muzzle fire, flies the
// bullet from the muzzle to the hit point under the following virtual camera while the game runs
// slowed (0.075 rising to 1 over the first tenth of the camera clip, 0.3 for 0.25 s of real time
// once the bullet is within 5 units), blurs the moment of impact and, after the arrival action,
// pulls the follow offset and the field of view to the final framing over 2.5 s; then the kill
// camera's depth becomes 1, the end action runs and the kill-camera state event (false) fires.
//
// Sequence times with a camera clip of length L: ramp 0..0.1 L, bullet 0.035..L (arrival at L),
// smoke at 0.01 L, final pull L + 0.035 .. L + 2.535. The sequence and the 0.05 s speed ramp run
// on the scaled game clock (and are slowed by the speed they set); the 0.25 s hold on the real
// clock. Main thread only; the references are scene-object handles of the kill-cam asset.
class KillCamSequence final : public engine::Component {
 public:
  static constexpr const char* kTypeName = "KillCamSequence";
  static constexpr const char* kCameraClipName = "KillCamFlight";
  static constexpr const char* kCameraSpeedParameter = "FlightSpeed";
  static constexpr float kStartSpeed = 0.075f;
  static constexpr float kBulletStartSeconds = 0.035f;
  static constexpr float kRampShare = 0.1f;
  static constexpr float kBlurStrength = 2.09f;
  static constexpr float kSmokeSeconds = 0.01f;
  static constexpr float kNearRampSeconds = 0.05f;
  // The follow offset a shot ends framed at when a non-human target accepted the hit.
  static constexpr glm::vec3 kAcceptedHitOffset{10.0f, 25.0f, -50.0f};

  engine::ObjectHandle m_BulletFollowCam;  // object with the follow VirtualCamera
  engine::ObjectHandle m_KillBrain;        // object with the CameraBrain
  engine::ObjectHandle m_KillBlur;         // object with the KillMomentBlur
  engine::ObjectHandle m_KillCamera;       // object with the kill Camera
  engine::ObjectHandle m_BulletTransform;
  engine::ObjectHandle m_BulletObject;
  engine::ObjectHandle m_BulletAnimator;  // object with the bullet's Animator (optional)
  engine::ObjectHandle m_SmokeTrail;
  engine::ObjectHandle m_MuzzleFireEffect;  // object with a ParticleSystem (optional)
  engine::ObjectHandle m_CameraAnimator;    // object with the camera's Animator
  FinishTweenSettings m_FinishSettings;
  BlurSettings m_BlurTiming;

  KillCamSequence() = default;
  KillCamSequence(const KillCamSequence& other);
  ~KillCamSequence() override;

  static void SetServices(KillCamServices services);
  static const KillCamServices& GetServices();
  static void ResetServices();

  // Plays one kill camera toward the hit point. The bullet starts at the muzzle point (the
  // shooter's gun). Each action runs only when set.
  void Play(const glm::vec3& hitPoint, const glm::vec3& muzzlePoint, std::function<void()> onArrive,
            std::function<void()> onEnd);
  // Ends a play at once without its actions (the level is left); the game speed goes back to 1.
  void Stop();
  // Gives the screen back to the level's own cameras after a play: the kill camera stops drawing
  // and its follow camera leaves the brains. The next Play takes them again.
  void ReleaseView();
  // The near-target check of the frame: within 5 units of the hit point the game slows to 0.3 for
  // 0.25 s of real time and the blur goes off; once per flight.
  void CheckNearTarget();
  // Gives the camera object an animator of the controller when it has none.
  void EnsureCameraAnimator(std::shared_ptr<const engine::AnimatorController> controller);

  bool IsPlaying() const { return m_Playing; }
  bool IsBulletArmed() const { return m_BulletArmed; }
  bool IsNearTriggered() const { return m_NearTriggered; }
  int GetNearTriggerCount() const { return m_NearTriggerCount; }
  float GetClipLength() const { return m_ClipLength; }
  float GetRampTime() const { return m_RampTime; }
  float GetFlightTime() const { return m_FlightTime; }
  float GetFinishTime() const { return m_FinishTime; }
  const glm::vec3& GetHitPoint() const { return m_HitPoint; }
  float GetArrivalFov() const { return m_ArrivalFov; }
  std::optional<int> GetWhooshSoundId() const { return m_WhooshSoundId; }
  const framework::TweenHandle& GetSequence() const { return m_Sequence; }

  engine::Camera* KillCamera() const;
  engine::VirtualCamera* FollowCamera() const;
  engine::CameraBrain* KillBrain() const;
  KillMomentBlur* Blur() const;
  engine::Transform* BulletTransform() const;

  void OnStart() override;
  void OnFrameStep(const engine::FrameContext& frame) override;
  void OnLateFrameStep(const engine::FrameContext& frame) override;
  void RemapReferences(const engine::CloneMap& map) override;

 private:
  void PrepareBullet(const glm::vec3& muzzlePoint);
  void Activate();
  void BuildSequence();
  void StartCameraAnimation();
  void StartMuzzleFire();
  void Arrive();
  void End();
  void KillTweens();
  void ConnectBrain();
  engine::Animator* AnimatorOn(const engine::ObjectHandle& object) const;
  framework::AliveCheck SelfAlive() const;

  float m_RampTime = 0.0f;
  float m_FlightTime = 0.0f;
  float m_FinishTime = 2.5f;
  framework::TweenHandle m_Sequence;
  float m_NearSpeed = 0.3f;
  float m_NearDistance = 5.0f;
  float m_NearHoldTime = 0.25f;
  glm::vec3 m_HitPoint{0.0f};
  bool m_BulletArmed = false;
  bool m_NearTriggered = false;
  framework::TweenHandle m_NearRampTween;
  framework::TweenHandle m_NearHoldTween;
  float m_ClipLength = 0.0f;
  float m_AnimParamA = 1.0f;
  float m_AnimParamB = 1.0f;
  std::optional<int> m_WhooshSoundId;
  double m_StartTime = 0.0;

  bool m_Playing = false;
  int m_NearTriggerCount = 0;
  glm::vec3 m_StartOffset{0.0f};
  float m_ArrivalFov = 0.0f;
  std::function<void()> m_OnArrive;
  std::function<void()> m_OnEnd;
};

}  // namespace sniper::level
