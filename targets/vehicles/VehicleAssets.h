#pragma once

#include <cstdint>
#include <string>

#include "framework/entity/IEntityAssetLoader.h"

namespace sniper::framework {
class EntityLogicFactory;
}

namespace sniper::targets {

// Builds in code the rigs of the path-driven targets; for now the drone: an intact body that one
// counted hit breaks, a wreck of kinematic pieces, a force point, a hit-tip anchor and an animator,
// naming the logic class "UavTargetEntity".
class VehicleAssets {
 public:
  static bool Builds(std::int32_t entityTypeId);
  // An entity type not built here: no root and an error text.
  static framework::EntityAssetLoadResult Build(std::int32_t entityTypeId, engine::Scene& scene,
                                                engine::Transform* parent, std::string name);
};

// Registers the vehicle targets with the factory under their class names; a class registered
// already is left as it is.
void RegisterVehicleEntities(framework::EntityLogicFactory& factory);

}  // namespace sniper::targets
