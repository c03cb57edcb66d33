#pragma once

#include <memory>
#include <vector>

#include "framework/fsm/Fsm.h"
#include "targets/human/HumanTargetEntity.h"

namespace sniper::engine {
class Transform;
}

namespace sniper::targets {

// The person the player must not hit. It waits at its spot (or sits in a boat), now and then pops
// a help icon over its head when the target module asks, and its death fails the level at once,
// without the offer to continue. Its two states live in a machine built at every show and
// destroyed at every hide.
//
// Its rig (built by the asset loader) carries the hit parts and the icon nodes named below; the
// ragdoll is optional.
class HostageTargetEntity : public HumanTargetEntity {
 public:
  using Machine = framework::Fsm<HostageTargetEntity>;
  using State = framework::FsmState<HostageTargetEntity>;

  static constexpr const char* kHelpBillboardName = "HelpBillboard";
  static constexpr const char* kHelpIconRootName = "HelpIcon";
  static constexpr float kPopSeconds = 0.1f;
  static constexpr float kShrinkDelaySeconds = 5.0f;
  static constexpr float kShrinkSeconds = 0.05f;

  HostageTargetEntity() { m_RagdollEnabled = true; }
  ~HostageTargetEntity() override;

  bool IsHostage() const override { return true; }
  // A dead hostage fails the level at once, without the offer to continue.
  void Die() override;
  void BuildStates() override;
  void StartFsm() override;
  void CreateFsm() override;
  void DestroyFsm() override;

  // Called by the target module: pops the icon in on game time, and shrinks it 5 s after the pop.
  void ShowHelpIcon() override;
  // Hides the icon in 0.05 s on real time, cancelling any pending pop or shrink.
  void HideHelpIcon() override;

  Machine* GetFsm() const { return m_Fsm.get(); }
  engine::Transform* GetHelpIconRoot() const;
  engine::Transform* GetHelpBillboard() const;

 protected:
  void OnInit(const std::any& userData) override;
  void OnShow(const std::any& userData) override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

 private:
  std::unique_ptr<Machine> m_Fsm;
  std::vector<std::unique_ptr<State>> m_States;
  engine::ObjectHandle m_HelpBillboard;
  engine::ObjectHandle m_HelpIconRoot;
};

}  // namespace sniper::targets
