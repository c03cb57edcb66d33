#pragma once

#include <glm/vec2.hpp>

#include "app/ScriptedSession.h"

namespace sniper::app {

// What a scripted session may look at: what a person sees on the screen (which screens are up,
// where the reticle is, how the level ended) and the screen's size.
class IScriptView {
 public:
  virtual ~IScriptView() = default;
  // Every condition but "frames:N", which the player counts itself.
  virtual bool Holds(const ScriptCondition& condition) const = 0;
  // Screen pixels, origin bottom-left.
  virtual glm::vec2 AimPoint() const = 0;
  virtual glm::vec2 ScreenSize() const = 0;
};

}  // namespace sniper::app
