#pragma once

#include "app/AppOptions.h"

namespace sniper::app {

// Builds the whole game from its modules, runs it to the end and returns the exit code.
int RunGame(const AppOptions& options);

}  // namespace sniper::app
