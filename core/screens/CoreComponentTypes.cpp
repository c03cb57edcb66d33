#include "core/screens/CoreComponentTypes.h"

#include "core/screens/PressButton.h"
#include "core/screens/ScreenFormSettings.h"
#include "core/startup/StartupScreenLayout.h"

namespace sniper::core {

void RegisterCoreComponentTypes() {
  ScreenFormSettings::RegisterComponentType();
  PressButton::RegisterComponentType();
  StartupScreenLayout::RegisterComponentType();
}

}  // namespace sniper::core
