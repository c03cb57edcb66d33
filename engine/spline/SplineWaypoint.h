#pragma once

#include <cstdint>

#include <glm/glm.hpp>

namespace sniper::engine {

// One authored point of a path, in the path node's local space. rollZ is the path's roll at the
// point; (rollX, rollY, rollZ) together are also the point's Euler rotation for the game.
struct SplineWaypoint {
  std::int32_t startAreaIndex = 0;  // first area for which the point belongs to the path
  glm::vec3 position{0.0f};
  float rollX = 0.0f;
  float rollY = 0.0f;
  float rollZ = 0.0f;

  friend bool operator==(const SplineWaypoint&, const SplineWaypoint&) = default;
};

}  // namespace sniper::engine
