/*
 * Points the rig's handles at a clone's own objects after copying, so that the clone does not
 * drive the original's parts.
 */
#include "targets/vehicles/VehicleRig.h"

#include "engine/physics/Collider.h"

namespace sniper::targets {

void VehicleRig::RemapReferences(const engine::CloneMap& map) {
  for (auto& point : m_RiderPoints) {
    point = map.Map(point);
  }
  for (auto& point : m_HostagePoints) {
    point = map.Map(point);
  }
  m_ColliderRoot = map.Map(m_ColliderRoot);
  for (auto& collider : m_HullColliders) {
    // Handles that were never set are left alone.
    if (collider.WasSet()) {
      collider = dynamic_cast<engine::Collider*>(map.Map(collider.Get()));
    }
  }
  m_ShadowNode = map.Map(m_ShadowNode);
}

}  // namespace sniper::targets
