#pragma once

#include <functional>
#include <optional>
#include <vector>

#include <glm/vec3.hpp>

namespace sniper::engine {
class Component;
}

namespace sniper::targets {

// What a human target asks of the humanoid ragdoll on its rig. The ragdoll component implements
// it; a rig without one keeps its animated pose when it dies (the level hides it at the next
// area).
class IHumanRagdoll {
 public:
  virtual ~IHumanRagdoll() = default;

  // The ragdoll takes over at once.
  virtual void ApplyRagdoll() = 0;
  // The ragdoll takes over on its next step, the listed bones thrown at the part velocity and the
  // whole body at the body velocity when one is given.
  virtual void RequestRagdoll(const std::vector<int>& parts, const glm::vec3& partVelocity,
                              std::optional<glm::vec3> bodyVelocity, bool force) = 0;
  virtual void RequestBlendToAnimation() = 0;
  virtual void Step() = 0;
  // The body-collider index of every bone, in bone order.
  virtual std::vector<int> GetBoneIndices() const = 0;
  virtual void ClearBlendEndSubscribers() = 0;
  // The one handler of the end of the next blend back (the ones before are dropped).
  virtual void SetBlendEndHandler(std::function<void()> handler) = 0;
  // Physics holds the body (it fell and has not been blended back).
  virtual bool IsRagdolled() const = 0;

  static IHumanRagdoll* Of(engine::Component* component) { return dynamic_cast<IHumanRagdoll*>(component); }
};

}  // namespace sniper::targets
