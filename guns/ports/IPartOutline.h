#pragma once

#include "engine/scene/Component.h"

namespace sniper::guns::ports {

// What a gun part asks of one of its outline components. The level's outline effect implements
// it on the part's own objects; the part keeps the components by handle and reaches them through
// this. Switching an outline on or off is the component's enabled flag.
class IPartOutline {
 public:
  virtual ~IPartOutline() = default;

  // Set: the outline is drawn with its width; clear: glow only (width 0).
  virtual void SetOutlineFlag(bool on) = 0;
  // How strongly the part's own pixels take the outline colour, 0..1.
  virtual void SetOutlineStrength(float strength) = 0;
  // Colour, strength and width reach the materials at once.
  virtual void RefreshOutline() = 0;

  static IPartOutline* Of(engine::Component* component) { return dynamic_cast<IPartOutline*>(component); }
};

}  // namespace sniper::guns::ports
