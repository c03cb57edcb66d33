#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Component.h"

namespace sniper::engine {
class Camera;
class Scene;
}  // namespace sniper::engine

namespace sniper::targets {

// Grows an effect far from the camera the player looks through, so that its largest particle
// spans at least m_ViewShare of that camera's view height: a bullet's mark reads at every range
// and zoom of the levels. Close up the effect keeps its authored size, and it never grows past
// m_MaxScale. Sizes, speeds, gravity and emitter radius scale together, so the effect keeps its
// shape. Applied by the effect's logic at each show ("ViewSizedEffect" in entity files).
class ViewSizedEffect final : public engine::Component {
 public:
  float m_ViewShare = 0.03f;
  float m_MaxScale = 12.0f;

  // The last camera drawn to the screen that sees the object's layer with the point in front.
  static const engine::Camera* FindViewingCamera(const engine::Scene& scene, unsigned layer, const glm::vec3& point);
  // The scale for an effect at point seen by camera (none: 1).
  float ScaleFor(const engine::Camera* camera, const glm::vec3& point) const;
  // Rescales every particle system of the object and its children from its authored settings.
  void Apply();
  float GetAppliedScale() const { return m_AppliedScale; }

 private:
  struct Authored {
    engine::ParticleMainSettings main;
    float shapeRadius = 0.0f;
  };
  std::vector<Authored> m_Authored;
  float m_AppliedScale = 1.0f;
};

}  // namespace sniper::targets
