#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace sniper::targets {

class CargoTargetEntity;
class TargetableEntity;

// On the falling load of a cargo target: a human target whose body the dropped load touches (a
// collider on the target layer with a human target among its object's parents) is forced into
// its ragdoll and handed to the cargo to crush. Anything else it touches is ignored.
class FreightHitBody final : public engine::Component {
 public:
  static constexpr const char* kCrushLayer = "Target";

  FreightHitBody() = default;
  FreightHitBody(const FreightHitBody& other) = default;

  // The object that carries the cargo's logic.
  engine::ObjectHandle m_Cargo;

  CargoTargetEntity* GetCargo() const;
  // The shown human target among the object and its parents, or null.
  static TargetableEntity* FindHumanTarget(const engine::GameObject& object);

  void OnCollisionEnter(const engine::Collision& collision) override;
  void RemapReferences(const engine::CloneMap& map) override { m_Cargo = map.Map(m_Cargo); }
};

}  // namespace sniper::targets
