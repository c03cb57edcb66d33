#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace sniper::engine {

struct CameraLens {
  float fieldOfViewDegrees = 60.0f;  // vertical
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000.0f;
};

// What a virtual camera asks of the real camera this frame, in world space.
struct CameraState {
  glm::vec3 position{0.0f};
  glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
  CameraLens lens;
};

// t in [0, 1]; rotation by the shortest path.
CameraState BlendCameraStates(const CameraState& from, const CameraState& to, float t);

}  // namespace sniper::engine
