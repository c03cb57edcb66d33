#include "targets/vehicles/HelicopterTargetEntity.h"

#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "targets/TargetBodyPart.h"
#include "targets/human/HumanTargetEntity.h"
#include "targets/vehicles/HelicopterTargetStates.h"
#include "targets/vehicles/RiderFall.h"
#include "targets/vehicles/VehicleParts.h"
#include "targets/vehicles/VehicleRig.h"

namespace sniper::targets {

namespace {

constexpr DebrisSet::Launch kHelicopterDebrisLaunch{250.0f, 20.0f, 0.5f, glm::vec3(100.0f, 0.0f, 100.0f)};

}  // namespace

HelicopterTargetEntity::~HelicopterTargetEntity() = default;

void HelicopterTargetEntity::OnInit(const std::any& userData) {
  VehicleTargetEntity::OnInit(userData);
  m_States.clear();
  engine::GameObject* object = GetGameObject();
  m_BodyAnimator = object != nullptr ? object->GetComponent<engine::Animator>() : nullptr;
  if (const VehicleRig* rig = object != nullptr ? object->GetComponent<VehicleRig>() : nullptr) {
    m_Seats.SetSeats(rig->m_RiderPoints);
    m_ColliderRoot = rig->m_ColliderRoot;
  }
}

void HelicopterTargetEntity::OnShow(const std::any& userData) {
  VehicleTargetEntity::OnShow(userData);
  vehicle::SetAnimatorEnabled(GetBodyAnimator(), true);
  m_Seats.Refill();
  vehicle::SetActive(m_ColliderRoot, true);
  CreateFsm();
}

void HelicopterTargetEntity::OnHide(bool isShutdown, const std::any& userData) {
  VehicleTargetEntity::OnHide(isShutdown, userData);
  DestroyFsm();
}

void HelicopterTargetEntity::OnUpdate(float elapseSeconds, float realElapseSeconds) {
  VehicleTargetEntity::OnUpdate(elapseSeconds, realElapseSeconds);
  if (m_Fsm != nullptr) {
    m_Fsm->Update(elapseSeconds, realElapseSeconds);
  }
}

void HelicopterTargetEntity::OnDetached(framework::EntityLogic& child, const std::any& userData) {
  VehicleTargetEntity::OnDetached(child, userData);
  RiderFall::DropIfShotOff(child);
}

void HelicopterTargetEntity::OnAttached(framework::EntityLogic& child, engine::Transform& parentTransform,
                                        const std::any& userData) {
  VehicleTargetEntity::OnAttached(child, parentTransform, userData);
  if (auto* human = dynamic_cast<HumanTargetEntity*>(&child); human != nullptr && human->GetGameObject() != nullptr) {
    SeatRider(human->GetGameObject()->GetTransform(), parentTransform);
  }
}

void HelicopterTargetEntity::SeatRider(engine::Transform& rider, engine::Transform& parent) {
  m_Seats.Seat(rider, parent, vehicle::Rng());
}

void HelicopterTargetEntity::Pause() {
  VehicleTargetEntity::Pause();
  vehicle::SetAnimatorSpeed(GetBodyAnimator(), 0.0f);
}

void HelicopterTargetEntity::Resume() {
  VehicleTargetEntity::Resume();
  vehicle::SetAnimatorSpeed(GetBodyAnimator(), 1.0f);
}

void HelicopterTargetEntity::Break() {
  vehicle::SetActive(m_ColliderRoot, false);
  // Colliders first: a piece without its shape is not simulated and would drop the force.
  GetDebris().SetCollidersEnabled(true);
  if (const engine::GameObject* forcePoint = m_ForcePoint.Get()) {
    GetDebris().LaunchFrom(forcePoint->GetTransform().GetPosition(), kHelicopterDebrisLaunch);
  }
  SetPartObjectsActive(false);
  vehicle::SetAnimatorEnabled(GetBodyAnimator(), false);
}

void HelicopterTargetEntity::PlayBodyHitReaction(const TargetBodyPart* part) {
  VehicleTargetEntity::PlayBodyHitReaction(part);
  if (part != nullptr) {
    HideHitTip(part->m_HitTipAnchor);
  }
}

void HelicopterTargetEntity::RestoreDebris() {
  VehicleTargetEntity::RestoreDebris();
  vehicle::SetAnimatorEnabled(GetBodyAnimator(), true);
}

void HelicopterTargetEntity::BuildStates() {
  m_States.clear();
  m_States.push_back(std::make_unique<HelicopterTargetStartState>());
  m_States.push_back(std::make_unique<HelicopterTargetFlyState>());
  m_States.push_back(std::make_unique<HelicopterTargetEndState>());
}

void HelicopterTargetEntity::StartFsm() {
  if (m_Fsm != nullptr) {
    m_Fsm->Start<HelicopterTargetStartState>();
  }
}

void HelicopterTargetEntity::CreateFsm() {
  DestroyFsm();
  BuildStates();
  const engine::GameObject* object = GetGameObject();
  m_Fsm = std::make_unique<Machine>(object != nullptr ? object->GetName() : ObjectNameFor(GetEntityId()), this,
                                    std::move(m_States));
  m_States.clear();
  StartFsm();
}

void HelicopterTargetEntity::DestroyFsm() {
  if (m_Fsm != nullptr) {
    m_Fsm->Shutdown();
    m_Fsm.reset();
  }
  m_States.clear();
}

engine::Transform* HelicopterTargetEntity::GetTransform() const {
  engine::GameObject* object = GetGameObject();
  return object != nullptr ? &object->GetTransform() : nullptr;
}

bool HelicopterTargetEntity::IsScopeOpening() const { return vehicle::IsScopeOpening(); }

}  // namespace sniper::targets

namespace sniper::targets {

engine::Animator* HelicopterTargetEntity::GetBodyAnimator() const { return m_BodyAnimator.Get(); }

}  // namespace sniper::targets
