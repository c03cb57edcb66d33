/*
 * Ties a boat's life cycle to its machine, its path and its riders. Parts that stay with the model
 * are read from the rig at init, while path, health and free seats are renewed at each show. The
 * states then pull what they need through the getters here, which answer null or false when
 * something is absent. Riders come and go through the attach and detach calls.
 */
#include "targets/vehicles/BoatTargetEntity.h"

#include "core/entity/PathTargetShowData.h"
#include "data/level/LevelDataModule.h"
#include "data/level/TargetInfo.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Transform.h"
#include "engine/spline/SplinePath.h"
#include "targets/human/HumanTargetEntity.h"
#include "targets/vehicles/BoatStates.h"
#include "targets/vehicles/RiderFall.h"
#include "targets/vehicles/VehicleParts.h"
#include "targets/vehicles/VehicleRig.h"

namespace sniper::targets {

BoatTargetEntity::~BoatTargetEntity() = default;

void BoatTargetEntity::OnInit(const std::any& userData) {
  TargetableEntity::OnInit(userData);
  m_States.clear();
  const engine::GameObject* object = GetGameObject();
  // Without a rig the boat gets no seats or hull colliders from here, and the layer loop in OnShow
  // has nothing to do.
  if (const VehicleRig* rig = object != nullptr ? object->GetComponent<VehicleRig>() : nullptr) {
    m_RiderSeats.SetSeats(rig->m_RiderPoints);
    m_HullColliders = rig->m_HullColliders;
  }
}

void BoatTargetEntity::OnShow(const std::any& userData) {
  // The base call already builds and starts the machine, before the path is loaded. That works
  // because the wait state only stores its owner on entry; the sail state reads the path later.
  FsmEntity::OnShow(userData);
  LoadShowData();
  const int layer = engine::Layers::NameToLayer(kHullLayer);
  for (const auto& handle : m_HullColliders) {
    // A negative layer means the name was not found, and the colliders then keep the layer they
    // have.
    if (engine::Collider* collider = handle.Get(); collider != nullptr && layer >= 0) {
      collider->GetGameObject().SetLayer(layer);
    }
  }
}

void BoatTargetEntity::LoadShowData() {
  const core::PathTargetShowData* data = GetShowData();
  m_SailPath = data != nullptr ? data->GetPatrolPath() : nullptr;
  if (const data::TargetInfo* row = GetTargetInfo()) {
    SetHealth(row->GetHealth());
  }
  // Seats taken in an earlier show must be free again before new riders are drawn onto them.
  m_RiderSeats.Refill();
}

void BoatTargetEntity::OnHide(bool isShutdown, const std::any& userData) {
  // The base call destroys the machine, so no state is updated after the path is cleared.
  FsmEntity::OnHide(isShutdown, userData);
  m_SailPath = nullptr;
}

void BoatTargetEntity::OnDetached(framework::EntityLogic& child, const std::any& userData) {
  TargetableEntity::OnDetached(child, userData);
  RiderFall::DropIfShotOff(child);
}

void BoatTargetEntity::OnAttached(framework::EntityLogic& child, engine::Transform& parentTransform,
                                  const std::any& userData) {
  TargetableEntity::OnAttached(child, parentTransform, userData);
  SeatAttached(child, parentTransform);
}

void BoatTargetEntity::SeatAttached(framework::EntityLogic& child, engine::Transform& parentTransform) {
  // Children that are not human targets, or have no game object, stay attached but take no seat.
  if (auto* human = dynamic_cast<HumanTargetEntity*>(&child); human != nullptr && human->GetGameObject() != nullptr) {
    m_RiderSeats.Seat(human->GetGameObject()->GetTransform(), parentTransform, vehicle::Rng());
  }
}

void BoatTargetEntity::SetMoveState(VehicleMoveState state) {
  // The old value is saved first. Setting the same state twice makes both equal: None, then Idle,
  // then Idle leaves Idle in both.
  m_PreviousMoveState = m_MoveState;
  m_MoveState = state;
}

void BoatTargetEntity::StartFsm() {
  SetMoveState(VehicleMoveState::Idle);
  m_Fsm.Start<BoatWaitState>();
}

void BoatTargetEntity::BuildStates() {
  // Clearing first keeps a repeated call at three states, not six.
  m_States.clear();
  m_States.push_back(std::make_unique<BoatWaitState>());
  m_States.push_back(std::make_unique<BoatSailState>());
  m_States.push_back(std::make_unique<BoatStopState>());
}

engine::SplinePath* BoatTargetEntity::GetSailPath() const { return m_SailPath.Get(); }

engine::Transform* BoatTargetEntity::GetTransform() const {
  engine::GameObject* object = GetGameObject();
  return object != nullptr ? &object->GetTransform() : nullptr;
}

bool BoatTargetEntity::IsScopeOpening() const { return vehicle::IsScopeOpening(); }

bool BoatTargetEntity::IsLevelRunningNormally() const {
  const data::LevelDataModule* level = vehicle::LevelModule();
  // With no level module the answer is false, so the boat holds still.
  return level != nullptr && level->GetCurrentState() == core::LevelState::Normal;
}

}  // namespace sniper::targets
