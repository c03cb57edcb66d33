/*
 * Drives the car once along its path and tells the entity when driving begins and ends. The wait
 * state starts the drive when the scope opens. The drive state then moves and turns the car by the
 * time summed since entry, and Stop is its one way out, for arrival and death alike.
 */
#include "targets/vehicles/MovingCarStates.h"

#include "engine/math/MathUtil.h"
#include "engine/scene/Transform.h"
#include "engine/spline/SplinePath.h"
#include "targets/vehicles/PathTravel.h"

namespace sniper::targets {

void MovingCarWaitState::OnUpdate(MovingCarTargetEntity::Machine& fsm, float /*elapsedSeconds*/,
                                  float /*realElapsedSeconds*/) {
  if (m_Owner != nullptr && m_Owner->IsScopeOpening()) {
    fsm.ChangeState<MovingCarDriveState>();
  }
}

void MovingCarDriveState::OnEnter(MovingCarTargetEntity::Machine& fsm) {
  m_Owner = fsm.Owner();
  m_IsDriving = true;
  m_HasPath = m_Owner->GetPatrolPath() != nullptr;
  m_Elapsed = 0.0f;
  // Set even when there is no path, so such a car counts as driving until it dies.
  m_Owner->SetDriving(true);
}

void MovingCarDriveState::OnUpdate(MovingCarTargetEntity::Machine& fsm, float elapsedSeconds,
                                   float /*realElapsedSeconds*/) {
  if (m_Owner == nullptr || m_Owner->IsPaused()) {
    return;
  }
  // Comes before the path test, or a car without a path could never leave this state.
  if (m_Owner->IsDead()) {
    Stop(fsm);
    return;
  }
  engine::SplinePath* path = m_Owner->GetPatrolPath();
  engine::Transform* self = m_Owner->GetTransform();
  if (!m_IsDriving || !m_HasPath || path == nullptr || self == nullptr) {
    return;
  }
  m_Elapsed += elapsedSeconds;
  const PathTravelStep step = TravelAlongPath(*path, m_Elapsed);
  self->SetPosition(step.point);
  // Turns by a share of the remaining angle: a 0.02 s frame gives 0.1, so the car eases into
  // bends.
  self->SetRotation(engine::math::Slerp(self->GetRotation(), path->RotationAt(path->m_Position, path->m_PositionUnits),
                                        elapsedSeconds * MovingCarTargetEntity::kTurnRate));
  if (step.arrived) {
    Stop(fsm);
  }
}

void MovingCarDriveState::Stop(MovingCarTargetEntity::Machine& fsm) {
  m_IsDriving = false;
  // Cleared before the change, so the stop state is entered with driving already off.
  m_Owner->SetDriving(false);
  fsm.ChangeState<MovingCarStopState>();
}

}  // namespace sniper::targets
