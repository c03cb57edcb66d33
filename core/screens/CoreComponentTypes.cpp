/*
 * Gathers the registration of this module's component types and of the widget component types into
 * one call, made before screens load.
 */
#include "core/screens/CoreComponentTypes.h"

#include "core/screens/PressButton.h"
#include "core/screens/ScreenFormSettings.h"
#include "core/startup/StartupScreenLayout.h"
#include "core/widgets/WidgetComponentTypes.h"

namespace sniper::core {

void RegisterCoreComponentTypes() {
  ScreenFormSettings::RegisterComponentType();
  PressButton::RegisterComponentType();
  StartupScreenLayout::RegisterComponentType();
  RegisterWidgetComponentTypes();
}

}  // namespace sniper::core
