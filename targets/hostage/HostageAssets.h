#pragma once

#include <cstdint>
#include <string>

#include "framework/entity/IEntityAssetLoader.h"

namespace sniper::framework {
class EntityLogicFactory;
}

namespace sniper::targets {

// Builds in code the hostage's rig: the figure of TargetBodyBuilder, an animator and the help
// icon (a root popped by scale with a billboard that faces the camera), naming the logic class
// "HostageTargetEntity".
class HostageAssets {
 public:
  static bool Builds(std::int32_t entityTypeId);
  // An entity type not built here: no root and an error text.
  static framework::EntityAssetLoadResult Build(std::int32_t entityTypeId, engine::Scene& scene,
                                                engine::Transform* parent, std::string name);
};

// Registers the hostage with the factory under its class name; a class registered already is
// left as it is.
void RegisterHostageEntities(framework::EntityLogicFactory& factory);

}  // namespace sniper::targets
