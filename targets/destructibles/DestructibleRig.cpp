/*
 * Redirects the rig's handles after its object has been cloned. The copy constructor copies
 * handles as they are, so until RemapReferences runs, a clone's rig refers to the source's parts.
 */
#include "targets/destructibles/DestructibleRig.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "targets/TargetBodyPart.h"

namespace sniper::targets {

namespace {

template <typename T>
void Remap(engine::ComponentHandle<T>& handle, const engine::CloneMap& map) {
  // Optional references that were not set are left empty.
  if (handle.WasSet()) {
    // Map works on the general component type, so the cast brings back T; a result of another type
    // becomes null.
    handle = dynamic_cast<T*>(map.Map(handle.Get()));
  }
}

template <typename T>
void RemapAll(std::vector<engine::ComponentHandle<T>>& handles, const engine::CloneMap& map) {
  for (auto& handle : handles) {
    Remap(handle, map);
  }
}

void RemapAll(std::vector<engine::ObjectHandle>& handles, const engine::CloneMap& map) {
  for (auto& handle : handles) {
    handle = map.Map(handle);
  }
}

}  // namespace

// A new handle field in the rig must be added here, or clones would act on the source's object.
// Plain values such as ids, counts and flags need no mapping.
void DestructibleRig::RemapReferences(const engine::CloneMap& map) {
  RemapAll(m_HitBodies, map);
  RemapAll(m_IntactObjects, map);
  RemapAll(m_BrokenObjects, map);
  RemapAll(m_DebrisBodies, map);
  RemapAll(m_DebrisColliders, map);
  m_ForcePoint = map.Map(m_ForcePoint);
  m_IntactModel = map.Map(m_IntactModel);
  m_BrokenModel = map.Map(m_BrokenModel);
  Remap(m_HangCollider, map);
  Remap(m_CargoAnimator, map);
  Remap(m_CargoBody, map);
  Remap(m_CargoCollider, map);
  m_CargoTransform = map.Map(m_CargoTransform);
  m_OpenEffect = map.Map(m_OpenEffect);
  Remap(m_CoinAnimator, map);
  RemapAll(m_HitTipAnchors, map);
}

}  // namespace sniper::targets
