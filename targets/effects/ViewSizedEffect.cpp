/*
 * Scales an effect by how much of the view its largest particle would fill. Apply picks the
 * viewing camera, asks ScaleFor for a factor between 1 and m_MaxScale, and writes the authored
 * settings times that factor into each system. The authored copies are what keep repeated shows
 * from growing the effect further.
 */
#include "targets/effects/ViewSizedEffect.h"

#include <algorithm>
#include <cmath>

#include <glm/glm.hpp>

#include "engine/camera/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"

namespace sniper::targets {

const engine::Camera* ViewSizedEffect::FindViewingCamera(const engine::Scene& scene, unsigned layer,
                                                         const glm::vec3& point) {
  const std::vector<engine::Camera*> cameras = engine::Camera::GetAllCameras(scene);
  for (auto it = cameras.rbegin(); it != cameras.rend(); ++it) {
    const engine::Camera* camera = *it;
    // The layer is used as a bit index into the mask, so it has to be below 32.
    if (camera->GetTargetTexture() != nullptr || (camera->GetCullingMask() & (1u << layer)) == 0) {
      continue;
    }
    const engine::Transform& eye = camera->GetTransform();
    if (glm::dot(point - eye.GetPosition(), eye.Forward()) > 0.0f) {
      return camera;
    }
  }
  return nullptr;
}

float ViewSizedEffect::ScaleFor(const engine::Camera* camera, const glm::vec3& point) const {
  float largest = 0.0f;
  for (const Authored& authored : m_Authored) {
    largest = std::max(largest, authored.main.startSizeMax);
  }
  if (camera == nullptr || !(largest > 0.0f)) {
    return 1.0f;
  }
  const engine::Transform& eye = camera->GetTransform();
  const float depth = glm::dot(point - eye.GetPosition(), eye.Forward());
  // At a 60 degree field of view and depth 100 the view is about 115.5 high; a share of 0.03 wants
  // 3.46, so a largest size of 0.5 gives a scale of about 6.9.
  const float viewHeight = 2.0f * depth * std::tan(glm::radians(camera->GetFieldOfView()) * 0.5f);
  const float wanted = m_ViewShare * viewHeight;
  if (!std::isfinite(wanted)) {
    return 1.0f;
  }
  // std::clamp needs its upper bound at or above the lower one, so an m_MaxScale below 1 counts as
  // 1.
  return std::clamp(wanted / largest, 1.0f, std::max(1.0f, m_MaxScale));
}

void ViewSizedEffect::Apply() {
  engine::GameObject& object = GetGameObject();
  const std::vector<engine::ParticleSystem*> systems = object.GetComponentsInChildren<engine::ParticleSystem>(true);
  // Copied before the first rescale and kept while the number of systems stays the same; scaling
  // the live values instead would turn two shows at 2 into 4.
  if (m_Authored.size() != systems.size()) {
    m_Authored.clear();
    for (engine::ParticleSystem* system : systems) {
      m_Authored.push_back(Authored{system->GetMain(), system->GetShape().radius});
    }
  }
  const glm::vec3 point = GetTransform().GetPosition();
  const float scale =
      ScaleFor(FindViewingCamera(object.GetScene(), static_cast<unsigned>(object.GetLayer()), point), point);
  for (std::size_t i = 0; i < systems.size(); ++i) {
    const Authored& authored = m_Authored[i];
    engine::ParticleMainSettings& main = systems[i]->GetMain();
    main.startSizeMin = authored.main.startSizeMin * scale;
    main.startSizeMax = authored.main.startSizeMax * scale;
    main.startSpeedMin = authored.main.startSpeedMin * scale;
    main.startSpeedMax = authored.main.startSpeedMax * scale;
    main.gravityModifier = authored.main.gravityModifier * scale;
    systems[i]->GetShape().radius = authored.shapeRadius * scale;
  }
  m_AppliedScale = scale;
}

}  // namespace sniper::targets
