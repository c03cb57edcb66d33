#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace sniper::engine {
class Collider;
}

namespace sniper::targets {

// The references a vehicle's asset gives its logic beyond the breakable parts (DestructibleRig),
// on the asset's root object; each logic reads the fields it uses once, when it initialises.
class VehicleRig final : public engine::Component {
 public:
  VehicleRig() = default;
  VehicleRig(const VehicleRig& other) = default;

  // Seats of the riders (soldiers on a speedboat) and of the hostages on a speedboat.
  std::vector<engine::ObjectHandle> m_RiderPoints;
  std::vector<engine::ObjectHandle> m_HostagePoints;
  // Holds the colliders of the intact car or helicopter.
  engine::ObjectHandle m_ColliderRoot;
  // The boats' shootable hull.
  std::vector<engine::ComponentHandle<engine::Collider>> m_HullColliders;
  // The player helicopter's shadow object.
  engine::ObjectHandle m_ShadowNode;

  void RemapReferences(const engine::CloneMap& map) override;
};

}  // namespace sniper::targets
