/*
 * Records the rest pose of a limited joint between two bodies and measures how far they have
 * turned from it. ConfigureFromCurrentPose stores the pivot and joint frame in the connected
 * body's space, or in world space without one, and MeasureAngles later compares the own frame with
 * that stored one. Both go through GetOwnFrame, so changing kind, axis or swingAxis after
 * configuring shifts the measured angles until the rest pose is recorded again. The joint is
 * handed to the physics world only once it is both configured and enabled.
 */
#include "engine/physics/CharacterJoint.h"

#include <cmath>

#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"

namespace sniper::engine {

namespace {

// A frame whose first column is the twist axis (cone) or whose third is the hinge axis, as the
// solver counts them.
glm::quat FrameOf(CharacterJointKind kind, glm::vec3 axis, glm::vec3 cross) {
  axis = glm::dot(axis, axis) > 1e-12f ? glm::normalize(axis) : glm::vec3(0.0f, -1.0f, 0.0f);
  // Keeps only the part of cross at right angles to axis: with axis (0,-1,0), a cross of (1,-1,0)
  // becomes (1,0,0).
  cross -= axis * glm::dot(axis, cross);
  // Nothing is left when cross was zero or parallel to axis, so X stands in, or Y when axis lies
  // near X.
  if (glm::dot(cross, cross) < 1e-12f) {
    cross = std::abs(axis.x) < 0.9f ? glm::vec3(1.0f, 0.0f, 0.0f) : glm::vec3(0.0f, 1.0f, 0.0f);
    cross -= axis * glm::dot(axis, cross);
  }
  cross = glm::normalize(cross);
  glm::mat3 basis;
  if (kind == CharacterJointKind::Hinge) {
    basis[0] = cross;
    basis[1] = glm::cross(axis, cross);
    basis[2] = axis;
  } else {
    basis[0] = axis;
    basis[1] = cross;
    basis[2] = glm::cross(axis, cross);
  }
  return glm::normalize(glm::quat_cast(basis));
}

}  // namespace

const char* ToString(CharacterJointKind kind) {
  switch (kind) {
    case CharacterJointKind::ConeTwist:
      return "ConeTwist";
    case CharacterJointKind::Hinge:
      return "Hinge";
  }
  return "?";
}

glm::quat CharacterJoint::GetOwnFrame() const { return FrameOf(kind, axis, swingAxis); }

void CharacterJoint::ConfigureFromCurrentPose() {
  const Transform& own = GetTransform();
  const Rigidbody* other = connectedBody.Get();
  const glm::vec3 pivot = own.TransformPoint(anchor);
  const glm::quat frame = own.GetRotation() * GetOwnFrame();
  if (other != nullptr) {
    const Transform& connected = other->GetTransform();
    m_ConnectedAnchor = connected.InverseTransformPoint(pivot);
    m_ConnectedFrame = glm::normalize(glm::inverse(connected.GetRotation()) * frame);
  } else {
    m_ConnectedAnchor = pivot;
    m_ConnectedFrame = frame;
  }
  m_Configured = true;
  if (IsActiveAndEnabled()) {
    GetScene().GetPhysics().AddJoint(*this);
  }
}

glm::vec3 CharacterJoint::MeasureAngles() const {
  const glm::quat own = GetTransform().GetRotation() * GetOwnFrame();
  const Rigidbody* other = connectedBody.Get();
  const glm::quat connected =
      (other != nullptr ? other->GetTransform().GetRotation() : glm::quat(1.0f, 0.0f, 0.0f, 0.0f)) * m_ConnectedFrame;
  glm::quat q = glm::normalize(glm::inverse(connected) * own);
  // q and -q are the same turn; a non-negative w keeps the angles within 180 degrees either way,
  // so a hinge at -30 does not read as 330.
  if (q.w < 0.0f) {
    q = -q;
  }
  if (kind == CharacterJointKind::Hinge) {
    return glm::vec3(glm::degrees(2.0f * std::atan2(q.z, q.w)), 0.0f, 0.0f);
  }
  // Swing then twist: the twist is the part of the turn about the first axis.
  const float twistLength = std::sqrt(q.x * q.x + q.w * q.w);
  // At a half-turn swing x and w both vanish and the twist is undefined, so it counts as none.
  const glm::quat twist = twistLength > 1e-6f ? glm::quat(q.w / twistLength, q.x / twistLength, 0.0f, 0.0f)
                                               : glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
  const glm::quat swing = q * glm::inverse(twist);
  const float swingAngle = 2.0f * std::acos(std::clamp(swing.w, -1.0f, 1.0f));
  const glm::vec3 swingVector(swing.x, swing.y, swing.z);
  const float length = glm::length(swingVector);
  const glm::vec3 swingAxisNow = length > 1e-6f ? swingVector / length : glm::vec3(0.0f);
  return glm::vec3(glm::degrees(2.0f * std::atan2(twist.x, twist.w)), glm::degrees(swingAngle * swingAxisNow.y),
                   glm::degrees(swingAngle * swingAxisNow.z));
}

void CharacterJoint::OnEnable() {
  // Before ConfigureFromCurrentPose has run there is no rest pose to hold, so enabling adds
  // nothing.
  if (m_Configured) {
    GetScene().GetPhysics().AddJoint(*this);
  }
}

void CharacterJoint::OnDisable() { GetScene().GetPhysics().RemoveJoint(*this); }

void CharacterJoint::RemapReferences(const CloneMap& map) {
  if (Rigidbody* body = connectedBody.Get()) {
    connectedBody = ComponentHandle<Rigidbody>(static_cast<Rigidbody*>(map.Map(body)));
  }
}

}  // namespace sniper::engine
