#pragma once

#include <cstdint>

#include <glm/glm.hpp>

namespace sniper::engine {

// How the follow offset is read: in the frame of the target's heading (its yaw only, so the
// camera stays level), or in world axes.
enum class FollowBindingMode : std::uint8_t { LockToTargetWithWorldUp = 0, WorldSpace = 1 };
const char* ToString(FollowBindingMode mode);

// The part of a virtual camera that places it relative to its follow target.
class VirtualCameraBody {
 public:
  const glm::vec3& GetFollowOffset() const { return m_FollowOffset; }
  void SetFollowOffset(const glm::vec3& offset) { m_FollowOffset = offset; }
  FollowBindingMode GetBindingMode() const { return m_BindingMode; }
  void SetBindingMode(FollowBindingMode mode) { m_BindingMode = mode; }

 private:
  glm::vec3 m_FollowOffset{0.0f, 0.0f, -10.0f};
  FollowBindingMode m_BindingMode = FollowBindingMode::LockToTargetWithWorldUp;
};

}  // namespace sniper::engine
