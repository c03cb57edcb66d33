#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/scene/Handle.h"

namespace sniper::level {

// A movable part of a tent or tower: the object carrying its rigid body and colliders, and the
// local pose it goes back to. A held part is kinematic without gravity, a freed one dynamic with
// gravity. A part whose object is gone is skipped.
struct FloatingObjectItem {
  engine::ObjectHandle m_Part;
  glm::vec3 m_LocalPosition{0.0f};
  glm::quat m_LocalRotation{1.0f, 0.0f, 0.0f, 0.0f};

  void RememberPose();
  void RestorePose() const;
  void Hold() const;
  void Free() const;
  void SetCollidersOn(bool on) const;
};

}  // namespace sniper::level
