#pragma once

#include "engine/scene/Component.h"

namespace sniper::core {

// A muzzle flash that can be played: the targets' flash set implements it, and a gun model finds
// it among the components of its authored flash object.
class IMuzzleFlash {
 public:
  virtual ~IMuzzleFlash() = default;
  virtual void Play() = 0;

  static IMuzzleFlash* Of(engine::Component* component) { return dynamic_cast<IMuzzleFlash*>(component); }
};

}  // namespace sniper::core
