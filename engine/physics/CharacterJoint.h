#pragma once

#include <cstdint>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/physics/Rigidbody.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace sniper::engine {

// How a character joint lets its body turn against the connected one.
//   ConeTwist  the twist axis swings inside a cone (two half-angles) and twists within +-twist
//   Hinge      the body turns about the axis only, between the low and the high angle
enum class CharacterJointKind : std::uint8_t { ConeTwist = 0, Hinge = 1 };
const char* ToString(CharacterJointKind kind);

// A limited joint between the rigid body on its own object and the connected body (a bone and its
// parent bone). The limits are measured from the rest pose: the pose of both bodies when
// ConfigureFromCurrentPose ran (a rig calls it once it is built). The world solves the joint only
// while both bodies take part and at least one is dynamic, so an animated (kinematic) rig costs
// the solver nothing. Angles in degrees.
class CharacterJoint : public Component {
 public:
  CharacterJoint() = default;
  CharacterJoint(const CharacterJoint& other) = default;

  ComponentHandle<Rigidbody> connectedBody;
  CharacterJointKind kind = CharacterJointKind::ConeTwist;
  // The pivot in the own object's local space.
  glm::vec3 anchor{0.0f};
  // Own local axes: the twist axis of a cone (or the hinge axis), and a second axis across it.
  glm::vec3 axis{0.0f, -1.0f, 0.0f};
  glm::vec3 swingAxis{1.0f, 0.0f, 0.0f};
  // Cone: swing half-angles about the swing axis and about the third axis, twist +-.
  float swingLimit1 = 30.0f;
  float swingLimit2 = 30.0f;
  float twistLimit = 20.0f;
  // Hinge: the turn about the axis from the rest pose.
  float lowLimit = -10.0f;
  float highLimit = 120.0f;

  // Records the connected body's frame of the pivot as the bodies stand now.
  void ConfigureFromCurrentPose();
  bool IsConfigured() const { return m_Configured; }
  // The joint frame (pivot and axes) in the own object's, and in the connected object's space.
  glm::vec3 GetConnectedAnchor() const { return m_ConnectedAnchor; }
  glm::quat GetOwnFrame() const;
  glm::quat GetConnectedFrame() const { return m_ConnectedFrame; }
  // The turn of the own frame against the connected one now, split as the limits count it:
  // x = twist (or hinge angle), y and z = the swing about the two cross axes. Degrees.
  glm::vec3 MeasureAngles() const;

  void OnEnable() override;
  void OnDisable() override;
  void RemapReferences(const CloneMap& map) override;

 private:
  glm::vec3 m_ConnectedAnchor{0.0f};
  glm::quat m_ConnectedFrame{1.0f, 0.0f, 0.0f, 0.0f};
  bool m_Configured = false;
};

}  // namespace sniper::engine
