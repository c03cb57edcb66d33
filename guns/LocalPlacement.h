#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/scene/Transform.h"

namespace sniper::guns {

// Local position zero, no rotation, unit scale: how models and parts sit on what holds them.
inline void ResetLocalPlacement(engine::Transform& transform) {
  transform.SetLocalPosition(glm::vec3(0.0f));
  transform.SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  transform.SetLocalScale(glm::vec3(1.0f));
}

}  // namespace sniper::guns
