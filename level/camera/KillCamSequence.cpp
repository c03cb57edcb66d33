/*
 * Plays the kill shot: a bullet flies from the muzzle to the hit point while the game speed ramps
 * up and a camera clip frames it, then the follow camera pulls back to its finish framing. Play
 * resets the state, places the objects and builds one tween sequence that calls Arrive when the
 * bullet lands and End after the pull. The frame step watches the flight and starts a short slow
 * motion near the target, with tweens of its own outside the sequence. Until arrival the clip
 * drives the kill camera's field of view, afterwards the camera brain does. Stop cuts a play short
 * without calling its callbacks.
 */
#include "level/camera/KillCamSequence.h"

#include <algorithm>
#include <utility>

#include "core/GameManager.h"
#include "core/events/ShootingEvents.h"
#include "core/sound/SoundHelper.h"
#include "core/utility/GameLog.h"
#include "core/utility/GameUtility.h"
#include "data/level/LevelDataModule.h"
#include "data/level/LevelSessionData.h"
#include "data/modules/DataComponent.h"
#include "data/scene/SceneInfo.h"
#include "engine/animation/Animator.h"
#include "engine/camera/Camera.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/vcam/CameraBrain.h"
#include "engine/vcam/VirtualCamera.h"
#include "framework/base/BaseComponent.h"
#include "framework/event/EventBus.h"
#include "framework/sound/SoundManager.h"
#include "framework/tween/TweenManager.h"
#include "level/camera/KillMomentBlur.h"
#include "level/ports/ILevelAnalytics.h"
#include "level/ports/LevelPorts.h"

