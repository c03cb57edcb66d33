#include "targets/vehicles/MovingCarTargetEntity.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "targets/TargetBodyPart.h"
#include "targets/human/HumanTargetEntity.h"
#include "targets/vehicles/MovingCarStates.h"
#include "targets/vehicles/RiderFall.h"
#include "targets/vehicles/VehicleParts.h"
#include "targets/vehicles/VehicleRig.h"

namespace sniper::targets {

namespace {

constexpr DebrisSet::Launch kCarDebrisLaunch{225.0f, 20.0f, 1.0f, glm::vec3(-50.0f, 10.0f, -50.0f)};

}  // namespace

MovingCarTargetEntity::~MovingCarTargetEntity() = default;

void MovingCarTargetEntity::OnInit(const std::any& userData) {
  VehicleTargetEntity::OnInit(userData);
  m_States.clear();
  engine::GameObject* object = GetGameObject();
  m_BodyAnimator = object != nullptr ? object->GetComponent<engine::Animator>() : nullptr;
  if (const VehicleRig* rig = object != nullptr ? object->GetComponent<VehicleRig>() : nullptr) {
    m_Seats.SetSeats(rig->m_RiderPoints);
    m_ColliderRoot = rig->m_ColliderRoot;
  }
}

void MovingCarTargetEntity::OnShow(const std::any& userData) {
  VehicleTargetEntity::OnShow(userData);
  CreateFsm();
  vehicle::SetAnimatorEnabled(GetBodyAnimator(), true);
  m_Seats.Refill();
  vehicle::SetActive(m_ColliderRoot, true);
}

void MovingCarTargetEntity::OnHide(bool isShutdown, const std::any& userData) {
  VehicleTargetEntity::OnHide(isShutdown, userData);
  DestroyFsm();
}

void MovingCarTargetEntity::OnUpdate(float elapseSeconds, float realElapseSeconds) {
  VehicleTargetEntity::OnUpdate(elapseSeconds, realElapseSeconds);
  if (m_Fsm != nullptr) {
    m_Fsm->Update(elapseSeconds, realElapseSeconds);
  }
}

void MovingCarTargetEntity::OnDetached(framework::EntityLogic& child, const std::any& userData) {
  VehicleTargetEntity::OnDetached(child, userData);
  RiderFall::DropIfShotOff(child);
}

void MovingCarTargetEntity::OnAttached(framework::EntityLogic& child, engine::Transform& parentTransform,
                                       const std::any& userData) {
  VehicleTargetEntity::OnAttached(child, parentTransform, userData);
  if (auto* human = dynamic_cast<HumanTargetEntity*>(&child); human != nullptr && human->GetGameObject() != nullptr) {
    SeatRider(human->GetGameObject()->GetTransform(), parentTransform);
  }
}

void MovingCarTargetEntity::SeatRider(engine::Transform& rider, engine::Transform& parent) {
  m_Seats.Seat(rider, parent, vehicle::Rng());
}

void MovingCarTargetEntity::Pause() {
  VehicleTargetEntity::Pause();
  vehicle::SetAnimatorSpeed(GetBodyAnimator(), 0.0f);
}

void MovingCarTargetEntity::Resume() {
  VehicleTargetEntity::Resume();
  vehicle::SetAnimatorSpeed(GetBodyAnimator(), 1.0f);
}

void MovingCarTargetEntity::PrepareDebris() {
  VehicleTargetEntity::PrepareDebris();
  for (engine::Rigidbody* piece : GetDebris().GetBodies()) {
    piece->SetKinematic(true);
    piece->SetUseGravity(false);
  }
}

void MovingCarTargetEntity::Break() {
  vehicle::SetAnimatorEnabled(GetBodyAnimator(), false);
  vehicle::SetActive(m_ColliderRoot, false);
  // Colliders first: a piece without its shape is not simulated and would drop the force.
  GetDebris().SetCollidersEnabled(true);
  if (const engine::GameObject* forcePoint = m_ForcePoint.Get()) {
    GetDebris().LaunchFrom(forcePoint->GetTransform().GetPosition(), kCarDebrisLaunch);
  }
  SetPartObjectsActive(false);
}

void MovingCarTargetEntity::RestoreDebris() {
  VehicleTargetEntity::RestoreDebris();
  vehicle::SetAnimatorEnabled(GetBodyAnimator(), true);
}

void MovingCarTargetEntity::SetDriving(bool driving) const {
  vehicle::SetAnimatorBool(GetBodyAnimator(), kDrivingParameter.data(), driving);
}

void MovingCarTargetEntity::BuildStates() {
  m_States.clear();
  m_States.push_back(std::make_unique<MovingCarWaitState>());
  m_States.push_back(std::make_unique<MovingCarDriveState>());
  m_States.push_back(std::make_unique<MovingCarStopState>());
}

void MovingCarTargetEntity::StartFsm() {
  if (m_Fsm != nullptr) {
    m_Fsm->Start<MovingCarWaitState>();
  }
}

void MovingCarTargetEntity::CreateFsm() {
  DestroyFsm();
  BuildStates();
  const engine::GameObject* object = GetGameObject();
  m_Fsm = std::make_unique<Machine>(object != nullptr ? object->GetName() : ObjectNameFor(GetEntityId()), this,
                                    std::move(m_States));
  m_States.clear();
  StartFsm();
}

void MovingCarTargetEntity::DestroyFsm() {
  if (m_Fsm != nullptr) {
    m_Fsm->Shutdown();
    m_Fsm.reset();
  }
  m_States.clear();
}

engine::Transform* MovingCarTargetEntity::GetTransform() const {
  engine::GameObject* object = GetGameObject();
  return object != nullptr ? &object->GetTransform() : nullptr;
}

bool MovingCarTargetEntity::IsScopeOpening() const { return vehicle::IsScopeOpening(); }

}  // namespace sniper::targets

namespace sniper::targets {

engine::Animator* MovingCarTargetEntity::GetBodyAnimator() const { return m_BodyAnimator.Get(); }

}  // namespace sniper::targets
