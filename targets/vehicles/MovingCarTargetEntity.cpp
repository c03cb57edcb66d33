/*
 * Fills in the car's part of a life that its base classes run: it supplies fresh wait, drive and
 * stop states, starts the machine in the wait state, and passes the driving flag to the body
 * animator. The debris is held still until Break, which swaps the whole car for its pieces.
 */
#include "targets/vehicles/MovingCarTargetEntity.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "targets/vehicles/MovingCarStates.h"
#include "targets/vehicles/VehicleParts.h"

namespace sniper::targets {

namespace {

constexpr DebrisSet::Launch kCarDebrisLaunch{225.0f, 20.0f, 1.0f, glm::vec3(-50.0f, 10.0f, -50.0f)};

}  // namespace

MovingCarTargetEntity::~MovingCarTargetEntity() = default;

void MovingCarTargetEntity::PrepareDebris() {
  CarrierTargetEntity::PrepareDebris();
  for (engine::Rigidbody* piece : GetDebris().GetBodies()) {
    piece->SetKinematic(true);
    // Kinematic and without gravity, a piece is moved by neither forces nor its own weight while
    // the car is whole.
    piece->SetUseGravity(false);
  }
}

void MovingCarTargetEntity::Break() {
  vehicle::SetAnimatorEnabled(GetBodyAnimator(), false);
  SetColliderRootActive(false);
  // Colliders first: a piece without its shape is not simulated and would drop the force.
  GetDebris().SetCollidersEnabled(true);
  // Without a living force point the pieces get no launch, but the car's parts are still hidden
  // below.
  if (const engine::GameObject* forcePoint = m_ForcePoint.Get()) {
    GetDebris().LaunchFrom(forcePoint->GetTransform().GetPosition(), kCarDebrisLaunch);
  }
  SetPartObjectsActive(false);
}

void MovingCarTargetEntity::SetDriving(bool driving) const {
  // The view covers a whole string literal, so its data ends in a null character.
  vehicle::SetAnimatorBool(GetBodyAnimator(), kDrivingParameter.data(), driving);
}

void MovingCarTargetEntity::BuildStates() {
  m_States.clear();
  m_States.push_back(std::make_unique<MovingCarWaitState>());
  m_States.push_back(std::make_unique<MovingCarDriveState>());
  m_States.push_back(std::make_unique<MovingCarStopState>());
}

void MovingCarTargetEntity::StartFsm() { m_Fsm.Start<MovingCarWaitState>(); }

}  // namespace sniper::targets
