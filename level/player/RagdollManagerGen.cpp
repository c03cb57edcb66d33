/*
 * The first call runs the base set-up, then passes the part indices of both knees on as jointed
 * and calls DisablePhysics(false); later calls return at once.
 */
#include "level/player/RagdollManagerGen.h"

namespace sniper::level {

void RagdollManagerGen::Initialize() {
  if (m_Initialised) {
    return;
  }
  RagdollManager::Initialize();
  std::vector<int> knees;
  for (const BodyPartInfo& part : Parts()) {
    if (part.bodyPart == targets::BodyPart::LeftKnee || part.bodyPart == targets::BodyPart::RightKnee) {
      knees.push_back(part.index);
    }
  }
  SetJointedParts(knees);
  DisablePhysics(false);
  m_Initialised = true;
}

}  // namespace sniper::level
