/*
 * Names the light types and takes a light's direction from its object's transform, so turning the
 * object turns the light.
 */
#include "engine/render/Light.h"

#include "engine/scene/GameObject.h"

namespace sniper::engine {

const char* ToString(LightType type) {
  switch (type) {
    case LightType::Directional: return "Directional";
    case LightType::Point: return "Point";
    case LightType::Spot: return "Spot";
  }
  return "Unknown";
}

glm::vec3 Light::GetDirection() const { return GetTransform().Forward(); }

}  // namespace sniper::engine
