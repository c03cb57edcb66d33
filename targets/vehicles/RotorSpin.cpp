/*
 * Spins a rotor at a rate scaled by the speed of the animator found on its object or a parent, and
 * leaves it still when there is none.
 */
#include "targets/vehicles/RotorSpin.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/animation/Animator.h"
#include "engine/loop/FrameScheduler.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace sniper::targets {

void RotorSpin::OnFrameStep(const engine::FrameContext& frame) {
  const engine::Animator* animator = GetGameObject().GetComponentInParent<engine::Animator>();
  if (animator == nullptr || !animator->IsActiveAndEnabled() || animator->GetSpeed() <= 0.0f) {
    return;
  }
  engine::Transform& self = GetTransform();
  // At 900 degrees per second, a 0.02 s frame and speed 1 turn it 18 degrees; speed 0.5 gives 9.
  const float radians = glm::radians(m_DegreesPerSecond * frame.gameDeltaSeconds * animator->GetSpeed());
  self.SetLocalRotation(self.GetLocalRotation() * glm::angleAxis(radians, glm::vec3(0.0f, 1.0f, 0.0f)));
}

}  // namespace sniper::targets
