/*
 * Keeps weak lists of a target's debris bodies and colliders and moves them between rest and
 * flight. SavePoses records where the pieces rest, LaunchFrom hands them to the physics, and
 * RestorePoses stills them and puts them back. Poses are keyed by object id, so SavePoses must run
 * while the pieces are at rest and before the first launch.
 */
#include "targets/destructibles/DebrisSet.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"

namespace sniper::targets {

void DebrisSet::SetPieces(std::vector<engine::ComponentHandle<engine::Rigidbody>> bodies,
                          std::vector<engine::ComponentHandle<engine::Collider>> colliders) {
  m_Bodies = std::move(bodies);
  m_Colliders = std::move(colliders);
  // Old poses belong to the previous pieces' ids, so they go with them.
  m_Poses.clear();
}

std::vector<engine::Rigidbody*> DebrisSet::GetBodies() const {
  std::vector<engine::Rigidbody*> bodies;
  bodies.reserve(m_Bodies.size());
  for (const auto& handle : m_Bodies) {
    if (engine::Rigidbody* body = handle.Get()) {
      bodies.push_back(body);
    }
  }
  return bodies;
}

void DebrisSet::SavePoses() {
  for (engine::Rigidbody* body : GetBodies()) {
    const engine::GameObject& object = body->GetGameObject();
    const engine::Transform& transform = object.GetTransform();
    // try_emplace keeps the first pose stored for an id, so saving again after a launch cannot
    // overwrite the rest pose. Call ClearPoses first to take new ones.
    m_Poses.try_emplace(object.GetInstanceId(), Pose{transform.GetLocalPosition(), transform.GetLocalRotation()});
  }
}

void DebrisSet::RestorePoses() {
  for (engine::Rigidbody* body : GetBodies()) {
    body->SetVelocity(glm::vec3(0.0f));
    body->SetAngularVelocity(glm::vec3(0.0f));
    body->SetKinematic(true);
    body->SetUseGravity(false);
    engine::GameObject& object = body->GetGameObject();
    // A piece with no stored pose is still stopped and made kinematic, but stays where it is.
    if (const auto it = m_Poses.find(object.GetInstanceId()); it != m_Poses.end()) {
      object.GetTransform().SetLocalPosition(it->second.localPosition);
      object.GetTransform().SetLocalRotation(it->second.localRotation);
    }
  }
}

void DebrisSet::SetCollidersEnabled(bool enabled) const {
  for (const auto& handle : m_Colliders) {
    if (engine::Collider* collider = handle.Get()) {
      collider->SetEnabled(enabled);
    }
  }
}

void DebrisSet::LaunchFrom(const glm::vec3& centre, const Launch& launch) const {
  for (engine::Rigidbody* body : GetBodies()) {
    // A kinematic body ignores forces, so this has to come before the blast and the torque.
    body->SetKinematic(false);
    body->SetUseGravity(true);
    body->AddExplosionForce(launch.force, centre, launch.radius, launch.upwardsModifier);
    body->AddTorque(launch.torque);
  }
}

}  // namespace sniper::targets
