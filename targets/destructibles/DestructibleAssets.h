#pragma once

#include <cstdint>
#include <string>

#include "framework/entity/IEntityAssetLoader.h"

namespace sniper::framework {
class EntityLogicFactory;
}

namespace sniper::targets {

// Builds in code the assets of the targets that blow up, break or open: the drum, the multi-hit
// drum, the cargo, the C4 charge and the coin box, each made of boxes and cylinders with its
// DestructibleRig and naming its logic class. The root sits on the target layer with the tag
// "Target"; the parts a shot can hit carry a TargetBodyPart that leads back to the root.
class DestructibleAssets {
 public:
  static constexpr const char* kHitTipAnchorName = "HitTipAnchor";
  static constexpr const char* kDebrisLayer = "Default";

  // Whether the entity type's asset is built here.
  static bool Builds(std::int32_t entityTypeId);
  // The logic class of the entity type's asset; empty when it is not built here.
  static const char* LogicTypeNameOf(std::int32_t entityTypeId);
  // An entity type not built here: no root and an error text.
  static framework::EntityAssetLoadResult Build(std::int32_t entityTypeId, engine::Scene& scene,
                                                engine::Transform* parent, std::string name);
};

// Registers the multi-hit base, the vehicle base and the destructible logic classes with the
// factory, each under its class name and with its base class, and the effect logics they show
// (RegisterEffectEntities); a class registered already is left as it is.
void RegisterDestructibleEntities(framework::EntityLogicFactory& factory);

}  // namespace sniper::targets
