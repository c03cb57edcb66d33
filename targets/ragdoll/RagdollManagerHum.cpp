/*
 * Adds get-up animations to the base ragdoll for a human body. Initialize hangs a helper node on
 * the root bone, with the manager's own rotation. When a blend starts, that node tells which side
 * of the fallen body is up, which picks the get-up state and the direction the manager turns to
 * before it is set on the ground.
 */
#include "targets/ragdoll/RagdollManagerHum.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"

namespace sniper::targets {
namespace {

// Turns an object to face along a flat direction; a vertical direction leaves it as it is.
void FaceFlat(engine::Transform& transform, glm::vec3 direction) {
  direction.y = 0.0f;
  // The squared limit stands for a flat length of 0.0001; below it, normalizing would divide by
  // almost nothing.
  if (glm::dot(direction, direction) < 1e-8f) {
    return;
  }
  transform.LookAt(transform.GetPosition() + glm::normalize(direction));
}

}  // namespace

RagdollManagerHum::RagdollManagerHum(const RagdollManagerHum& other)
    : RagdollManager(other),
      IHumanRagdoll(other),
      enableGetUpAnimation(other.enableGetUpAnimation),
      nameOfGetUpFromBackState(other.nameOfGetUpFromBackState),
      nameOfGetUpFromFrontState(other.nameOfGetUpFromFrontState) {}

void RagdollManagerHum::Initialize() {
  if (m_Initialised) {
    return;
  }
  RagdollManager::Initialize();
  if (engine::Transform* root = GetRootBone()) {
    engine::GameObject& node = GetScene().CreateObject(kOrientationNodeName);
    node.GetTransform().SetPositionAndRotation(root->GetPosition(), GetTransform().GetRotation());
    node.GetTransform().SetParent(root, true);
    m_OrientationNode = engine::ObjectHandle(&node);
  }
  SaveAnimatorSettings();
  if (IsSetUp()) {
    SetJointedParts({kLeftKneePart, kRightKneePart});
  }
  m_Initialised = true;
  DisablePhysics(false);
}

void RagdollManagerHum::BeginBlend() {
  if (!BeginBlendCommon()) {
    return;
  }
  if (MustGetUp()) {
    engine::Animator* animator = GetAnimator();
    if (animator != nullptr) {
      animator->SetApplyRootMotion(false);
    }
    engine::GameObject* node = m_OrientationNode.Get();
    engine::Transform* root = GetRootBone();
    // Read before the manager turns, since turning it can move the node along with the bones.
    const glm::vec3 probeStart =
        node != nullptr ? node->GetTransform().GetPosition() : (root != nullptr ? root->GetPosition() : GetTransform().GetPosition());
    if (enableGetUpAnimation && node != nullptr) {
      const engine::Transform& orientation = node->GetTransform();
      // With the node's forward at (0, 1, 0) and its up at (0, 0, 1) the chest is up, and the
      // manager faces (0, 0, -1), from head to feet. Face down, it faces along the node's up
      // instead.
      const bool chestUp = orientation.Forward().y > 0.0f;
      if (animator != nullptr) {
        animator->CrossFade(chestUp ? nameOfGetUpFromFrontState : nameOfGetUpFromBackState, 0.0f, 0, 0.0f);
      }
      FaceFlat(GetTransform(), chestUp ? -orientation.Up() : orientation.Up());
    }
    PlaceOnGround(probeStart);
  }
  OnStartTransition.Invoke();
}

void RagdollManagerHum::RequestRagdoll(const std::vector<int>& parts, const glm::vec3& partVelocity,
                                       std::optional<glm::vec3> bodyVelocity, bool force) {
  RagdollManager::RequestRagdoll(parts, partVelocity, bodyVelocity, force);
}

// Setup checked each index against its position, so this gives 0, 1, 2 and so on, or an empty list
// without parts.
std::vector<int> RagdollManagerHum::GetBoneIndices() const {
  std::vector<int> indices;
  for (const BodyPartInfo& part : Parts()) {
    indices.push_back(part.index);
  }
  return indices;
}

}  // namespace sniper::targets
