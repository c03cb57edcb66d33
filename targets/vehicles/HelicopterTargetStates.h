#pragma once

#include "targets/vehicles/HelicopterTargetEntity.h"

// The three states of an enemy helicopter's machine, made together by
// HelicopterTargetEntity::BuildStates. Each sets its working fields again when entered.
namespace sniper::targets {

// Hangs at the spawn spot until the scope opens in its area.
class HelicopterTargetStartState final : public HelicopterTargetEntity::State {
 protected:
  void OnEnter(HelicopterTargetEntity::Machine& fsm) override { m_Owner = fsm.Owner(); }
  void OnUpdate(HelicopterTargetEntity::Machine& fsm, float elapsedSeconds, float realElapsedSeconds) override;

 private:
  HelicopterTargetEntity* m_Owner = nullptr;
};

// One eased flight along the path from its start; only the heading follows the path.
class HelicopterTargetFlyState final : public HelicopterTargetEntity::State {
 public:
  float GetElapsed() const { return m_Elapsed; }
  bool IsFlying() const { return m_IsFlying; }

 protected:
  void OnEnter(HelicopterTargetEntity::Machine& fsm) override;
  void OnUpdate(HelicopterTargetEntity::Machine& fsm, float elapsedSeconds, float realElapsedSeconds) override;

 private:
  void EndFlight(HelicopterTargetEntity::Machine& fsm);

  HelicopterTargetEntity* m_Owner = nullptr;
  float m_Elapsed = 0.0f;
  bool m_IsFlying = false;
};

// Hangs where the flight ended, for good.
class HelicopterTargetEndState final : public HelicopterTargetEntity::State {};

}  // namespace sniper::targets
