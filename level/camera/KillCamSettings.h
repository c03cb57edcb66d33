#pragma once

#include <glm/vec3.hpp>

namespace sniper::level {

// The kill camera's final framing: where the follow offset and the field of view end up after
// the final pull.
struct FinishTweenData {
  float CameraFov = 40.0f;
  glm::vec3 BodyOffset{0.0f, 1.0f, -6.0f};
};

struct FinishTweenSettings {
  FinishTweenData m_FinishTweenData;
};

// When the kill moment's blur starts (seconds into the sequence), how long its distance takes to
// rise, and the distance it reaches.
struct BlurSettings {
  float m_GaussianBlurTime = 0.25f;
  float m_GaussianBlurBlendTime = 0.25f;
  float m_BulrDist = 0.17f;
};

}  // namespace sniper::level
