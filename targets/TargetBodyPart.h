#pragma once

#include "engine/scene/Handle.h"
#include "targets/BodyColliderScript.h"

namespace sniper::engine {
class Collider;
}

namespace sniper::targets {

class IOutlineTarget;

// The collider of one breakable part of a target (what a multi-hit target counts hits on). The
// inherited ParentObject is the object that carries the target's logic.
class TargetBodyPart : public BodyColliderScript {
 public:
  TargetBodyPart() = default;
  TargetBodyPart(const TargetBodyPart& other) = default;

  // On while the target is shown; off once the part has counted as hit.
  engine::ComponentHandle<engine::Collider> m_HitCollider;
  // Where the part's hit effect shows; its up axis is the effect's offset.
  engine::ObjectHandle m_FireEffectPoint;
  float m_FireEffectScale = 1.0f;
  // Its indicator is hidden once the part is hit.
  engine::ObjectHandle m_HitTipAnchor;
  // A component that implements IOutlineTarget, or none.
  engine::ComponentHandle<engine::Component> m_PartOutline;

  IOutlineTarget* GetPartOutline() const;
  // The part's marker on the collider's own object, or null.
  static TargetBodyPart* Of(const engine::Collider& collider);

  void RemapReferences(const engine::CloneMap& map) override;
};

}  // namespace sniper::targets
