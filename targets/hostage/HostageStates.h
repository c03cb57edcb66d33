#pragma once

#include "targets/hostage/HostageTargetEntity.h"

// The two states of a hostage's machine, made together by HostageTargetEntity::BuildStates.
namespace sniper::targets {

// Waits; on the first unpaused frame after the death it changes to the dead state.
class HostageIdleState final : public HostageTargetEntity::State {
 protected:
  void OnEnter(HostageTargetEntity::Machine& fsm) override { m_Owner = fsm.Owner(); }
  void OnUpdate(HostageTargetEntity::Machine& fsm, float elapsedSeconds, float realElapsedSeconds) override;
  void OnLeave(HostageTargetEntity::Machine& /*fsm*/, bool /*isShutdown*/) override { m_Owner = nullptr; }

 private:
  HostageTargetEntity* m_Owner = nullptr;
};

// Half a second after the death the body's behaviour ends and the level is asked to hide it once
// the ragdoll has settled. The count goes on while paused, because the body is dead.
class HostageDeadState final : public HostageTargetEntity::State {
 public:
  static constexpr float kDeathDelaySeconds = 0.5f;
  bool IsFinished() const { return m_Finished; }

 protected:
  void OnEnter(HostageTargetEntity::Machine& fsm) override;
  void OnUpdate(HostageTargetEntity::Machine& fsm, float elapsedSeconds, float realElapsedSeconds) override;
  void OnLeave(HostageTargetEntity::Machine& /*fsm*/, bool /*isShutdown*/) override { m_Owner = nullptr; }

 private:
  void FinishDeath();

  HostageTargetEntity* m_Owner = nullptr;
  float m_Elapsed = 0.0f;
  bool m_Finished = false;
};

}  // namespace sniper::targets
