/*
 * Finds the body-part marker on a collider's own object and carries its ragdoll reference over
 * when objects are cloned.
 */
#include "targets/BodyColliderScript.h"

#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"

namespace sniper::targets {

BodyColliderScript* BodyColliderScript::Of(const engine::Collider& collider) {
  return collider.GetGameObject().GetComponent<BodyColliderScript>();
}

void BodyColliderScript::RemapReferences(const engine::CloneMap& map) {
  ColliderScript::RemapReferences(map);
  // A handle that was never set is left unset.
  if (m_ParentRagdollManager.WasSet()) {
    m_ParentRagdollManager = map.Map(m_ParentRagdollManager.Get());
  }
}

}  // namespace sniper::targets
