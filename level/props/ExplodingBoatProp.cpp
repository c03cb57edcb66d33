/*
 * Preparation and reset hold the parts kinematic; Detonate frees them, pushes them from the centre
 * and adds a torque. The area index is ignored throughout.
 */
#include "level/props/ExplodingBoatProp.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace sniper::level {

namespace {

// Falls back to the prop's own position when the centre object is unset or gone.
glm::vec3 CentreOf(const engine::ObjectHandle& centre, const engine::Component& self) {
  engine::GameObject* object = centre.Get();
  return object != nullptr ? object->GetTransform().GetPosition() : self.GetTransform().GetPosition();
}

}  // namespace

void ExplodingBoatProp::PrepareForArea(int /*areaIndex*/) {
  RememberedPartPoses::SetHeld(m_PartBodies, true);
  m_Poses.RememberUnlessKnown(m_PartBodies);
}

void ExplodingBoatProp::ResetProp() {
  // Held before the poses are written, so the simulation no longer moves the parts.
  RememberedPartPoses::SetHeld(m_PartBodies, true);
  m_Poses.Restore(m_PartBodies);
}

void ExplodingBoatProp::Detonate(int /*areaIndex*/) {
  RememberedPartPoses::Blast(m_PartBodies, CentreOf(m_BlastCenter, *this), kBlastForce, kBlastRadius, kUpwardsModifier,
                             glm::vec3(50.0f));
}

}  // namespace sniper::level
