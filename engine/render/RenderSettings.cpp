/*
 * Turns the scene's lighting settings into the single values a simple renderer needs. Each
 * Effective method picks a source by mode or by what is set, and falls back to a plain field of
 * the struct.
 */
#include "engine/render/RenderSettings.h"

#include "engine/render/Light.h"
#include "engine/render/Material.h"

namespace sniper::engine {

const char* ToString(AmbientMode mode) {
  switch (mode) {
    case AmbientMode::Skybox: return "Skybox";
    case AmbientMode::Trilight: return "Trilight";
    case AmbientMode::Flat: return "Flat";
    case AmbientMode::Custom: return "Custom";
  }
  // Reached by a value outside the enum, such as 2, which AmbientMode leaves unused.
  return "Unknown";
}

const char* ToString(ReflectionMode mode) {
  switch (mode) {
    case ReflectionMode::Skybox: return "Skybox";
    case ReflectionMode::Custom: return "Custom";
  }
  return "Unknown";
}

glm::vec3 RenderSettings::EffectiveAmbient() const {
  // Flat keeps this start value.
  glm::vec3 color(ambientColor);
  switch (ambientMode) {
    case AmbientMode::Trilight:
      // Surfaces face every way on average: the gradient's mean is the nearest flat light.
      color = (glm::vec3(ambientSkyColor) + glm::vec3(ambientEquatorColor) + glm::vec3(ambientGroundColor)) / 3.0f;
      break;
    case AmbientMode::Skybox:
      color = glm::vec3(EffectiveSkyColor());
      break;
    case AmbientMode::Custom:
      // The probe's first band is the constant term of the light.
      color = glm::vec3(ambientProbe[0], ambientProbe[9], ambientProbe[18]);
      break;
    case AmbientMode::Flat: break;
  }
  return color * ambientIntensity;
}

glm::vec4 RenderSettings::EffectiveSkyColor() const {
  return skybox != nullptr && skybox->HasColor("_Color") ? skybox->GetColor("_Color") : skyColor;
}

glm::vec3 RenderSettings::EffectiveSunDirection() const {
  const glm::vec3 direction = sun ? sun->GetDirection() : sunDirection;
  const float length = glm::length(direction);
  // A near-zero vector has no direction to normalise, so straight down stands in. The default
  // (0.3, -1, 0.5) has length 1.158 and gives about (0.26, -0.86, 0.43).
  return length > 1e-6f ? direction / length : glm::vec3(0.0f, -1.0f, 0.0f);
}

glm::vec3 RenderSettings::EffectiveSunColor() const {
  if (const Light* light = sun.Get()) {
    // A live light replaces both fields; sunIntensity does not scale it.
    return glm::vec3(light->GetColor()) * light->GetIntensity();
  }
  return glm::vec3(sunColor) * sunIntensity;
}

}  // namespace sniper::engine
