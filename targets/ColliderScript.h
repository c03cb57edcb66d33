#pragma once

#include "engine/physics/Collider.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace sniper::targets {

// Marks a collider as belonging to the object that carries the logic (ParentObject). The collider
// is the one on this component's own object unless the asset set it.
class ColliderScript : public engine::Component {
 public:
  ColliderScript() = default;
  ColliderScript(const ColliderScript& other) = default;

  engine::ObjectHandle ParentObject;

  // Set, or else the first collider of this object (taken at start, or on first ask before that).
  engine::Collider* GetCollider() const;
  void SetCollider(engine::Collider* collider) { m_Collider = collider; }

  void OnStart() override;
  void RemapReferences(const engine::CloneMap& map) override;

 private:
  mutable engine::ComponentHandle<engine::Collider> m_Collider;
};

}  // namespace sniper::targets
