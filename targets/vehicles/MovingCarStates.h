#pragma once

#include "targets/vehicles/MovingCarTargetEntity.h"

// The three states of a car's machine, made together by MovingCarTargetEntity::BuildStates. Each
// sets its working fields again when entered.
namespace sniper::targets {

// Waits for the scope to open in the car's area.
class MovingCarWaitState final : public MovingCarTargetEntity::State {
 protected:
  void OnEnter(MovingCarTargetEntity::Machine& fsm) override { m_Owner = fsm.Owner(); }
  void OnUpdate(MovingCarTargetEntity::Machine& fsm, float elapsedSeconds, float realElapsedSeconds) override;

 private:
  MovingCarTargetEntity* m_Owner = nullptr;
};

// One eased drive along the path from its start; without a path it only waits for the death.
class MovingCarDriveState final : public MovingCarTargetEntity::State {
 public:
  float GetElapsed() const { return m_Elapsed; }
  bool IsDriving() const { return m_IsDriving; }

 protected:
  void OnEnter(MovingCarTargetEntity::Machine& fsm) override;
  void OnUpdate(MovingCarTargetEntity::Machine& fsm, float elapsedSeconds, float realElapsedSeconds) override;

 private:
  void Stop(MovingCarTargetEntity::Machine& fsm);

  MovingCarTargetEntity* m_Owner = nullptr;
  float m_Elapsed = 0.0f;
  bool m_IsDriving = false;
  bool m_HasPath = false;
};

// Stands where the drive ended, for good.
class MovingCarStopState final : public MovingCarTargetEntity::State {};

}  // namespace sniper::targets
