#pragma once

#include "engine/scene/Component.h"

namespace sniper::guns::ports {

// The showroom rig's lighting profile as the showroom applies it: the level's lighting profile
// implements it, and the rig finds it among its components.
class IShowcaseLighting {
 public:
  virtual ~IShowcaseLighting() = default;
  // Fog, ambient, sky and sun of the profile onto the scene's render settings.
  virtual void ApplyLighting() = 0;

  static IShowcaseLighting* Of(engine::Component* component) { return dynamic_cast<IShowcaseLighting*>(component); }
};

}  // namespace sniper::guns::ports
