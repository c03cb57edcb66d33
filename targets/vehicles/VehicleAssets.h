#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "framework/entity/IEntityAssetLoader.h"

namespace sniper::engine {
class AnimatorController;
}
namespace sniper::framework {
class EntityLogicFactory;
}

namespace sniper::targets {

// Builds in code the rigs of the vehicles: the drone, the cars (moving and static), the enemy
// helicopters, the two boats and the player's helicopter, each with its logic class.
class VehicleAssets {
 public:
  static constexpr const char* kVehicleController = "animation/vehicle.json";

  static bool Builds(std::int32_t entityTypeId);
  // The logic class the entity type's rig names; empty for a type not built here.
  static const char* LogicTypeNameOf(std::int32_t entityTypeId);
  // An entity type not built here: no root and an error text.
  static framework::EntityAssetLoadResult Build(std::int32_t entityTypeId, engine::Scene& scene,
                                                engine::Transform* parent, std::string name);
  // The vehicles' animator controller (a driving flag), read once per asset root; none without
  // the game's resources.
  static std::shared_ptr<const engine::AnimatorController> VehicleController();
};

// Registers the vehicle targets with the factory under their class names; a class registered
// already is left as it is.
void RegisterVehicleEntities(framework::EntityLogicFactory& factory);

}  // namespace sniper::targets
