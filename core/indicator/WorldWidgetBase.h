#pragma once

#include "engine/ui/Component.h"

namespace sniper::core {

// Base of the widgets that follow something in the world (the target markers). Carries nothing.
class WorldWidgetBase : public engine::ui::Component {
 protected:
  WorldWidgetBase() = default;
  WorldWidgetBase(const WorldWidgetBase&) = default;
  WorldWidgetBase& operator=(const WorldWidgetBase&) = default;
};

}  // namespace sniper::core
