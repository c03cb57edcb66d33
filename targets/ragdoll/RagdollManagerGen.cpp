/*
 * Sets a rigged body up once: the base collects its bones, the knees found among them become
 * jointed parts, and the bodies turn kinematic.
 */
#include "targets/ragdoll/RagdollManagerGen.h"

namespace sniper::targets {

void RagdollManagerGen::Initialize() {
  if (m_Initialised) {
    return;
  }
  RagdollManager::Initialize();
  std::vector<int> knees;
  for (const BodyPartInfo& part : Parts()) {
    if (part.bodyPart == BodyPart::LeftKnee || part.bodyPart == BodyPart::RightKnee) {
      knees.push_back(part.index);
    }
  }
  SetJointedParts(knees);
  DisablePhysics(false);
  m_Initialised = true;
}

}  // namespace sniper::targets
