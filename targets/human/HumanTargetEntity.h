#pragma once

#include <vector>

#include "core/events/types/TargetKind.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/scene/Handle.h"
#include "targets/TargetableEntity.h"
#include "targets/human/TargetBehaviour.h"

namespace sniper::data {
class LevelDataModule;
class TargetDataModule;
}  // namespace sniper::data
namespace sniper::engine {
class Animator;
class NavMeshAgent;
class Transform;
}  // namespace sniper::engine

namespace sniper::targets {

class IHandIkDriver;
class IHumanRagdoll;
class TargetBodyPart;

// The base of the people among the targets: the damage a shot does, the death that hands the body
// to the ragdoll with a push along the player's view, the body's animator (stopped while paused),
// the navigation agent (off until a state walks the target), the left-hand IK driver and the
// behaviour its state machine reads and writes. The hooks that build, start and destroy a
// subclass's state machine do nothing here.
class HumanTargetEntity : public TargetableEntity {
 public:
  static constexpr const char* kKillFoeTask1 = "KillFoeTask1";
  static constexpr const char* kKillFoeTask2 = "KillFoeTask2";

  HumanTargetEntity() = default;
  ~HumanTargetEntity() override;

  void Pause() override;
  void Resume() override;
  // Remembers the hit (the death push starts at its part), then takes the damage.
  void OnShotHit(float damage, const engine::RaycastHit& hit) override;
  // The death behaviour and the kill tasks; then, when the rig has its ragdoll enabled and the
  // killing damage asks for one, the push.
  void Die() override;

  // Once per life: the ragdoll of the part last shot (the own one for a part without a marker)
  // is pushed along the player's view, lifted, and the navigation agent stops.
  virtual void PushRagdoll();
  // Damage that kills without a push leaves the body to fall as it stands.
  virtual bool SkipsDeathPush() const { return false; }
  virtual void BuildStates() {}
  virtual void StartFsm() {}
  virtual void CreateFsm() {}
  virtual void DestroyFsm() {}
  // The ragdoll takes over at once; the health does not change.
  void ForceRagdoll() override;

  void SetBehaviour(TargetBehaviour value);
  // Puts the rig back under animation at once.
  void ResetRagdoll();

  IHumanRagdoll* GetRagdoll() const;
  IHandIkDriver* GetIkDriver() const;
  engine::Animator* GetBodyAnimator() const;
  engine::NavMeshAgent* GetNavAgent() const;
  core::TargetKind GetKind() const { return m_Kind; }
  TargetBehaviour GetBehaviour() const { return m_Behaviour; }
  TargetBehaviour GetPreviousBehaviour() const { return m_PreviousBehaviour; }
  bool IsRagdollPushed() const { return m_RagdollPushed; }
  const engine::RaycastHit& GetLastShotHit() const { return m_LastShotHit; }
  data::TargetDataModule* GetTargetModule() const { return m_TargetModule; }
  data::LevelDataModule* GetLevelModule() const { return m_LevelModule; }

  // The hit parts found below the object at initialisation, in child order, and the head among them.
  std::vector<TargetBodyPart*> GetBodyParts() const;
  TargetBodyPart* GetHeadPart() const;
  engine::Transform* GetTransform() const;
  // The transform of the player's scope camera, or null.
  engine::Transform* GetViewTransform() const;

  bool m_RagdollEnabled = false;
  float m_ShotPushForce = 20.0f;
  float m_ShotLiftForce = 6.0f;
  float m_BackPushForce = 6.0f;
  float m_BlastPushScale = 1.5f;
  float m_BlastLiftForce = 4.0f;

 protected:
  void OnInit(const std::any& userData) override;
  void OnShow(const std::any& userData) override;
  void OnHide(bool isShutdown, const std::any& userData) override;

  void LoadTargetData();
  // At death, after the death events and before the push.
  virtual void OnDying() {}
  // The push itself, once the once-per-life check has passed.
  virtual void PushDeadBody(engine::Transform& self);
  void SetRagdollPushed(bool pushed) { m_RagdollPushed = pushed; }
  void SetLastShotHit(const engine::RaycastHit& hit) { m_LastShotHit = hit; }

 private:
  engine::ComponentHandle<engine::Component> m_Ragdoll;
  engine::ComponentHandle<engine::Component> m_IkDriver;
  engine::ComponentHandle<engine::Animator> m_BodyAnimator;
  engine::ComponentHandle<engine::NavMeshAgent> m_NavAgent;
  std::vector<engine::ComponentHandle<TargetBodyPart>> m_Parts;
  core::TargetKind m_Kind = core::TargetKind::None;
  // Kept across shows: a pooled instance keeps its last value until its machine sets one.
  TargetBehaviour m_Behaviour = TargetBehaviour::None;
  TargetBehaviour m_PreviousBehaviour = TargetBehaviour::None;
  bool m_RagdollPushed = false;
  engine::RaycastHit m_LastShotHit;
  data::TargetDataModule* m_TargetModule = nullptr;
  data::LevelDataModule* m_LevelModule = nullptr;
};

}  // namespace sniper::targets
