#pragma once

#include <glm/vec3.hpp>

namespace sniper::engine {
class SplinePath;
}

namespace sniper::targets {

// Where a vehicle stands after `elapsedSeconds` of one eased run along its path from the path's
// start: the path's ease at elapsed / AnimationTime (held at 1 past the end) times the path's end
// position, clamped to the path. Sets the path's m_Position to that place.
struct PathTravelStep {
  glm::vec3 point{0.0f};
  // The place is the path's end (or the run's time is up at the end of the ease).
  bool arrived = false;
};
PathTravelStep TravelAlongPath(engine::SplinePath& path, float elapsedSeconds);

// The path's eased fraction at the time; an ease id outside the library's is taken as linear, and
// a path without animation time is at its end at once.
float PathEaseAt(const engine::SplinePath& path, float elapsedSeconds);

}  // namespace sniper::targets
