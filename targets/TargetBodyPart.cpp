/*
 * Finds a hit part from its collider and, when a target is cloned, points the part's references at
 * the copies.
 */
#include "targets/TargetBodyPart.h"

#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "targets/IOutlineTarget.h"

namespace sniper::targets {

IOutlineTarget* TargetBodyPart::GetPartOutline() const { return IOutlineTarget::Of(m_PartOutline.Get()); }

TargetBodyPart* TargetBodyPart::Of(const engine::Collider& collider) {
  return collider.GetGameObject().GetComponent<TargetBodyPart>();
}

void TargetBodyPart::RemapReferences(const engine::CloneMap& map) {
  BodyColliderScript::RemapReferences(map);
  // A handle that was never set is left alone; a set one is mapped as a plain component, then cast
  // back to a collider.
  if (m_HitCollider.WasSet()) {
    m_HitCollider = dynamic_cast<engine::Collider*>(map.Map(m_HitCollider.Get()));
  }
  m_FireEffectPoint = map.Map(m_FireEffectPoint);
  m_HitTipAnchor = map.Map(m_HitTipAnchor);
  if (m_PartOutline.WasSet()) {
    m_PartOutline = map.Map(m_PartOutline.Get());
  }
}

}  // namespace sniper::targets
