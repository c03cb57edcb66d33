/*
 * Swaps a drum between its intact and broken objects by wrapping two steps of the base class,
 * which calls them on show and on death.
 */
#include "targets/destructibles/MultiHitDrumTargetEntity.h"

#include "engine/scene/GameObject.h"
#include "targets/destructibles/DestructibleRig.h"

namespace sniper::targets {

namespace {

void SetAllActive(const std::vector<engine::ObjectHandle>& objects, bool active) {
  for (const engine::ObjectHandle& handle : objects) {
    if (engine::GameObject* object = handle.Get()) {
      object->SetActive(active);
    }
  }
}

}  // namespace

void MultiHitDrumTargetEntity::OnInit(const std::any& userData) {
  MultiHitTargetEntity::OnInit(userData);
  const engine::GameObject* object = GetGameObject();
  if (const DestructibleRig* rig = object != nullptr ? object->GetComponent<DestructibleRig>() : nullptr) {
    m_IntactObjects = rig->m_IntactObjects;
    m_BrokenObjects = rig->m_BrokenObjects;
  }
}

// The swap back happens here, on the next show, not on hide. The intact set is on before the base
// saves the debris poses.
void MultiHitDrumTargetEntity::PrepareDebris() {
  SetAllActive(m_IntactObjects, true);
  SetAllActive(m_BrokenObjects, false);
  MultiHitTargetEntity::PrepareDebris();
}

// The broken objects are switched on before the base launches the debris, so pieces placed under
// them are active when the force arrives.
void MultiHitDrumTargetEntity::Break() {
  SetAllActive(m_IntactObjects, false);
  SetAllActive(m_BrokenObjects, true);
  MultiHitTargetEntity::Break();
}

}  // namespace sniper::targets
