/*
 * Moves a boat from waiting, through one timed sail, to its final stop. The wait state polls the
 * scope; the sail state adds up frame time, turns it into a point on the path and writes position
 * and rotation to the boat. Arrival and death leave by the same exit.
 */
#include "targets/vehicles/BoatStates.h"

#include "engine/math/MathUtil.h"
#include "engine/scene/Transform.h"
#include "engine/spline/SplinePath.h"
#include "targets/vehicles/PathTravel.h"

namespace sniper::targets {

void BoatWaitState::OnUpdate(BoatTargetEntity::Machine& fsm, float /*elapsedSeconds*/, float /*realElapsedSeconds*/) {
  if (m_Owner != nullptr && m_Owner->IsScopeOpening()) {
    fsm.ChangeState<BoatSailState>();
  }
}

void BoatSailState::OnEnter(BoatTargetEntity::Machine& fsm) {
  m_Owner = fsm.Owner();
  m_IsSailing = true;
  // Fixed at entry: a path that is set later does not start this sail.
  m_HasPath = m_Owner->GetSailPath() != nullptr;
  m_Elapsed = 0.0f;
}

void BoatSailState::OnUpdate(BoatTargetEntity::Machine& fsm, float elapsedSeconds, float /*realElapsedSeconds*/) {
  if (m_Owner == nullptr || m_Owner->IsPaused()) {
    return;
  }
  // Tested before the level check, so a death outside "Normal" still ends the sail; while paused
  // it waits for the resume.
  if (m_Owner->IsDead()) {
    EndSail(fsm);
    return;
  }
  engine::SplinePath* path = m_Owner->GetSailPath();
  engine::Transform* self = m_Owner->GetTransform();
  if (!m_Owner->IsLevelRunningNormally() || !m_IsSailing || !m_HasPath || path == nullptr || self == nullptr) {
    return;
  }
  m_Elapsed += elapsedSeconds;
  const PathTravelStep step = TravelAlongPath(*path, m_Elapsed);
  self->SetPosition(step.point);
  self->SetRotation(engine::math::Slerp(self->GetRotation(), path->RotationAt(path->m_Position, path->m_PositionUnits),
                                        elapsedSeconds * BoatTargetEntity::kTurnRate));
  if (step.arrived) {
    EndSail(fsm);
  }
}

void BoatSailState::EndSail(BoatTargetEntity::Machine& fsm) {
  m_IsSailing = false;
  fsm.ChangeState<BoatStopState>();
}

}  // namespace sniper::targets
