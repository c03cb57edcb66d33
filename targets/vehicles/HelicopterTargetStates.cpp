/*
 * Flies the helicopter once along its path after the scope opens. The start state chooses between
 * flying and ending, and the fly state turns summed frame time into a position and a heading.
 * Arrival or death leads to the end state, which does nothing more.
 */
#include "targets/vehicles/HelicopterTargetStates.h"

#include "engine/math/MathConventions.h"
#include "engine/scene/Transform.h"
#include "engine/spline/SplinePath.h"
#include "targets/vehicles/HeadingTurn.h"
#include "targets/vehicles/PathTravel.h"

namespace sniper::targets {

void HelicopterTargetStartState::OnUpdate(HelicopterTargetEntity::Machine& fsm, float /*elapsedSeconds*/,
                                          float /*realElapsedSeconds*/) {
  if (m_Owner == nullptr || !m_Owner->IsScopeOpening()) {
    return;
  }
  // With no path there is nothing to fly, so the fly state is skipped.
  if (m_Owner->GetPatrolPath() != nullptr) {
    fsm.ChangeState<HelicopterTargetFlyState>();
  } else {
    fsm.ChangeState<HelicopterTargetEndState>();
  }
}

void HelicopterTargetFlyState::OnEnter(HelicopterTargetEntity::Machine& fsm) {
  m_Owner = fsm.Owner();
  m_IsFlying = true;
  m_Elapsed = 0.0f;
}

void HelicopterTargetFlyState::OnUpdate(HelicopterTargetEntity::Machine& fsm, float elapsedSeconds,
                                        float /*realElapsedSeconds*/) {
  // A pause also stops the clock, so the flight goes on from the same point.
  if (m_Owner == nullptr || m_Owner->IsPaused()) {
    return;
  }
  if (m_Owner->IsDead()) {
    EndFlight(fsm);
    return;
  }
  engine::SplinePath* path = m_Owner->GetPatrolPath();
  engine::Transform* self = m_Owner->GetTransform();
  if (!m_IsFlying || path == nullptr || self == nullptr) {
    return;
  }
  m_Elapsed += elapsedSeconds;
  const PathTravelStep step = TravelAlongPath(*path, m_Elapsed);
  self->SetPosition(step.point);
  const float yaw = engine::math::ToEuler(path->RotationAt(path->m_Position, path->m_PositionUnits)).y;
  // A 0.02 s frame gives a share of 0.1: from heading 350 toward 10 the turn is 2 degrees, to 352.
  // From 0.2 s up the share is clamped to 1.
  TurnHeadingToward(*self, yaw, elapsedSeconds * HelicopterTargetEntity::kTurnRate);
  if (step.arrived) {
    EndFlight(fsm);
  }
}

void HelicopterTargetFlyState::EndFlight(HelicopterTargetEntity::Machine& fsm) {
  m_IsFlying = false;
  fsm.ChangeState<HelicopterTargetEndState>();
}

}  // namespace sniper::targets
