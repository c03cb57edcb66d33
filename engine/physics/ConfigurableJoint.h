#pragma once

#include <cstdint>

#include <glm/glm.hpp>

#include "engine/physics/Rigidbody.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace sniper::engine {

// How a joint treats one axis of motion.
enum class JointMotion : std::uint8_t { Locked = 0, Limited = 1, Free = 2 };
const char* ToString(JointMotion motion);

// A six-axis joint between the rigid body on its own object and a connected body (none: the
// world). The record holds the set-up a rig asks for; the world solves no locked or limited axis
// yet, so only joints that are free on every axis (the only kind the rigs use today, which
// constrain nothing) behave as described.
class ConfigurableJoint : public Component {
 public:
  ConfigurableJoint() = default;
  ConfigurableJoint(const ConfigurableJoint& other) = default;

  ComponentHandle<Rigidbody> connectedBody;
  glm::vec3 anchor{0.0f};
  glm::vec3 connectedAnchor{0.0f};
  // Metres each limited linear axis may travel from the anchor.
  float linearLimit = 0.0f;
  JointMotion xMotion = JointMotion::Locked;
  JointMotion yMotion = JointMotion::Locked;
  JointMotion zMotion = JointMotion::Locked;
  JointMotion angularXMotion = JointMotion::Locked;
  JointMotion angularYMotion = JointMotion::Locked;
  JointMotion angularZMotion = JointMotion::Locked;
  bool configuredInWorldSpace = false;

  void SetLinearMotion(JointMotion motion) { xMotion = yMotion = zMotion = motion; }
  void SetAngularMotion(JointMotion motion) { angularXMotion = angularYMotion = angularZMotion = motion; }
  bool IsFreeOnEveryAxis() const;

  void RemapReferences(const CloneMap& map) override;
};

}  // namespace sniper::engine
