#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/Handle.h"

namespace sniper::level {

// Local poses of loose prop parts, by the instance id of each part's object. A pose once
// remembered stays until Forget.
class RememberedPartPoses {
 public:
  void RememberUnlessKnown(const std::vector<engine::ObjectHandle>& parts);
  // Parts without a remembered pose keep theirs.
  void Restore(const std::vector<engine::ObjectHandle>& parts) const;
  void Forget() { m_Poses.clear(); }
  std::size_t GetCount() const { return m_Poses.size(); }

  // Kinematic without gravity, or dynamic with gravity; parts without a body are skipped.
  static void SetHeld(const std::vector<engine::ObjectHandle>& parts, bool held);
  // Frees every part and pushes it from the centre (continuous force), then adds the torque.
  static void Blast(const std::vector<engine::ObjectHandle>& parts, const glm::vec3& centre, float force,
                    float radius, float upwardsModifier, const glm::vec3& torque);

 private:
  struct Pose {
    glm::vec3 localPosition{0.0f};
    glm::vec3 localEulerDegrees{0.0f};
  };
  std::unordered_map<std::int32_t, Pose> m_Poses;
};

}  // namespace sniper::level