namespace sniper::level {
namespace {

// One set of services is shared by every sequence. The function-local static is built on first
// use, so it does not depend on the start-up order of other globals.
KillCamServices& ServiceStorage() {
  static KillCamServices services;
  return services;
}

// Answers null both when the handle no longer resolves and when the object lacks the component, so
// callers need a single check.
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

float GameSpeed() {
  framework::BaseComponent* base = core::GameManager::Base();
  return base != nullptr ? base->GetGameSpeed() : 1.0f;
}

void SetGameSpeed(float speed) {
  if (framework::BaseComponent* base = core::GameManager::Base()) {
    framework::GameSpeedControl::SetGameFixPhysicsSpeed(*base, speed);
  }
}

data::LevelDataModule* LevelModule() {
  data::DataComponent* modules = core::GameManager::DataModules();
  return modules != nullptr ? modules->TryGetData<data::LevelDataModule>() : nullptr;
}

// An injected service wins over the level module. With neither present the hit counts as not
// accepted, and the pull then ends at the configured BodyOffset.
bool HitBodyAccepted() {
  if (ServiceStorage().hitBodyAccepted) {
    return ServiceStorage().hitBodyAccepted();
  }
  const data::LevelDataModule* levels = LevelModule();
  return levels != nullptr && levels->IsObjectHitShot();
}

// An empty result means "leave the camera's far plane alone": it comes back when there is no level
// module, no current run of the expected type, or no scene row.
std::optional<float> KillTimeFarClipPlane() {
  if (ServiceStorage().killTimeFarClipPlane) {
    return ServiceStorage().killTimeFarClipPlane();
  }
  data::LevelDataModule* levels = LevelModule();
  const auto* session =
      levels != nullptr ? dynamic_cast<const data::LevelSessionData*>(levels->GetCurrentRun()) : nullptr;
  const data::SceneInfo* scene = session != nullptr ? session->GetSceneInfo() : nullptr;
  if (scene == nullptr) {
    return std::nullopt;
  }
  return static_cast<float>(scene->GetKillTimeFarClipPlane());
}

void FireEvent(const void* sender, framework::GameEventArgs* e) {
  if (framework::EventBus* bus = core::GameManager::Event()) {
    bus->Fire(sender, e);
  } else {
    // The arguments come from a reference pool. With no bus to take them over they are released
    // here, otherwise they would never return to the pool.
    framework::ReferencePool::Release(e);
  }
}

}  // namespace

// Copies the scene references and the settings only. Callbacks, tweens, the sound id and the
// playing flags are left out, so a clone starts idle and cannot stop or finish the play of its
// source. The copied handles still name the source's objects until RemapReferences runs.
KillCamSequence::KillCamSequence(const KillCamSequence& other)
    : engine::Component(other),
      m_BulletFollowCam(other.m_BulletFollowCam),
      m_KillBrain(other.m_KillBrain),
      m_KillBlur(other.m_KillBlur),
      m_KillCamera(other.m_KillCamera),
      m_BulletTransform(other.m_BulletTransform),
      m_BulletObject(other.m_BulletObject),
      m_BulletAnimator(other.m_BulletAnimator),
      m_SmokeTrail(other.m_SmokeTrail),
      m_MuzzleFireEffect(other.m_MuzzleFireEffect),
      m_CameraAnimator(other.m_CameraAnimator),
      m_FinishSettings(other.m_FinishSettings),
      m_BlurTiming(other.m_BlurTiming) {}

// The tweens are linked to this component and drop themselves once it is gone; the tween module
// may already be gone at that point, so they are not killed from here.
KillCamSequence::~KillCamSequence() = default;

// Replaces the whole set at once. A function left empty falls back to the level module's data.
void KillCamSequence::SetServices(KillCamServices services) {
  ServiceStorage() = std::move(services);
}
const KillCamServices& KillCamSequence::GetServices() { return ServiceStorage(); }
void KillCamSequence::ResetServices() {
  ServiceStorage() = KillCamServices{};
}

engine::Camera* KillCamSequence::KillCamera() const {
  return ComponentOn<engine::Camera>(m_KillCamera);
}
engine::VirtualCamera* KillCamSequence::FollowCamera() const {
  return ComponentOn<engine::VirtualCamera>(m_BulletFollowCam);
}
engine::CameraBrain* KillCamSequence::KillBrain() const {
  return ComponentOn<engine::CameraBrain>(m_KillBrain);
}
KillMomentBlur* KillCamSequence::Blur() const {
  return ComponentOn<KillMomentBlur>(m_KillBlur);
}
engine::Transform* KillCamSequence::BulletTransform() const {
  engine::GameObject* bullet = m_BulletTransform.Get();
  return bullet != nullptr ? &bullet->GetTransform() : nullptr;
}

engine::Animator* KillCamSequence::AnimatorOn(const engine::ObjectHandle& object) const {
  return ComponentOn<engine::Animator>(object);
}

// The check captures a handle rather than this, so a tween can still ask it after the component
// has been destroyed. The tween callbacks below capture this directly and rely on being linked to
// this check.
framework::AliveCheck KillCamSequence::SelfAlive() const {
  engine::ComponentHandle<KillCamSequence> self(this);
  return [self] { return self.IsAlive(); };
}

void KillCamSequence::OnStart() {
  ConnectBrain();
}

// Runs at start and again before each play, so the sink holds the kill camera that the handle
// names at that time.
void KillCamSequence::ConnectBrain() {
  // The brain's lens reaches the kill camera through the sink: the follow camera's field of view
  // is what the final pull animates.
  if (engine::CameraBrain* brain = KillBrain()) {
    // The sink outlives this call, so it keeps a handle and does nothing once the camera is gone.
    engine::ComponentHandle<engine::Camera> camera(KillCamera());
    brain->SetStateSink([camera](const engine::CameraState& state) {
      if (engine::Camera* target = camera.Get()) {
        target->SetFieldOfView(state.lens.fieldOfViewDegrees);
      }
    });
  }
}

// Adds an animator only where the object has none; an existing one keeps its own controller. The
// new one stays disabled so that the clip does not run before StartCameraAnimation.
void KillCamSequence::EnsureCameraAnimator(std::shared_ptr<const engine::AnimatorController> controller) {
  engine::GameObject* object = m_CameraAnimator.Get();
  if (object == nullptr || controller == nullptr || object->GetComponent<engine::Animator>() != nullptr) {
    return;
  }
  auto& animator = object->AddComponent<engine::Animator>();
  animator.SetController(std::move(controller));
  animator.SetEnabled(false);
}

// Starts a play from the beginning, even during another one: the old tweens are killed first, and
// the old callbacks are replaced without being called. Activate must come before BuildSequence,
// and the start offset and field of view must be read before the sequence captures them.
void KillCamSequence::Play(const glm::vec3& hitPoint, const glm::vec3& muzzlePoint,
                           std::function<void()> onArrive, std::function<void()> onEnd) {
  // This only logs. Play carries on, and BuildSequence then runs the arrival and the end directly.
  if (core::GameManager::Tween() == nullptr) {
    core::GameLog::Error("KillCamSequence: no tweens; the kill camera arrives at once");
  }
  KillTweens();
  m_OnArrive = std::move(onArrive);
  m_OnEnd = std::move(onEnd);
  m_StartTime = core::GameUtility::GetTimestampSeconds();
  if (ports::ILevelAnalytics* analytics = ports::LevelPorts::Analytics()) {
    analytics->ReportKillCamStarted();
  }
  m_HitPoint = hitPoint;
  m_Playing = true;
  m_BulletArmed = false;
  m_NearTriggered = false;

  PrepareBullet(muzzlePoint);
  // The blur is switched on with zero values, so it shows nothing until its tween raises them.
  if (KillMomentBlur* blur = Blur()) {
    blur->SetEnabled(true);
    blur->SampleDistance = 0.0f;
    blur->SampleStrength = 0.0f;
  }
  if (engine::Camera* camera = KillCamera()) {
    if (const std::optional<float> far = KillTimeFarClipPlane()) {
      camera->SetFarClipPlane(*far);
    }
  }
  // The camera clip's length sets the pace of the shot. With a 4 s clip and, say, a ramp share of
  // 0.25, the ramp takes 1 s and the flight part the other 3 s. Without an animator all three
  // times are 0.
  const engine::Animator* cameraAnimator = AnimatorOn(m_CameraAnimator);
  m_ClipLength = cameraAnimator != nullptr ? cameraAnimator->GetClipLength(kCameraClipName) : 0.0f;
  m_RampTime = m_ClipLength * kRampShare;
  m_FlightTime = m_ClipLength - m_ClipLength * kRampShare;
  Activate();
  // m_ArrivalFov is only a fallback here: Arrive overwrites it with the kill camera's own value
  // when there is one.
  if (engine::VirtualCamera* follow = FollowCamera()) {
    m_StartOffset = follow->GetBody().GetFollowOffset();
    m_ArrivalFov = follow->GetLens().fieldOfViewDegrees;
  }
  BuildSequence();
}

void KillCamSequence::PrepareBullet(const glm::vec3& muzzlePoint) {
  // A run without sound (tests, tools) plays the shot silently. The whoosh is a background loop
  // of the lowest rank: with every voice of its group taken it is left out rather than refused.
  if (framework::SoundManager* sound = core::GameManager::Sound()) {
    const framework::SoundGroup* group = sound->GetSoundGroup(framework::SoundManager::kSoundGroup);
    if (group != nullptr &&
        static_cast<int>(sound->GetSoundsInGroup(framework::SoundManager::kSoundGroup).size()) <
            group->VoiceCount()) {
      m_WhooshSoundId = core::SoundHelper::PlaySoundOnEntity(sound, core::SoundId::BulletFollowSFX);
    }
  }
  ConnectBrain();
  engine::Transform* bullet = BulletTransform();
  if (engine::VirtualCamera* follow = FollowCamera()) {
    follow->SetFollow(bullet);
    follow->SetLookAt(bullet);
  }
  // Both animators stay off until the sequence reaches them; otherwise the bullet and camera clips
  // would run ahead of the tweens.
  if (engine::Animator* animator = AnimatorOn(m_BulletAnimator)) {
    animator->SetEnabled(false);
  }
  if (engine::Animator* animator = AnimatorOn(m_CameraAnimator)) {
    animator->SetEnabled(false);
  }
  // The flight tween reads its start from the bullet's position, so the bullet must be at the
  // muzzle before the flight begins.
  if (bullet != nullptr) {
    bullet->SetPosition(muzzlePoint);
  }
  if (engine::GameObject* muzzle = m_MuzzleFireEffect.Get()) {
    muzzle->GetTransform().SetPosition(muzzlePoint);
  }
}

void KillCamSequence::Activate() {
  // A view released after the last play is taken back.
  if (engine::Camera* camera = KillCamera()) {
    camera->SetEnabled(true);
  }
  if (GetGameObject().IsActiveInHierarchy()) {
    SetObjectActive(m_BulletFollowCam, true);
    return;
  }
  // From an inactive rig, the brain is switched off so that the clip can drive the camera. The
  // bullet and the muzzle fire stay hidden until the flight and the speed ramp start.
  GetGameObject().SetActive(true);
  if (engine::CameraBrain* brain = KillBrain()) {
    brain->SetEnabled(false);
  }
  SetObjectActive(m_BulletFollowCam, true);
  SetObjectActive(m_BulletObject, false);
  SetObjectActive(m_MuzzleFireEffect, false);
}

// Lays the whole shot out on one timeline, with every insert time counted from the start of the
// sequence. Each tween is linked to this component, since the callbacks use its members.
void KillCamSequence::BuildSequence() {
  framework::TweenManager* tweens = core::GameManager::Tween();
  // Without tweens both callbacks run before Play returns, so a caller waiting for them is not
  // left hanging.
  if (tweens == nullptr) {
    Arrive();
    End();
    return;
  }
  const framework::AliveCheck alive = SelfAlive();
  framework::SequenceHandle sequence = tweens->CreateSequence();
  sequence.SetLink(alive);

  // This ramp starts at time 0, so its start callback also serves as the start of the camera clip
  // and the muzzle fire. The completion sets the speed to exactly 1.
  framework::TweenHandle speed =
      tweens->FromTo<float>([](const float& value) { SetGameSpeed(value); }, kStartSpeed, 1.0f, m_RampTime);
  speed.SetEase(framework::Ease::InOutQuad)
      .SetLink(alive)
      .OnStart([this] {
        StartCameraAnimation();
        StartMuzzleFire();
      })
      .OnComplete([] { SetGameSpeed(1.0f); });
  sequence.Insert(0.0f, speed);

  framework::TweenHandle blur = tweens->FromTo<float>(
      [this](const float& value) {
        if (KillMomentBlur* effect = Blur()) {
          effect->SampleDistance = value;
        }
      },
      0.0f, m_BlurTiming.m_BulrDist, m_BlurTiming.m_GaussianBlurBlendTime);
  blur.SetLink(alive).OnStart([this] {
    if (KillMomentBlur* effect = Blur()) {
      effect->SampleStrength = kBlurStrength;
    }
  });
  sequence.Insert(m_BlurTiming.m_GaussianBlurTime, blur);

  // The bullet starts late but still lands when the clip ends. With a 4 s clip and, say, a start
  // at 0.5 s, it flies for 3.5 s and lands at 4 s. A clip shorter than the start delay would give
  // a negative time, hence the floor of 0.
  const float flightSeconds = std::max(0.0f, m_RampTime + m_FlightTime - kBulletStartSeconds);
  framework::TweenHandle flight = tweens->To<glm::vec3>(
      [this] {
        // With no bullet object the flight starts at the hit point and stands still, but it still
        // completes and so still calls Arrive.
        const engine::Transform* bullet = BulletTransform();
        return bullet != nullptr ? bullet->GetPosition() : m_HitPoint;
      },
      [this](const glm::vec3& position) {
        if (engine::Transform* bullet = BulletTransform()) {
          bullet->SetPosition(position);
        }
      },
      m_HitPoint, flightSeconds);
  flight.SetEase(framework::Ease::InOutSine)
      .SetLink(alive)
      .OnStart([this] {
        SetObjectActive(m_BulletObject, true);
        if (engine::Animator* animator = AnimatorOn(m_BulletAnimator)) {
          animator->SetEnabled(true);
        }
        // Arms the near check only once the bullet is flying. Before that it waits at the muzzle,
        // where a close target would trigger the slow motion too early.
        m_BulletArmed = true;
      })
      .OnComplete([this] { Arrive(); });
  sequence.Insert(kBulletStartSeconds, flight);

  // The trail is brought to its parent's origin while it is still being prepared and is switched
  // on only when it gets there.
  framework::TweenHandle smoke = tweens->To<glm::vec3>(
      [this] {
        const engine::GameObject* trail = m_SmokeTrail.Get();
        return trail != nullptr ? trail->GetTransform().GetLocalPosition() : glm::vec3(0.0f);
      },
      [this](const glm::vec3& position) {
        if (engine::GameObject* trail = m_SmokeTrail.Get()) {
          trail->GetTransform().SetLocalPosition(position);
        }
      },
      glm::vec3(0.0f), kSmokeSeconds);
  smoke.SetLink(alive).OnComplete([this] { SetObjectActive(m_SmokeTrail, true); });
  sequence.Insert(m_RampTime * kRampShare, smoke);

  // The pull waits kBulletStartSeconds after the landing: in the 4 s example with a 0.5 s start it
  // begins at 4.5 s.
  const float finishAt = m_RampTime + m_FlightTime + kBulletStartSeconds;
  // The hit result is read while the sequence is being built, so a change during the flight does
  // not alter the end offset.
  const glm::vec3 endOffset =
      HitBodyAccepted() ? kAcceptedHitOffset : m_FinishSettings.m_FinishTweenData.BodyOffset;
  framework::TweenHandle pull = tweens->FromTo<glm::vec3>(
      [this](const glm::vec3& offset) {
        if (engine::VirtualCamera* follow = FollowCamera()) {
          follow->GetBody().SetFollowOffset(offset);
        }
      },
      m_StartOffset, endOffset, m_FinishTime);
  pull.SetLink(alive);
  sequence.Insert(finishAt, pull);
  // The start is read when the pull begins, after the arrival has taken the camera's view.
  framework::TweenHandle fov = tweens->To<float>([this] { return m_ArrivalFov; },
                                                 [this](const float& degrees) {
                                                   if (engine::VirtualCamera* follow = FollowCamera()) {
                                                     follow->GetLens().fieldOfViewDegrees = degrees;
                                                   }
                                                 },
                                                 m_FinishSettings.m_FinishTweenData.CameraFov, m_FinishTime);
  fov.SetLink(alive);
  sequence.Insert(finishAt, fov);
  sequence.InsertCallback(finishAt + m_FinishTime, [this] { End(); });
  // Kept so that Stop or the next Play can kill the sequence.
  m_Sequence = sequence;
}

void KillCamSequence::StartCameraAnimation() {
  if (engine::Animator* animator = AnimatorOn(m_CameraAnimator)) {
    animator->SetEnabled(true);
    // A controller without this parameter plays its clip at its own speed.
    if (animator->HasParameter(kCameraSpeedParameter)) {
      animator->SetFloat(kCameraSpeedParameter, m_AnimParamA * m_AnimParamB);
    }
  }
  // The object must be active before StartMuzzleFire plays the particles on it.
  SetObjectActive(m_MuzzleFireEffect, true);
}

void KillCamSequence::StartMuzzleFire() {
  if (auto* particles = ComponentOn<engine::ParticleSystem>(m_MuzzleFireEffect)) {
    // Scaled time makes the muzzle fire slow down together with the game.
    particles->SetUseUnscaledTime(false);
    particles->Play();
  }
}

// Triggers at most once per flight, in the first frame that finds the bullet within m_NearDistance
// of the hit point. The limit itself counts: at a distance of exactly m_NearDistance the slow
// motion starts.
void KillCamSequence::CheckNearTarget() {
  if (!m_BulletArmed || m_NearTriggered) {
    return;
  }
  const engine::Transform* bullet = BulletTransform();
  if (bullet == nullptr || glm::distance(m_HitPoint, bullet->GetPosition()) > m_NearDistance) {
    return;
  }
  m_NearTriggered = true;
  ++m_NearTriggerCount;
  if (framework::TweenManager* tweens = core::GameManager::Tween()) {
    const framework::AliveCheck alive = SelfAlive();
    // The slowdown starts from whatever speed the game has at this moment, so there is no jump.
    m_NearRampTween =
        tweens->To<float>([] { return GameSpeed(); }, [](const float& value) { SetGameSpeed(value); },
                          m_NearSpeed, kNearRampSeconds);
    m_NearRampTween.SetLink(alive);
    // The setter does nothing: this tween is only a timer for the length of the slow motion.
    m_NearHoldTween = tweens->FromTo<float>([](const float&) {}, 0.0f, 1.0f, m_NearHoldTime);
    // The hold counts real time. In scaled time, a hold of 0.5 s at a speed of 0.1 would last 5 s.
    m_NearHoldTween.SetUnscaled(true).SetLink(alive).OnComplete([this] {
      // The ramp is killed before the speed goes back to 1, or a ramp still running would pull it
      // down again.
      m_NearRampTween.Kill();
      SetObjectActive(m_SmokeTrail, false);
      SetGameSpeed(1.0f);
    });
  }
  if (KillMomentBlur* blur = Blur()) {
    blur->SampleDistance = 0.0f;
    blur->SampleStrength = 0.0f;
  }
}

// Hands the view from the clip to the brain and tells the caller that the bullet has landed. Runs
// when the flight completes, or straight from BuildSequence when there are no tweens.
void KillCamSequence::Arrive() {
  if (engine::Transform* bullet = BulletTransform()) {
    bullet->SetParent(&GetTransform(), true);
  }
  if (engine::GameObject* muzzle = m_MuzzleFireEffect.Get()) {
    muzzle->GetTransform().SetParent(&GetTransform(), true);
  }
  // Must be read before the brain is enabled: from then on the brain's sink writes the follow
  // camera's lens to this camera, and the clip's last value would be lost. The final pull starts
  // from the value kept here.
  if (const engine::Camera* camera = KillCamera()) {
    m_ArrivalFov = camera->GetFieldOfView();
  }
  if (engine::CameraBrain* brain = KillBrain()) {
    brain->SetEnabled(true);
  }
  if (KillMomentBlur* blur = Blur()) {
    blur->SetEnabled(false);
  }
  if (engine::Animator* animator = AnimatorOn(m_BulletAnimator)) {
    animator->SetEnabled(false);
  }
  SetObjectActive(m_BulletObject, false);
  if (m_OnArrive) {
    // The callback is moved out and the member cleared before the call, so it runs once and may
    // itself call Stop or Play without destroying the function being executed.
    const std::function<void()> action = std::move(m_OnArrive);
    m_OnArrive = nullptr;
    action();
  }
  m_BulletArmed = false;
  m_NearTriggered = false;
}

// Finishes a play that ran to its end, in this order: sound, camera depth, the caller's callback,
// the state event, the duration report.
void KillCamSequence::End() {
  if (m_WhooshSoundId) {
    if (framework::SoundManager* sound = core::GameManager::Sound();
        sound != nullptr && sound->IsPlaying(*m_WhooshSoundId)) {
      sound->StopSound(*m_WhooshSoundId);
    }
    m_WhooshSoundId.reset();
  }
  if (engine::Camera* camera = KillCamera()) {
    camera->SetDepth(1.0f);
  }
  // The playing state and the sequence handle are cleared before the callback. If the callback
  // starts a new play, that play's handle is not wiped afterwards.
  m_Playing = false;
  m_Sequence = framework::TweenHandle();
  if (m_OnEnd) {
    const std::function<void()> action = std::move(m_OnEnd);
    m_OnEnd = nullptr;
    action();
  }
  FireEvent(this, core::KillCamStateEventArgs::Create(false));
  if (ports::ILevelAnalytics* analytics = ports::LevelPorts::Analytics()) {
    analytics->ReportKillCamDuration(core::GameUtility::GetTimestampSeconds() - m_StartTime);
  }
}

// Aborts a play: the callbacks are dropped uncalled, and neither the state event nor the duration
// report is sent. Whoever calls it must do its own follow-up work.
void KillCamSequence::Stop() {
  // Remembered before the flag is cleared, because the speed is reset only for a running play.
  // Stopping an idle sequence leaves a speed set elsewhere untouched.
  const bool wasPlaying = m_Playing;
  KillTweens();
  m_OnArrive = nullptr;
  m_OnEnd = nullptr;
  m_Playing = false;
  m_BulletArmed = false;
  m_NearTriggered = false;
  if (m_WhooshSoundId) {
    if (framework::SoundManager* sound = core::GameManager::Sound();
        sound != nullptr && sound->IsPlaying(*m_WhooshSoundId)) {
      sound->StopSound(*m_WhooshSoundId);
    }
    m_WhooshSoundId.reset();
  }
  if (wasPlaying) {
    SetGameSpeed(1.0f);
  }
}

// Takes the kill camera off the screen but leaves the rig object active. The next Activate
// switches both parts on again.
void KillCamSequence::ReleaseView() {
  if (engine::Camera* camera = KillCamera()) {
    camera->SetEnabled(false);
  }
  SetObjectActive(m_BulletFollowCam, false);
}

// The two near-target tweens are not part of the sequence, so they have to be killed separately.
// Play calls this every time, including the first, when the handles are still empty.
void KillCamSequence::KillTweens() {
  m_Sequence.Kill();
  m_NearRampTween.Kill();
  m_NearHoldTween.Kill();
  m_Sequence = framework::TweenHandle();
}

void KillCamSequence::OnFrameStep(const engine::FrameContext& /*frame*/) {
  CheckNearTarget();
}

void KillCamSequence::OnLateFrameStep(const engine::FrameContext& /*frame*/) {
  // While the brain is off the camera clip frames the shot; its field-of-view curve has no
  // transform to land on, so it is copied to the camera here.
  const engine::CameraBrain* brain = KillBrain();
  const engine::Animator* animator = AnimatorOn(m_CameraAnimator);
  // With the brain on, its sink sets the field of view; writing the clip's value as well would
  // overwrite it.
  if (brain != nullptr && brain->IsActiveAndEnabled()) {
    return;
  }
  float degrees = 0.0f;
  // If the clip animates no such value, the camera keeps the field of view it has.
  if (animator != nullptr && animator->IsActiveAndEnabled() &&
      animator->GetAnimatedFloat("fieldOfView", degrees)) {
    if (engine::Camera* camera = KillCamera()) {
      camera->SetFieldOfView(degrees);
    }
  }
}

// Points a clone's handles at the cloned objects in place of the source's. A new object handle
// must be added both to this list and to the copy constructor, or the clone loses it or keeps
// driving the source's object.
void KillCamSequence::RemapReferences(const engine::CloneMap& map) {
  for (engine::ObjectHandle* handle :
       {&m_BulletFollowCam, &m_KillBrain, &m_KillBlur, &m_KillCamera, &m_BulletTransform, &m_BulletObject,
        &m_BulletAnimator, &m_SmokeTrail, &m_MuzzleFireEffect, &m_CameraAnimator}) {
    *handle = map.Map(*handle);
  }
}

}  // namespace sniper::level
