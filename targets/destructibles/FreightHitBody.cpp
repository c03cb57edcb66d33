/*
 * Turns a physics contact of the falling load into a crushed human: OnCollisionEnter filters by
 * layer and by the cargo's dropped state, then searches the touched object and its parents for the
 * target to hand over.
 */
#include "targets/destructibles/FreightHitBody.h"

#include "data/level/TargetInfo.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Layers.h"
#include "targets/TargetableEntity.h"
#include "targets/destructibles/CargoTargetEntity.h"

namespace sniper::targets {

CargoTargetEntity* FreightHitBody::GetCargo() const {
  const engine::GameObject* object = m_Cargo.Get();
  return object != nullptr ? dynamic_cast<CargoTargetEntity*>(DataEntityLogic::FromObject(*object)) : nullptr;
}

// The first available target on the way up decides: if its row is missing or not human, the result
// is null and no higher parent is tried. Unavailable targets are passed over.
TargetableEntity* FreightHitBody::FindHumanTarget(const engine::GameObject& object) {
  for (const engine::Transform* at = &object.GetTransform(); at != nullptr; at = at->GetParent()) {
    auto* target = dynamic_cast<TargetableEntity*>(DataEntityLogic::FromObject(at->GetGameObject()));
    if (target == nullptr || !target->IsAvailable()) {
      continue;
    }
    const data::TargetInfo* row = target->GetTargetInfo();
    return row != nullptr && row->IsHumanTarget() ? target : nullptr;
  }
  return nullptr;
}

void FreightHitBody::OnCollisionEnter(const engine::Collision& collision) {
  const engine::GameObject* other = collision.gameObject.Get();
  if (other == nullptr || other->GetLayer() != engine::Layers::NameToLayer(kCrushLayer)) {
    return;
  }
  // Contacts made before the drop end here, as do those with no cargo logic behind m_Cargo.
  CargoTargetEntity* cargo = GetCargo();
  if (cargo == nullptr || !cargo->IsDropped()) {
    return;
  }
  if (TargetableEntity* human = FindHumanTarget(*other)) {
    human->ForceRagdoll();
    cargo->CrushTarget(*human);
  }
}

}  // namespace sniper::targets
