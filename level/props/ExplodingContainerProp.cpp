/*
 * Explosions push the parts without torque, and a reset holds them again. Preparation only records
 * poses and leaves the bodies as they are.
 */
#include "level/props/ExplodingContainerProp.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace sniper::level {

void ExplodingContainerProp::PrepareForArea(int /*areaIndex*/) { m_Poses.RememberUnlessKnown(m_PartBodies); }

void ExplodingContainerProp::ResetProp() {
  RememberedPartPoses::SetHeld(m_PartBodies, true);
  m_Poses.Restore(m_PartBodies);
  // Must follow Restore, which reads these poses.
  m_Poses.Forget();
}

void ExplodingContainerProp::Detonate(int /*areaIndex*/) {
  engine::GameObject* centre = m_BlastCenter.Get();
  const glm::vec3 position = centre != nullptr ? centre->GetTransform().GetPosition() : GetTransform().GetPosition();
  RememberedPartPoses::Blast(m_PartBodies, position, kBlastForce, kBlastRadius, kUpwardsModifier, glm::vec3(0.0f));
}

}  // namespace sniper::level
