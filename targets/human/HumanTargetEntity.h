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
}  // namespace sniper::engine

namespace sniper::targets {

class IHandIkDriver;
class IHumanRagdoll;
class TargetBodyPart;

// The base of the people among the targets: the ragdoll that takes over at death, the body's
// animator (stopped while paused), the navigation agent (off until a state walks the target), the
// left-hand IK driver, the behaviour its state machine reads and writes, and the push values of
// the death push. The hooks that build, start and destroy a subclass's state machine and push its
// ragdoll do nothing here.
class HumanTargetEntity : public TargetableEntity {
 public:
  static constexpr const char* kKillFoeTask1 = "KillFoeTask1";
  static constexpr const char* kKillFoeTask2 = "KillFoeTask2";

  HumanTargetEntity() = default;
  ~HumanTargetEntity() override;

  void Pause() override;
  void Resume() override;
  void Die() override;

  virtual void PushRagdoll() {}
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
