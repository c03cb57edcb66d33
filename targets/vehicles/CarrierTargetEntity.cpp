/*
 * Adds an animated body, rider seats and a switchable collider root to the common vehicle. Init
 * finds these parts on the model, and each show puts them back in working order. Each override
 * runs the vehicle base first and then handles its own part. Attached humans pass through
 * SeatRider, and detached children go to the rider fall check.
 */
#include "targets/vehicles/CarrierTargetEntity.h"

#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "targets/human/HumanTargetEntity.h"
#include "targets/vehicles/RiderFall.h"
#include "targets/vehicles/VehicleParts.h"
#include "targets/vehicles/VehicleRig.h"

namespace sniper::targets {

void CarrierTargetEntity::OnInit(const std::any& userData) {
  VehicleTargetEntity::OnInit(userData);
  engine::GameObject* object = GetGameObject();
  // May end up null when the model has no animator; the later calls pass the pointer on without a
  // test here.
  m_BodyAnimator = object != nullptr ? object->GetComponent<engine::Animator>() : nullptr;
  if (const VehicleRig* rig = object != nullptr ? object->GetComponent<VehicleRig>() : nullptr) {
    m_Seats.SetSeats(rig->m_RiderPoints);
    m_ColliderRoot = rig->m_ColliderRoot;
  }
}

void CarrierTargetEntity::OnShow(const std::any& userData) {
  VehicleTargetEntity::OnShow(userData);
  // A wreck from an earlier show may have left the animator off.
  vehicle::SetAnimatorEnabled(GetBodyAnimator(), true);
  m_Seats.Refill();
  SetColliderRootActive(true);
}

void CarrierTargetEntity::OnAttached(framework::EntityLogic& child, engine::Transform& parentTransform,
                                     const std::any& userData) {
  VehicleTargetEntity::OnAttached(child, parentTransform, userData);
  // The cast picks out human targets; anything else attached is left where the base put it.
  if (auto* human = dynamic_cast<HumanTargetEntity*>(&child); human != nullptr && human->GetGameObject() != nullptr) {
    SeatRider(human->GetGameObject()->GetTransform(), parentTransform);
  }
}

void CarrierTargetEntity::OnDetached(framework::EntityLogic& child, const std::any& userData) {
  VehicleTargetEntity::OnDetached(child, userData);
  RiderFall::DropIfShotOff(child);
}

void CarrierTargetEntity::SeatRider(engine::Transform& rider, engine::Transform& parent) {
  m_Seats.Seat(rider, parent, vehicle::Rng());
}

void CarrierTargetEntity::Pause() {
  VehicleTargetEntity::Pause();
  // Pausing changes the speed, not the enabled flag, which the wreck uses; so pausing and breaking
  // do not overwrite each other's setting.
  vehicle::SetAnimatorSpeed(GetBodyAnimator(), 0.0f);
}

void CarrierTargetEntity::Resume() {
  VehicleTargetEntity::Resume();
  // Resuming sets normal speed, whatever the speed was before the pause.
  vehicle::SetAnimatorSpeed(GetBodyAnimator(), 1.0f);
}

void CarrierTargetEntity::RestoreDebris() {
  VehicleTargetEntity::RestoreDebris();
  // Undoes the switch-off made when the vehicle broke, as in HelicopterTargetEntity::Break. The
  // collider root is not touched here; OnShow turns it on.
  vehicle::SetAnimatorEnabled(GetBodyAnimator(), true);
}

void CarrierTargetEntity::SetColliderRootActive(bool active) const { vehicle::SetActive(m_ColliderRoot, active); }

engine::Transform* CarrierTargetEntity::GetTransform() const {
  engine::GameObject* object = GetGameObject();
  return object != nullptr ? &object->GetTransform() : nullptr;
}

engine::Animator* CarrierTargetEntity::GetBodyAnimator() const { return m_BodyAnimator.Get(); }

bool CarrierTargetEntity::IsScopeOpening() const { return vehicle::IsScopeOpening(); }

}  // namespace sniper::targets
