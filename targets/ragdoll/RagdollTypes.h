#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/scene/Handle.h"
#include "targets/BodyPart.h"

namespace sniper::engine {
class Collider;
class ConfigurableJoint;
class Rigidbody;
class Transform;
}  // namespace sniper::engine

namespace sniper::targets {

// Who drives a ragdoll's bones.
enum class RagdollState : std::int32_t { Ragdoll = 0, Blend = 1, GettingUpAnim = 2, Animated = 3 };
const char* ToString(RagdollState value);

// When a ragdoll accepts a new hit.
enum class HitIntervalMode : std::int32_t { Always = 0, OnBlend = 1, OnGettingUp = 2, OnAnimated = 3, Timed = 4 };
const char* ToString(HitIntervalMode value);

// A parameterless notification holding none, one or several handlers, called in the order added.
class RagdollEventHandler {
 public:
  void Add(std::function<void()> handler) { m_Handlers.push_back(std::move(handler)); }
  void Clear() { m_Handlers.clear(); }
  bool HasHandlers() const { return !m_Handlers.empty(); }
  void Invoke() const {
    // A handler may add or clear handlers: call a snapshot.
    const std::vector<std::function<void()>> handlers = m_Handlers;
    for (const auto& handler : handlers) {
      handler();
    }
  }

 private:
  std::vector<std::function<void()>> m_Handlers;
};

// One bone of a ragdoll, built at set-up.
struct BodyPartInfo {
  BodyPart bodyPart = BodyPart::None;
  std::int32_t index = -1;
  engine::ObjectHandle bone;
  engine::ObjectHandle initialParent;
  std::vector<engine::ComponentHandle<engine::Collider>> colliders;
  engine::ComponentHandle<engine::Rigidbody> rigidbody;
  glm::vec3 savedPosition{0.0f};
  glm::quat savedRotation{1.0f, 0.0f, 0.0f, 0.0f};
  engine::ComponentHandle<engine::ConfigurableJoint> joint;
  glm::vec3 previousPosition{0.0f};
  glm::vec3 trackedVelocity{0.0f};
};

}  // namespace sniper::targets
