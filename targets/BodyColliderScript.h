#pragma once

#include <cstdint>

#include "targets/BodyPart.h"
#include "targets/ColliderScript.h"

namespace sniper::engine {
class Collider;
}

namespace sniper::targets {

// Marks a bone or hit collider with its body part, its index among the owning ragdoll's bones and
// that ragdoll. The ragdoll is a component of the level's player and target rigs, held here by
// its component base.
class BodyColliderScript : public ColliderScript {
 public:
  BodyColliderScript() = default;
  BodyColliderScript(const BodyColliderScript& other) = default;

  bool critical = false;
  BodyPart bodyPart = BodyPart::None;
  std::int32_t index = -1;
  engine::ComponentHandle<engine::Component> m_ParentRagdollManager;

  bool IsHead() const { return bodyPart == BodyPart::Head; }

  // The marker on the collider's own object, or null.
  static BodyColliderScript* Of(const engine::Collider& collider);

  void RemapReferences(const engine::CloneMap& map) override;
};

}  // namespace sniper::targets
