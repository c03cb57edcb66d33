/*
 * Finds and caches the collider a script stands for, and redirects its object references through
 * the clone map.
 */
#include "targets/ColliderScript.h"

#include "engine/scene/GameObject.h"

namespace sniper::targets {

engine::Collider* ColliderScript::GetCollider() const {
  // Looked up only while the handle counts as unset.
  if (!m_Collider.WasSet()) {
    m_Collider = GetGameObject().GetComponent<engine::Collider>();
  }
  return m_Collider.Get();
}

void ColliderScript::OnStart() { GetCollider(); }

void ColliderScript::RemapReferences(const engine::CloneMap& map) {
  ParentObject = map.Map(ParentObject);
  if (m_Collider.WasSet()) {
    m_Collider = dynamic_cast<engine::Collider*>(map.Map(m_Collider.Get()));
  }
}

}  // namespace sniper::targets
