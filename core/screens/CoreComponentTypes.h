#pragma once

namespace sniper::core {

// Teaches the screen loader the game's component types of this module ("ScreenForm",
// "PressButton", "StartupScreen"). The composition root calls it before any screen file loads;
// calling it again is harmless.
void RegisterCoreComponentTypes();

}  // namespace sniper::core
