#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include <glm/glm.hpp>

#include "engine/scene/Handle.h"

namespace sniper::engine {

class Light;
class Material;
class Texture;

enum class FogMode : std::uint8_t { Linear = 1, Exponential = 2, ExponentialSquared = 3 };
const char* ToString(FogMode mode);

// Where ambient light comes from: the sky colour, a sky/equator/ground gradient, one flat colour,
// or a probe set by the scene.
enum class AmbientMode : std::uint8_t { Skybox = 0, Trilight = 1, Flat = 3, Custom = 4 };
const char* ToString(AmbientMode mode);

enum class ReflectionMode : std::uint8_t { Skybox = 0, Custom = 1 };
const char* ToString(ReflectionMode mode);

// The global lighting of a scene (ambient, fog, the sun, sky and reflections). The renderer reads
// it every frame; headless runs set and read it back. Reflections, the probe, halos and flares
// are kept for the scene but not drawn.
struct RenderSettings {
  // Order matches how a lighting profile is applied.
  bool fogEnabled = false;
  float fogStartDistance = 0.0f;
  float fogEndDistance = 300.0f;
  FogMode fogMode = FogMode::ExponentialSquared;
  glm::vec4 fogColor{0.5f, 0.5f, 0.5f, 1.0f};
  float fogDensity = 0.01f;

  AmbientMode ambientMode = AmbientMode::Flat;
  glm::vec4 ambientSkyColor{0.2f, 0.2f, 0.2f, 1.0f};
  glm::vec4 ambientEquatorColor{0.2f, 0.2f, 0.2f, 1.0f};
  glm::vec4 ambientGroundColor{0.2f, 0.2f, 0.2f, 1.0f};
  float ambientIntensity = 1.0f;
  // The flat ambient colour.
  glm::vec4 ambientColor{0.2f, 0.2f, 0.2f, 1.0f};
  glm::vec4 subtractiveShadowColor{0.42f, 0.48f, 0.63f, 1.0f};

  // The sky drawn behind a camera that clears to the skybox; without one, skyColor.
  std::shared_ptr<Material> skybox;
  glm::vec4 skyColor{0.45f, 0.6f, 0.8f, 1.0f};

  // The light acting as the sun. Without one the scene is lit along sunDirection with sunColor.
  ComponentHandle<Light> sun;
  glm::vec3 sunDirection{0.3f, -1.0f, 0.5f};
  glm::vec4 sunColor{1.0f, 0.96f, 0.9f, 1.0f};
  float sunIntensity = 1.0f;
  bool sunShadows = false;

  std::array<float, 27> ambientProbe{};
  std::shared_ptr<Texture> customReflection;
  float reflectionIntensity = 1.0f;
  std::int32_t reflectionBounces = 1;
  ReflectionMode defaultReflectionMode = ReflectionMode::Skybox;
  std::int32_t defaultReflectionResolution = 128;
  float haloStrength = 0.5f;
  float flareStrength = 1.0f;
  float flareFadeSpeed = 3.0f;

  // The one ambient colour a renderer without gradients or probes lights with.
  glm::vec3 EffectiveAmbient() const;
  // What a camera clearing to the skybox fills with: the skybox material's "_Color", else skyColor.
  glm::vec4 EffectiveSkyColor() const;
  // The sun's world direction (normalised) and colour times intensity.
  glm::vec3 EffectiveSunDirection() const;
  glm::vec3 EffectiveSunColor() const;
};

}  // namespace sniper::engine
