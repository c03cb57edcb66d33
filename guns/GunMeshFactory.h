#pragma once

#include <cstdint>
#include <vector>

#include "core/ids/GunPartKind.h"

namespace sniper::engine {
class Scene;
class Transform;
}  // namespace sniper::engine

namespace sniper::guns {

class GunModelEntity;
class GunPartEntity;

// Builds gun and part models in code: a receiver box with one mount per part kind, and parts as
// boxes and cylinders shaped by their kind, each with a trigger collider on the pick layer.
class GunMeshFactory {
 public:
  // The layer part colliders use, so that picking sees parts only.
  static constexpr int kPickLayer = 20;

  GunMeshFactory() = delete;

  // Hidden; named by the gun id. The barrel mount carries the muzzle; barrel attachments chain
  // onto the barrel.
  static GunModelEntity& BuildGun(engine::Scene& scene, std::int32_t gunId, const std::vector<core::GunPartKind>& kinds,
                                  engine::Transform* parent);
  // Hidden; named "Part_<id>_<kind>".
  static GunPartEntity& BuildPart(engine::Scene& scene, std::int32_t partId, core::GunPartKind kind,
                                  std::int32_t interactionType, engine::Transform* parent);
};

}  // namespace sniper::guns
