#pragma once

namespace sniper::framework {
class ScreenLogicRegistry;
}

namespace sniper::level {

// The logic type the battle screen's file names.
inline constexpr const char* kBattleHudLogicType = "BattleHudForm";

// Teaches the screen loader the battle screens' component types (relays, tally item, animator,
// particle effect, the battle, pause and continue screens' fields) and registers the logic of
// the battle screen, the pause screen and the continue prompt. The
// composition root calls it once before any screen file loads; calling it again is harmless.
void RegisterBattleScreens(framework::ScreenLogicRegistry& registry);
// The component types alone (for tools that load the screen files without a screen manager).
void RegisterBattleComponentTypes();

}  // namespace sniper::level
