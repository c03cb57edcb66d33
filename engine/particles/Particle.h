#pragma once

#include <glm/glm.hpp>

namespace sniper::engine {

// One billboard particle as the renderer draws it (world space).
struct Particle {
  glm::vec3 position{0.0f};
  glm::vec3 velocity{0.0f};
  glm::vec4 color{1.0f};
  float size = 1.0f;
  float ageSeconds = 0.0f;
  float lifetimeSeconds = 1.0f;
  // As emitted: size and alpha change from these over the particle's life.
  float startSize = 1.0f;
  float startAlpha = 1.0f;
};

}  // namespace sniper::engine
