#pragma once

#include <cstdint>
#include <typeinfo>

namespace sniper::framework {
class EntityLogicFactory;
}

namespace sniper::level {

// Registers the level's own entity logics: the player ("PlayerEntity") and its stand-in
// ("StandInPlayerEntity"). A class already registered is left as it is.
void RegisterLevelEntities(framework::EntityLogicFactory& factory);

// The logic the level controller shows the shooter with: the player entity, or the stand-in that
// hops to the next spot in 0.5 s (the level controller's own tests are timed for that hop).
enum class PlayerLogicKind : std::uint8_t { Player = 0, StandIn = 1 };
const char* ToString(PlayerLogicKind kind);
void SetPlayerLogicKind(PlayerLogicKind kind);
PlayerLogicKind GetPlayerLogicKind();
const std::type_info& GetPlayerLogicType();

}  // namespace sniper::level
