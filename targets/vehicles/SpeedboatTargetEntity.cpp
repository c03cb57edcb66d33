/*
 * Adds a second seat list, for hostages, to the boat. The list is filled from the rig at init and
 * freed again whenever show data is loaded; SeatAttached then picks the list by the child's type.
 */
#include "targets/vehicles/SpeedboatTargetEntity.h"

#include "engine/scene/GameObject.h"
#include "targets/hostage/HostageTargetEntity.h"
#include "targets/human/TerroristTargetEntity.h"
#include "targets/vehicles/VehicleParts.h"
#include "targets/vehicles/VehicleRig.h"

namespace sniper::targets {

SpeedboatTargetEntity::~SpeedboatTargetEntity() = default;

void SpeedboatTargetEntity::OnInit(const std::any& userData) {
  BoatTargetEntity::OnInit(userData);
  const engine::GameObject* object = GetGameObject();
  // Without a rig no hostage seats are set, and hostages then stay attached where they are.
  if (const VehicleRig* rig = object != nullptr ? object->GetComponent<VehicleRig>() : nullptr) {
    m_HostageSeats.SetSeats(rig->m_HostagePoints);
  }
}

void SpeedboatTargetEntity::LoadShowData() {
  BoatTargetEntity::LoadShowData();
  // Refilling here keeps seats taken in an earlier load from counting as taken now.
  m_HostageSeats.Refill();
}

void SpeedboatTargetEntity::SeatAttached(framework::EntityLogic& child, engine::Transform& parentTransform) {
  engine::GameObject* object = child.GetGameObject();
  if (object == nullptr) {
    return;
  }
  if (dynamic_cast<TerroristTargetEntity*>(&child) != nullptr) {
    RiderSeatList().Seat(object->GetTransform(), parentTransform, vehicle::Rng());
  } else if (dynamic_cast<HostageTargetEntity*>(&child) != nullptr) {
    // Once all seats are used the list refills, so with two seats a third hostage shares one.
    m_HostageSeats.Seat(object->GetTransform(), parentTransform, vehicle::Rng());
  }
}

}  // namespace sniper::targets
