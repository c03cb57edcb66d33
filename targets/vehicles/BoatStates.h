#pragma once

#include "targets/vehicles/BoatTargetEntity.h"

// The three states of a boat's machine (the speedboat runs the same machine), made together by
// BoatTargetEntity::BuildStates. Each sets its working fields again when entered.
namespace sniper::targets {

// Waits for the scope to open in the boat's area.
class BoatWaitState final : public BoatTargetEntity::State {
 protected:
  void OnEnter(BoatTargetEntity::Machine& fsm) override { m_Owner = fsm.Owner(); }
  void OnUpdate(BoatTargetEntity::Machine& fsm, float elapsedSeconds, float realElapsedSeconds) override;

 private:
  BoatTargetEntity* m_Owner = nullptr;
};

// One eased sail along the path from its start, only while the level is in "Normal".
class BoatSailState final : public BoatTargetEntity::State {
 public:
  float GetElapsed() const { return m_Elapsed; }
  bool IsSailing() const { return m_IsSailing; }

 protected:
  void OnEnter(BoatTargetEntity::Machine& fsm) override;
  void OnUpdate(BoatTargetEntity::Machine& fsm, float elapsedSeconds, float realElapsedSeconds) override;

 private:
  void EndSail(BoatTargetEntity::Machine& fsm);

  BoatTargetEntity* m_Owner = nullptr;
  float m_Elapsed = 0.0f;
  bool m_IsSailing = false;
  bool m_HasPath = false;
};

// Where the sail ended, for good.
class BoatStopState final : public BoatTargetEntity::State {};

using SpeedboatWaitState = BoatWaitState;
using SpeedboatSailState = BoatSailState;
using SpeedboatStopState = BoatStopState;

}  // namespace sniper::targets
