#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/scene/Handle.h"

namespace sniper::engine {
class Collider;
class Rigidbody;
}  // namespace sniper::engine

namespace sniper::targets {

// The pieces a destroyed target flies apart into: their rest poses (local position and rotation,
// by the instance id of each piece's object), their launch and their return to rest so a pooled
// target can be shown again intact. Pieces that have gone are skipped.
class DebrisSet {
 public:
  struct Launch {
    float force = 0.0f;
    float radius = 0.0f;
    float upwardsModifier = 0.0f;
    glm::vec3 torque{0.0f};
  };

  void SetPieces(std::vector<engine::ComponentHandle<engine::Rigidbody>> bodies,
                 std::vector<engine::ComponentHandle<engine::Collider>> colliders);

  void ClearPoses() { m_Poses.clear(); }
  // Stores the pose of every piece whose id is not stored yet.
  void SavePoses();
  // Every piece kinematic without gravity, back at its stored pose.
  void RestorePoses();
  void SetCollidersEnabled(bool enabled) const;
  // Every piece in order: kinematic off, gravity on, the blast from the centre, then the torque.
  void LaunchFrom(const glm::vec3& centre, const Launch& launch) const;

  std::vector<engine::Rigidbody*> GetBodies() const;
  std::size_t SavedPoseCount() const { return m_Poses.size(); }

 private:
  struct Pose {
    glm::vec3 localPosition{0.0f};
    glm::quat localRotation{1.0f, 0.0f, 0.0f, 0.0f};
  };

  std::vector<engine::ComponentHandle<engine::Rigidbody>> m_Bodies;
  std::vector<engine::ComponentHandle<engine::Collider>> m_Colliders;
  std::unordered_map<std::int32_t, Pose> m_Poses;
};

}  // namespace sniper::targets
