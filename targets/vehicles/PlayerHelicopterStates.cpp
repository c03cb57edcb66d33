/*
 * Moves the helicopter along its path and switches between flight and hover. Each flight update
 * adds to the elapsed time, places the helicopter through TravelAlongPath and turns its heading
 * toward the path's. On arrival it switches to hover and fires the area-ready event; hover then
 * waits for the owner's move state to become Move.
 */
#include "targets/vehicles/PlayerHelicopterStates.h"

#include "core/GameManager.h"
#include "core/events/LevelFlowEvents.h"
#include "engine/math/MathConventions.h"
#include "engine/scene/Transform.h"
#include "engine/spline/SplinePath.h"
#include "framework/event/EventBus.h"
#include "framework/reference/ReferencePool.h"
#include "targets/vehicles/HeadingTurn.h"
#include "targets/vehicles/PathTravel.h"

namespace sniper::targets {

void PlayerHelicopterFlyState::OnEnter(PlayerHelicopterEntity::Machine& fsm) {
  m_Owner = fsm.Owner();
  m_IsFlying = true;
}

void PlayerHelicopterFlyState::OnUpdate(PlayerHelicopterEntity::Machine& fsm, float elapsedSeconds,
                                        float /*realElapsedSeconds*/) {
  if (m_Owner == nullptr || m_Owner->IsPaused() || !m_IsFlying) {
    return;
  }
  engine::SplinePath* path = m_Owner->GetVehiclePath();
  engine::Transform* self = m_Owner->GetTransform();
  if (path == nullptr || self == nullptr) {
    return;
  }
  // The time is not reset on entry. With an animation time of 10, a first flight ending at 10.02
  // makes the next one start beyond 10, where the ease is already at its end.
  m_Elapsed += elapsedSeconds;
  const PathTravelStep step = TravelAlongPath(*path, m_Elapsed);
  self->SetPosition(step.point);
  // TravelAlongPath has just written m_Position, so this heading belongs to the new place, not the
  // last one.
  const float yaw = engine::math::ToEuler(path->RotationAt(path->m_Position, path->m_PositionUnits)).y;
  TurnHeadingToward(*self, yaw, elapsedSeconds * PlayerHelicopterEntity::kTurnRate);
  if (step.arrived) {
    Arrive(fsm);
  }
}

void PlayerHelicopterFlyState::Arrive(PlayerHelicopterEntity::Machine& fsm) {
  m_IsFlying = false;
  // Stop is set before the event goes out, so a Move set in answer to the event is not
  // overwritten.
  m_Owner->SetMoveState(VehicleMoveState::Stop);
  fsm.ChangeState<PlayerHelicopterHoverState>();
  auto* ready = core::AreaReadyEventArgs::Create();
  if (framework::EventBus* bus = core::GameManager::Event()) {
    bus->Fire(m_Owner, ready);
  } else {
    // With no bus to hand the event to, it goes back to the pool here.
    framework::ReferencePool::Release(ready);
  }
}

void PlayerHelicopterHoverState::OnUpdate(PlayerHelicopterEntity::Machine& fsm, float /*elapsedSeconds*/,
                                          float /*realElapsedSeconds*/) {
  if (m_Owner != nullptr && m_Owner->GetMoveState() == VehicleMoveState::Move) {
    m_Owner->SetMoveState(VehicleMoveState::Move);
    fsm.ChangeState<PlayerHelicopterFlyState>();
  }
}

}  // namespace sniper::targets
