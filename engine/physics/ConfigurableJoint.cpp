/*
 * Names joint motions, tests whether a joint constrains nothing, and repoints a cloned joint's
 * connected body through the clone map.
 */
#include "engine/physics/ConfigurableJoint.h"

namespace sniper::engine {

const char* ToString(JointMotion motion) {
  switch (motion) {
    case JointMotion::Locked:
      return "Locked";
    case JointMotion::Limited:
      return "Limited";
    case JointMotion::Free:
      return "Free";
  }
  return "?";
}

bool ConfigurableJoint::IsFreeOnEveryAxis() const {
  for (JointMotion motion : {xMotion, yMotion, zMotion, angularXMotion, angularYMotion, angularZMotion}) {
    if (motion != JointMotion::Free) {
      return false;
    }
  }
  return true;
}

void ConfigurableJoint::RemapReferences(const CloneMap& map) {
  // An empty handle stays empty, which leaves the joint tied to the world.
  if (Rigidbody* body = connectedBody.Get()) {
    connectedBody = ComponentHandle<Rigidbody>(static_cast<Rigidbody*>(map.Map(body)));
  }
}

}  // namespace sniper::engine
