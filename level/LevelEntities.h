#pragma once

namespace sniper::framework {
class EntityLogicFactory;
}

namespace sniper::level {

// Registers the level's own entity logics (for now the player stand-in, "StandInPlayerEntity").
// A class already registered is left as it is.
void RegisterLevelEntities(framework::EntityLogicFactory& factory);

}  // namespace sniper::level
