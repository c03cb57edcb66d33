#pragma once

#include <optional>

#include <glm/vec3.hpp>

namespace sniper::core::ports {

// What the target markers ask of the running level: whether the level procedure runs, and where
// the scope camera sees a world point. The level phase's side implements it; the composition root
// wires it into TargetIndicatorComponent.
class ITargetMarkerView {
 public:
  virtual ~ITargetMarkerView() = default;
  // The current procedure is the level procedure (or a kind of it).
  virtual bool IsLevelRunning() const = 0;
  // The scope camera's screen point (pixels, y up; z the depth) of a world point. None when the
  // level has no camera controller or the controller has no scope camera.
  virtual std::optional<glm::vec3> ScopeWorldToScreen(const glm::vec3& worldPoint) const = 0;
};

}  // namespace sniper::core::ports
