#pragma once

#include <glm/glm.hpp>

namespace sniper::engine {

// A half-line; the direction is kept normalized (a zero direction stays zero).
struct Ray {
  Ray() = default;
  Ray(const glm::vec3& originIn, const glm::vec3& directionIn)
      : origin(originIn), direction(glm::length(directionIn) > 0.0f ? glm::normalize(directionIn) : directionIn) {}

  glm::vec3 GetPoint(float distance) const { return origin + direction * distance; }

  glm::vec3 origin{0.0f};
  glm::vec3 direction{0.0f, 0.0f, 1.0f};
};

}  // namespace sniper::engine
