#pragma once

#include <cstdint>

#include <glm/glm.hpp>

namespace sniper::engine {

enum class FogMode : std::uint8_t { Linear = 1, Exponential = 2, ExponentialSquared = 3 };
const char* ToString(FogMode mode);

// The global lighting of a scene (ambient, fog, the sun). The renderer reads it every frame;
// headless runs set and read it back.
struct RenderSettings {
  glm::vec4 ambientColor{0.2f, 0.2f, 0.2f, 1.0f};
  float ambientIntensity = 1.0f;
  bool fogEnabled = false;
  FogMode fogMode = FogMode::ExponentialSquared;
  glm::vec4 fogColor{0.5f, 0.5f, 0.5f, 1.0f};
  float fogDensity = 0.01f;
  float fogStartDistance = 0.0f;
  float fogEndDistance = 300.0f;
  // The sun: a directional light shining along sunDirection (world space).
  glm::vec3 sunDirection{0.3f, -1.0f, 0.5f};
  glm::vec4 sunColor{1.0f, 0.96f, 0.9f, 1.0f};
  float sunIntensity = 1.0f;
  bool sunShadows = false;
  glm::vec4 skyColor{0.45f, 0.6f, 0.8f, 1.0f};
};

}  // namespace sniper::engine
