#pragma once

namespace sniper::framework {
class EntityLogicFactory;
}

namespace sniper::targets {

// Registers the entity base chain and every target logic class with the factory, each under its
// class name and with its base class: "DataEntityLogic", "EntityLogicEx", "TargetableEntity" (which
// can be requested but is never made: the asset names the class), "PlainTargetEntity" and the
// destructible classes (RegisterDestructibleEntities). A class
// already registered is left as it is, so callers may call this more than once.
void RegisterTargetEntities(framework::EntityLogicFactory& factory);

}  // namespace sniper::targets
