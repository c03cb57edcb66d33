#pragma once

#include <cstdint>

#include <glm/glm.hpp>

#include "engine/scene/Component.h"

namespace sniper::engine {

enum class LightType : std::uint8_t { Directional = 0, Point = 1, Spot = 2 };
const char* ToString(LightType type);

// A light on a scene object; a directional one shines along the object's +Z. The renderer lights
// the scene with the render settings' sun only.
class Light : public Component {
 public:
  LightType GetType() const { return m_Type; }
  void SetType(LightType type) { m_Type = type; }
  const glm::vec4& GetColor() const { return m_Color; }
  void SetColor(const glm::vec4& color) { m_Color = color; }
  float GetIntensity() const { return m_Intensity; }
  void SetIntensity(float intensity) { m_Intensity = intensity; }

  // World-space direction the light travels (the object's forward).
  glm::vec3 GetDirection() const;

 private:
  LightType m_Type = LightType::Directional;
  glm::vec4 m_Color{1.0f, 0.96f, 0.9f, 1.0f};
  float m_Intensity = 1.0f;
};

}  // namespace sniper::engine
