#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "framework/entity/IEntityAssetLoader.h"
#include "targets/TargetBodyBuilder.h"

namespace sniper::engine {
class AnimatorController;
}
namespace sniper::framework {
class EntityLogicFactory;
}

namespace sniper::targets {

// Builds in code the rig of the armed enemy soldiers (every human enemy kind but the hostage):
// the figure of TargetBodyBuilder, the body box, the muzzle and its aim node, an animator with
// the soldier controller and a navigation agent, naming the logic class "TerroristTargetEntity".
// The root sits on the target layer with the tag "Target".
class HumanTargetAssets {
 public:
  static constexpr const char* kSoldierController = "animation/soldier.json";

  static bool Builds(std::int32_t entityTypeId);
  // The clothes of a kind of soldier.
  static TargetBodyLook LookOf(std::int32_t entityTypeId);
  // An entity type not built here: no root and an error text.
  static framework::EntityAssetLoadResult Build(std::int32_t entityTypeId, engine::Scene& scene,
                                                engine::Transform* parent, std::string name);
  // The soldier controller below the resource component's asset root, loaded once per root; null
  // (after one error from the load) when it cannot be read.
  static std::shared_ptr<const engine::AnimatorController> SoldierController();
};

// Registers the human target base and the soldier with the factory, each under its class name
// and with its base class; a class registered already is left as it is.
void RegisterHumanTargetEntities(framework::EntityLogicFactory& factory);

}  // namespace sniper::targets
