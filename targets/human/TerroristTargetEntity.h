#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "core/events/types/LevelState.h"
#include "core/timer/GameTimerComponent.h"
#include "framework/fsm/Fsm.h"
#include "targets/human/HumanTargetEntity.h"

namespace sniper::engine {
class Collider;
class Random;
class SplinePath;
class Transform;
}  // namespace sniper::engine

namespace sniper::targets {

class TargetMuzzleFlashSet;

// The armed enemy soldier. It holds a pose or looks around at its spot, patrols its path, runs to
// its attack point once the player has fired in the area, turns to the player's view and fires
// three-shot bursts that fly past it, bleeds when shot and hands its body to the ragdoll when
// killed. Its seven states live in a machine of its own, built at every show and destroyed at
// every hide, and stepped by the entity's update.
//
// Its rig (built by the asset loader) carries the hit parts, a body box, a muzzle and an aim node
// named below; the ragdoll and the IK driver are optional.
class TerroristTargetEntity : public HumanTargetEntity {
 public:
  using Machine = framework::Fsm<TerroristTargetEntity>;
  using State = framework::FsmState<TerroristTargetEntity>;

  static constexpr const char* kMuzzleName = "Muzzle";
  static constexpr const char* kAimTargetName = "AimTarget";
  static constexpr const char* kBodyBoxName = "BodyBox";
  // Not an aim layer, so the box never stops a shot; freight and tent triggers look for it.
  static constexpr const char* kBodyBoxLayer = "RagdollInactive";

  // Animator parameters of the soldier controller.
  static constexpr const char* kStanceParam = "Stance";
  static constexpr const char* kPoseTrigger = "Pose";
  static constexpr const char* kLookAroundTrigger = "LookAround";
  static constexpr const char* kWalkTrigger = "Walk";
  static constexpr const char* kStandingFlag = "Standing";
  static constexpr const char* kRunTrigger = "Run";
  static constexpr const char* kFireFlag = "Fire";
  static constexpr const char* kAimPitchParam = "AimPitch";
  static constexpr const char* kAimYawParam = "AimYaw";

  static constexpr float kShotSpacingSeconds = 0.11f;
  static constexpr float kEnemyShotSpeed = 500.0f;
  static constexpr float kEnemyShotLifetimeSeconds = 2.0f;
  static constexpr float kShotDrop = 0.5f;
  static constexpr float kNightOutlineSeconds = 2.0f;

  // The soldier's rig always hands its body to the ragdoll.
  TerroristTargetEntity() { m_RagdollEnabled = true; }
  ~TerroristTargetEntity() override;

  void ShowHitTips(bool isHuman) override;
  void ReportKill() override;
  void SetOutlineVisible(bool visible) override;
  void OnShotHit(float damage, const engine::RaycastHit& hit) override;
  void Die() override;
  void OnExplosionHit(float damage, const glm::vec3& origin) override;
  void ApplyDamage(float damage) override;

  void BuildStates() override;
  void StartFsm() override;
  void CreateFsm() override;
  void DestroyFsm() override;
  void ForceRagdoll() override;

  // One shot of a burst toward the aim point, 0.5 below it and beside it by one of the offsets
  // left in the list (taken out of it).
  virtual void FireEnemyShot(const glm::vec3& aimPoint, std::vector<float>& sideOffsets, int shotIndex,
                             bool rightSide, bool raiseEnemyFire);

  void FireBurstWithFlash(const glm::vec3& aimPoint, bool rightSide);
  void FireBurst(const glm::vec3& aimPoint, bool rightSide);
  void OnEnemyShotArrived(bool raise);
  void RaiseEnemyFire();
  void ScheduleOutlineOff();
  void StopOutlineTimer();
  void HideOutline() { SetOutlineVisible(false); }
  void ResetBodyBox();
  void ShowBloodEffect(const glm::vec3& point, const glm::vec3& normal, engine::ObjectHandle parent);

  // Any player shot in the current area, hit or miss.
  bool IsAlerted() const;
  bool IsShootingViewActive() const;
  core::LevelState GetLevelState() const;
  // The soldier's object hangs under another target (a car, boat or helicopter).
  bool RidesAnotherTarget() const;
  bool IsBlastHit() const { return m_IsBlastHit; }
  bool SkipsDeathPush() const override { return m_SkipDeathPush; }
  bool HasPendingOutlineOff() const { return m_OutlineOffTimer != nullptr && !m_OutlineOffTimer->IsDone(); }

  Machine* GetFsm() const { return m_Fsm.get(); }
  engine::Transform* GetMuzzle() const;
  engine::Transform* GetAimTarget() const;
  engine::Collider* GetBodyBox() const;
  engine::SplinePath* GetPatrolPath() const;

  // The soldier's animator, each call silent when there is no animator or no such parameter.
  void SetAnimFloat(std::string_view name, float value) const;
  float GetAnimFloat(std::string_view name) const;
  void SetAnimBool(std::string_view name, bool value) const;
  void SetAnimTrigger(std::string_view name) const;
  void ResetAnimTrigger(std::string_view name) const;
  bool IsBaseLayerInTransition() const;

  // The engine's generator, or one of the soldiers' own when the game has none.
  static engine::Random& Rng();

 protected:
  void OnInit(const std::any& userData) override;
  void OnShow(const std::any& userData) override;
  void OnHide(bool isShutdown, const std::any& userData) override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
  // The body box stops counting as a body before the push.
  void OnDying() override;
  // A blast throws every bone away from its centre; a shot pushes as every person's does.
  void PushDeadBody(engine::Transform& self) override;

 private:
  void ReleaseFromCarrierAndCountHead();
  bool HasAnimParam(std::string_view name) const;

  std::unique_ptr<Machine> m_Fsm;
  std::vector<std::unique_ptr<State>> m_States;
  engine::ObjectHandle m_AimIKTarget;
  engine::ObjectHandle m_MuzzlePoint;
  // Shown at the start of every burst.
  engine::ComponentHandle<TargetMuzzleFlashSet> m_FireMuzzleFlash;
  engine::ComponentHandle<engine::Collider> m_BodyBox;
  bool m_IsBlastHit = false;
  bool m_SkipDeathPush = false;
  glm::vec3 m_BlastOrigin{0.0f};
  core::GameTimerPtr m_OutlineOffTimer;
};

}  // namespace sniper::targets
