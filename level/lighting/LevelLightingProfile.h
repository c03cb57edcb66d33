#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include <glm/glm.hpp>

#include "engine/render/RenderSettings.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "guns/ports/IShowcaseLighting.h"

namespace sniper::engine {
class ComponentRegistry;
class Material;
class Texture;
}  // namespace sniper::engine

namespace sniper::level {

// A level scene's lighting as it was when the scene was lit. It sits on the layout store's object
// and is applied when the level is entered, before the level controller exists. The showroom rig
// carries one too, applied when a menu screen shows it.
class LevelLightingProfile final : public engine::Component, public guns::ports::IShowcaseLighting {
 public:
  static constexpr const char* kTypeName = "LevelLightingProfile";

  void Apply() const;
  void ApplyLighting() override { Apply(); }

  bool m_FogOn = false;
  float m_FogNear = 0.0f;
  float m_FogFar = 300.0f;
  engine::FogMode m_FogKind = engine::FogMode::ExponentialSquared;
  glm::vec4 m_FogTint{0.5f, 0.5f, 0.5f, 1.0f};
  float m_FogThickness = 0.01f;
  engine::AmbientMode m_AmbientKind = engine::AmbientMode::Flat;
  glm::vec4 m_AmbientTop{0.2f, 0.2f, 0.2f, 1.0f};
  glm::vec4 m_AmbientMiddle{0.2f, 0.2f, 0.2f, 1.0f};
  glm::vec4 m_AmbientBottom{0.2f, 0.2f, 0.2f, 1.0f};
  float m_AmbientStrength = 1.0f;
  glm::vec4 m_AmbientTint{0.2f, 0.2f, 0.2f, 1.0f};
  glm::vec4 m_ShadowTint{0.42f, 0.48f, 0.63f, 1.0f};
  std::shared_ptr<engine::Material> m_SkyMaterial;
  // The object whose Light acts as the sun.
  engine::ObjectHandle m_SunLight;
  std::array<float, 27> m_AmbientHarmonics{};
  std::shared_ptr<engine::Texture> m_ReflectionMap;
  float m_ReflectionStrength = 1.0f;
  std::int32_t m_ReflectionBounceCount = 1;
  engine::ReflectionMode m_ReflectionSource = engine::ReflectionMode::Skybox;
  float m_HaloLevel = 0.5f;
  float m_FlareLevel = 1.0f;
  float m_FlareFadeRate = 3.0f;
};

// Registers "LevelLightingProfile" with a scene-file registry: the fields by their member names,
// the fog, ambient and reflection kinds by their names, colours as [r, g, b, a], m_SkyMaterial as a
// material, m_SunLight as an object reference, m_AmbientHarmonics as 27 numbers and m_ReflectionMap
// as a texture path. A second call changes nothing.
void RegisterLightingComponents(engine::ComponentRegistry& registry);

}  // namespace sniper::level
