/*
 * Stores one local pose per part object and switches the parts' bodies between held and free.
 * Recording and restoring share the map, while the static methods need no instance and work on
 * whatever list they get. An owner has to record before a blast moves the parts.
 */
#include "level/props/RememberedPartPoses.h"

#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace sniper::level {

void RememberedPartPoses::RememberUnlessKnown(const std::vector<engine::ObjectHandle>& parts) {
  for (const engine::ObjectHandle& part : parts) {
    if (engine::GameObject* object = part.Get()) {
      const engine::Transform& transform = object->GetTransform();
      // try_emplace leaves an existing entry alone: a part recorded at (0, 1, 0) and prepared
      // again at (4, 0, 2) still goes back to (0, 1, 0).
      m_Poses.try_emplace(object->GetInstanceId(), Pose{transform.GetLocalPosition(), transform.GetLocalEulerAngles()});
    }
  }
}

void RememberedPartPoses::Restore(const std::vector<engine::ObjectHandle>& parts) const {
  for (const engine::ObjectHandle& part : parts) {
    engine::GameObject* object = part.Get();
    if (object == nullptr) {
      continue;
    }
    if (auto it = m_Poses.find(object->GetInstanceId()); it != m_Poses.end()) {
      object->GetTransform().SetLocalPosition(it->second.localPosition);
      object->GetTransform().SetLocalEulerAngles(it->second.localEulerDegrees);
    }
  }
}

void RememberedPartPoses::SetHeld(const std::vector<engine::ObjectHandle>& parts, bool held) {
  for (const engine::ObjectHandle& part : parts) {
    engine::GameObject* object = part.Get();
    // A part whose object is gone gives a null body, so it is skipped like one without a body.
    if (engine::Rigidbody* body = object != nullptr ? object->GetComponent<engine::Rigidbody>() : nullptr) {
      body->SetKinematic(held);
      body->SetUseGravity(!held);
    }
  }
}

void RememberedPartPoses::Blast(const std::vector<engine::ObjectHandle>& parts, const glm::vec3& centre, float force,
                                float radius, float upwardsModifier, const glm::vec3& torque) {
  // Freed first, since a kinematic body does not respond to forces.
  SetHeld(parts, false);
  for (const engine::ObjectHandle& part : parts) {
    engine::GameObject* object = part.Get();
    if (engine::Rigidbody* body = object != nullptr ? object->GetComponent<engine::Rigidbody>() : nullptr) {
      body->AddExplosionForce(force, centre, radius, upwardsModifier, engine::ForceMode::Force);
      // A zero torque skips the call, so the parts get the push alone.
      if (torque != glm::vec3(0.0f)) {
        body->AddTorque(torque, engine::ForceMode::Force);
      }
    }
  }
}

}  // namespace sniper::level
