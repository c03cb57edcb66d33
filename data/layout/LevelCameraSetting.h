#pragma once

#include <glm/glm.hpp>

namespace sniper::data {

// The scope camera of one area: look limits in degrees (x = min, y = max) and fields of view
// (-1 or less: the camera's own default).
struct LevelCameraSetting {
  glm::vec2 m_xLimit{-10.0f, 10.0f};
  glm::vec2 m_yLimit{-6.0f, 6.0f};
  float m_ShootCamFov = -1.0f;
  float m_AimCamFov = -1.0f;
};

}  // namespace sniper::data
