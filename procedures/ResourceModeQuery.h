#pragma once

#include "core/startup/ResourceMode.h"

namespace sniper::procedures {

// The base component's editor-resource mode (false when the registry has no base component).
bool IsEditorResourceMode();
// The resource mode of the start-up data (unspecified when the registry has none).
core::ResourceMode CurrentResourceMode();

}  // namespace sniper::procedures
