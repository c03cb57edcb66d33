/*
 * Runs the cycle a character goes through when hit: limp under physics, blended back, getting up,
 * animated again. Requests only store flags and data; the late step handles them in a fixed order,
 * first the hit, then the blend, then the advance of the current state. Nothing ragdolls until
 * Initialize has checked the bones and filled the part list, whose index is the bone number used
 * by hits, joints, the rest test and the blend.
 */
#include "targets/ragdoll/RagdollManager.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/loop/FrameScheduler.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "targets/BodyColliderScript.h"

namespace sniper::targets {
namespace {

int LayerOrLog(const std::string& name) {
  const int layer = engine::Layers::NameToLayer(name);
  if (layer < 0) {
    engine::log::Error("RagdollManager: no collider layer is named '{}'", name);
  }
  return layer;
}

}  // namespace

// Copies the authored settings; parts, event handlers and state start fresh, so a copy needs its
// own Initialize and its own handlers.
RagdollManager::RagdollManager(const RagdollManager& other)
    : engine::Component(other),
      RagdollBones(other.RagdollBones),
      activeColLayerName(other.activeColLayerName),
      inactiveColLayerName(other.inactiveColLayerName),
      useJoints(other.useJoints),
      blendTime(other.blendTime),
      hitTimeInterval(other.hitTimeInterval),
      hitInterval(other.hitInterval),
      m_RagdollTimeLimit(other.m_RagdollTimeLimit) {}

// The copied handles still name the source's bones. They must be mapped before Initialize, which
// builds the parts from them.
void RagdollManager::RemapReferences(const engine::CloneMap& map) {
  for (engine::ObjectHandle& bone : RagdollBones) {
    bone = map.Map(bone);
  }
}

// Builds the parts in a local list and takes them over only when every bone passes. A first setup
// that fails leaves m_SetUp false, and ApplyRagdoll then refuses even forced requests.
void RagdollManager::Initialize() {
  m_ActiveLayer = LayerOrLog(activeColLayerName);
  m_InactiveLayer = LayerOrLog(inactiveColLayerName);
  m_Animator = GetGameObject().GetComponent<engine::Animator>();
  if (m_Animator.Get() == nullptr) {
    engine::log::Error("RagdollManager '{}': no animator on the object; it cannot ragdoll", GetGameObject().GetName());
    return;
  }
  if (RagdollBones.empty()) {
    engine::log::Error("RagdollManager '{}': no bones; it cannot ragdoll", GetGameObject().GetName());
    return;
  }
  std::vector<BodyPartInfo> parts;
  bool broken = false;
  for (std::size_t i = 0; i < RagdollBones.size(); ++i) {
    engine::GameObject* bone = RagdollBones[i].Get();
    if (bone == nullptr) {
      engine::log::Error("RagdollManager '{}': bone {} is missing", GetGameObject().GetName(), i);
      broken = true;
      continue;
    }
    BodyPartInfo part;
    part.bone = engine::ObjectHandle(bone);
    engine::Transform* parent = bone->GetTransform().GetParent();
    // Kept because ApplyRagdoll moves bones under the manager when joints are off;
    // BeginBlendCommon puts them back under this parent.
    part.initialParent = parent != nullptr ? engine::ObjectHandle(&parent->GetGameObject()) : engine::ObjectHandle();
    for (engine::Collider* collider : bone->GetComponents<engine::Collider>()) {
      part.colliders.emplace_back(collider);
    }
    part.rigidbody = bone->GetComponent<engine::Rigidbody>();
    if (part.rigidbody.Get() == nullptr) {
      engine::log::Error("RagdollManager '{}': bone '{}' has no rigid body", GetGameObject().GetName(), bone->GetName());
      broken = true;
    }
    if (const auto* script = bone->GetComponent<BodyColliderScript>()) {
      part.bodyPart = script->bodyPart;
      part.index = script->index;
    }
    // A bone without its marker, or marked with another position, would address the wrong bone.
    if (part.index != static_cast<std::int32_t>(i)) {
      engine::log::Error("RagdollManager '{}': bone '{}' is marked with index {}, expected {}",
                         GetGameObject().GetName(), bone->GetName(), part.index, i);
      broken = true;
    }
    part.previousPosition = bone->GetTransform().GetPosition();
    parts.push_back(std::move(part));
  }
  if (broken) {
    return;
  }
  m_Parts = std::move(parts);
  m_InitialLocalPositions.clear();
  for (const BodyPartInfo& part : m_Parts) {
    m_InitialLocalPositions.push_back(part.bone->GetTransform().GetLocalPosition());
  }
  m_AnimatedRotations.assign(m_Parts.size(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  SaveAnimatorSettings();
  // Starts the timer full, so in Timed mode the first hit is accepted at once.
  m_HitTimer = hitTimeInterval;
  m_SetUp = true;
}

// Must run before the first blend: BeginBlendCommon overwrites both settings, and the end of the
// blend and of the get-up bring the saved ones back.
void RagdollManager::SaveAnimatorSettings() {
  if (engine::Animator* animator = m_Animator.Get()) {
    m_SavedUpdateMode = animator->GetUpdateMode();
    m_SavedRootMotion = animator->GetApplyRootMotion();
  }
}

void RagdollManager::RestoreAnimatorSettings() {
  if (engine::Animator* animator = m_Animator.Get()) {
    animator->SetUpdateMode(m_SavedUpdateMode);
    animator->SetApplyRootMotion(m_SavedRootMotion);
  }
}

engine::Transform* RagdollManager::GetRootBone() const {
  if (m_Parts.empty()) {
    return nullptr;
  }
  engine::GameObject* root = m_Parts.front().bone.Get();
  return root != nullptr ? &root->GetTransform() : nullptr;
}

const BodyPartInfo* RagdollManager::GetPart(int index) const {
  return index >= 0 && index < static_cast<int>(m_Parts.size()) ? &m_Parts[static_cast<std::size_t>(index)] : nullptr;
}

// Only the latest request before a late step counts, as each replaces the stored data. The ragdoll
// timer restarts here already, even if the hit gate later refuses the request, so repeated
// requests put off OnTimeEnd.
void RagdollManager::RequestRagdoll(std::vector<int> hitParts, std::optional<glm::vec3> hitVelocity,
                                    std::optional<glm::vec3> bodyVelocity, bool force) {
  m_RagdollTimer = 0.0f;
  m_HitParts = std::move(hitParts);
  m_HitVelocity = hitVelocity;
  m_BodyVelocity = bodyVelocity;
  m_ForceRagdoll = force;
  m_RagdollRequested = true;
}

void RagdollManager::TrackVelocities(float frameSeconds) {
  if (frameSeconds <= 0.0f) {
    return;
  }
  // The bone's Transform holds its body's pose (a dynamic body writes it back after every step,
  // a kinematic one follows it), and reading it costs no lookup in the world.
  for (BodyPartInfo& part : m_Parts) {
    if (const engine::GameObject* bone = part.bone.Get()) {
      const glm::vec3 position = bone->GetTransform().GetPosition();
      part.trackedVelocity = (position - part.previousPosition) / frameSeconds;
      part.previousPosition = position;
    }
  }
}

// Judges the state as it stood before this step's requests. OnBlend refuses hits while the body is
// down, OnGettingUp also during the blend, OnAnimated until the character is fully animated again.
void RagdollManager::UpdateHitGate() {
  m_HitsAccepted = true;
  switch (hitInterval) {
    case HitIntervalMode::Always:
      break;
    case HitIntervalMode::OnBlend:
      m_HitsAccepted = m_State != RagdollState::Ragdoll;
      break;
    case HitIntervalMode::OnGettingUp:
      m_HitsAccepted = m_State != RagdollState::Ragdoll && m_State != RagdollState::Blend;
      break;
    case HitIntervalMode::OnAnimated:
      m_HitsAccepted = m_State == RagdollState::Animated;
      break;
    case HitIntervalMode::Timed:
      // The gate is read before the timer advances. With an interval of 0.25 and frames of 0.1
      // seconds, the steps after a hit see 0, 0.1, 0.2 and 0.3, so the fourth accepts again.
      m_HitsAccepted = m_HitTimer >= hitTimeInterval;
      break;
  }
}

void RagdollManager::Step(float frameSeconds) {
  UpdateHitGate();
  m_HitTimer += frameSeconds;
  // The hit goes before the blend: an accepted one cancels a waiting blend request, a refused one
  // lets the blend start in the same step.
  if (m_RagdollRequested) {
    ApplyRagdoll();
    m_RagdollRequested = false;
  }
  if (m_BlendRequested) {
    BeginBlend();
    m_BlendRequested = false;
  }
  if (m_State == RagdollState::Blend) {
    BlendStep(frameSeconds);
  } else if (m_State == RagdollState::Ragdoll) {
    RagdollStep(frameSeconds);
  }
}

void RagdollManager::ApplyRagdoll() {
  m_RagdollRequested = false;
  if (!m_SetUp || (!m_HitsAccepted && !m_ForceRagdoll)) {
    return;
  }
  // The bodies turn dynamic before they are given velocities, and the animator goes off so it does
  // not pose the bones over the simulation.
  EnablePhysics(true);
  if (engine::Animator* animator = m_Animator.Get()) {
    animator->SetEnabled(false);
  }
  m_State = RagdollState::Ragdoll;
  m_FullRagdoll = true;
  m_RestTimer = 0.0f;
  m_Resting = false;
  m_HitTimer = 0.0f;
  m_BlendRequested = false;
  const std::size_t count = std::min(m_Parts.size(), static_cast<std::size_t>(std::max(BodyPartCount(), 0)));
  // Without joints each bone from 1 on hangs directly under the manager while down, so moving one
  // bone no longer carries its child bones.
  if (!useJoints) {
    for (std::size_t i = 1; i < count; ++i) {
      if (engine::GameObject* bone = m_Parts[i].bone.Get()) {
        bone->GetTransform().SetParent(&GetTransform(), true);
      }
    }
  }
  for (BodyPartInfo& part : m_Parts) {
    if (engine::Rigidbody* body = part.rigidbody.Get()) {
      // Without a body velocity each bone flies on at its own tracked velocity, which carries the
      // animation's motion into the fall.
      body->SetVelocity(m_BodyVelocity.value_or(part.trackedVelocity));
    }
  }
  if (m_HitVelocity.has_value()) {
    for (int index : m_HitParts) {
      if (index < 0 || index >= static_cast<int>(m_Parts.size())) {
        engine::log::Warn("RagdollManager '{}': hit part {} is not a bone", GetGameObject().GetName(), index);
        continue;
      }
      if (engine::Rigidbody* body = m_Parts[static_cast<std::size_t>(index)].rigidbody.Get()) {
        // Replaces the velocity given above instead of adding to it: with a body speed of 2 and a
        // hit speed of 5, the hit bone moves at 5 and the others at 2.
        body->SetVelocity(*m_HitVelocity);
      }
    }
  }
  m_HitVelocity.reset();
  m_BodyVelocity.reset();
  m_HitParts.clear();
  m_ForceRagdoll = false;
  m_MustGetUp = true;
  OnHit.Invoke();
}

// Does nothing when physics is already on, so a second hit on a fallen body leaves gravity and
// layers as they are.
void RagdollManager::EnablePhysics(bool gravity) {
  if (m_PhysicsOn) {
    return;
  }
  for (BodyPartInfo& part : m_Parts) {
    for (const auto& handle : part.colliders) {
      if (engine::Collider* collider = handle.Get()) {
        collider->SetTrigger(false);
      }
    }
    if (engine::Rigidbody* body = part.rigidbody.Get()) {
      body->SetUseGravity(gravity);
      body->SetKinematic(false);
    }
    if (engine::GameObject* bone = part.bone.Get(); bone != nullptr && m_ActiveLayer >= 0) {
      bone->SetLayer(m_ActiveLayer);
    }
  }
  m_BlendTimer = 0.0f;
  m_PhysicsOn = true;
}

// m_PhysicsOn starts true, so the first call after setup takes effect although EnablePhysics never
// ran. Without asTriggers the colliders keep their trigger setting.
void RagdollManager::DisablePhysics(bool asTriggers) {
  if (!m_PhysicsOn) {
    return;
  }
  for (BodyPartInfo& part : m_Parts) {
    if (asTriggers) {
      for (const auto& handle : part.colliders) {
        if (engine::Collider* collider = handle.Get()) {
          collider->SetTrigger(true);
        }
      }
    }
    if (engine::Rigidbody* body = part.rigidbody.Get()) {
      body->SetUseGravity(false);
      body->SetKinematic(true);
    }
    if (engine::GameObject* bone = part.bone.Get(); bone != nullptr && m_InactiveLayer >= 0) {
      bone->SetLayer(m_InactiveLayer);
    }
  }
  m_PhysicsOn = false;
}

void RagdollManager::RagdollStep(float frameSeconds) {
  m_RagdollTimer += frameSeconds;
  UpdateRest(frameSeconds);
  // Fires in every late step from the limit on, not once, while the state stays Ragdoll. A handler
  // can end this by requesting the blend, which then starts in the next late step.
  if (m_RagdollTimer >= m_RagdollTimeLimit && OnTimeEnd.HasHandlers()) {
    OnTimeEnd.Invoke();
  }
}

void RagdollManager::UpdateRest(float frameSeconds) {
  if (frameSeconds <= 0.0f) {
    return;
  }
  bool still = true;
  for (std::size_t i = 0; i < m_Parts.size(); ++i) {
    const float limit = i < 2 ? kRestSpeed : kRestLimbSpeed;
    // Compares squares to avoid a root. A bone at speed 0.8 gives 0.64, which is still for a limb
    // (below 1) but not for bones 0 and 1 (above 0.09).
    still = still && glm::dot(m_Parts[i].trackedVelocity, m_Parts[i].trackedVelocity) < limit * limit;
  }
  if (!still) {
    m_RestTimer = 0.0f;
    m_Resting = false;
    return;
  }
  m_RestTimer += frameSeconds;
  if (m_Resting || m_RestTimer < kRestSeconds) {
    return;
  }
  // Sleep is sent once per rest. With frames of 0.25 seconds the second still frame brings it; any
  // bone moving again starts the count over.
  m_Resting = true;
  for (BodyPartInfo& part : m_Parts) {
    if (engine::Rigidbody* body = part.rigidbody.Get()) {
      body->Sleep();
    }
  }
}

// The order matters: bodies kinematic, bones back under their first parents, poses saved, and only
// then the animator on, so the saved pose is the one the body fell into. On false nothing was
// changed.
bool RagdollManager::BeginBlendCommon() {
  if (m_State != RagdollState::Ragdoll) {
    return false;
  }
  DisablePhysics(false);
  if (useJoints) {
    for (int index : m_JointedParts) {
      if (engine::ConfigurableJoint* joint = m_Parts[static_cast<std::size_t>(index)].joint.Get()) {
        joint->SetLinearMotion(engine::JointMotion::Free);
      }
    }
  } else {
    const std::size_t count = std::min(m_Parts.size(), static_cast<std::size_t>(std::max(BodyPartCount(), 0)));
    for (std::size_t i = 1; i < count; ++i) {
      engine::GameObject* bone = m_Parts[i].bone.Get();
      engine::GameObject* parent = m_Parts[i].initialParent.Get();
      if (bone != nullptr && parent != nullptr) {
        bone->GetTransform().SetParent(&parent->GetTransform(), true);
      }
    }
  }
  for (BodyPartInfo& part : m_Parts) {
    if (engine::GameObject* bone = part.bone.Get()) {
      // Saved in world space, so the blend still starts where the body lies after PlaceOnGround
      // has moved the manager and what hangs below it.
      part.savedRotation = bone->GetTransform().GetRotation();
      part.savedPosition = bone->GetTransform().GetPosition();
    }
  }
  m_BlendTimer = 0.0f;
  if (engine::Animator* animator = m_Animator.Get()) {
    animator->SetEnabled(true);
    animator->SetUpdateMode(engine::AnimatorUpdateMode::Normal);
    animator->SetApplyRootMotion(true);
  }
  m_State = RagdollState::Blend;
  return true;
}

// Masks out both ragdoll layers so the ray does not stop on the bones. The lift lets a point
// exactly on the ground still hit it: from height 0 the ray runs from 0.01 down to -19.99.
void RagdollManager::PlaceOnGround(const glm::vec3& probeStart) {
  engine::LayerMask mask = engine::kAllLayers;
  mask &= ~engine::LayerBit(m_ActiveLayer);
  mask &= ~engine::LayerBit(m_InactiveLayer);
  const glm::vec3 origin = probeStart + glm::vec3(0.0f, kGroundProbeLift, 0.0f);
  engine::RaycastHit hit;
  if (GetScene().GetPhysics().RaycastDown(origin, kGroundProbeDistance, hit, mask)) {
    GetTransform().SetPosition(hit.point);
  } else {
    GetTransform().SetPosition(probeStart);
  }
}

void RagdollManager::BeginBlend() {
  if (!BeginBlendCommon()) {
    return;
  }
  if (m_MustGetUp) {
    if (engine::Animator* animator = m_Animator.Get()) {
      animator->SetApplyRootMotion(false);
    }
    if (engine::Transform* root = GetRootBone()) {
      PlaceOnGround(root->GetPosition());
    }
  }
  OnStartTransition.Invoke();
}

void RagdollManager::BlendStep(float frameSeconds) {
  m_BlendTimer += frameSeconds;
  // With a blendTime of 0.4 and 0.1 seconds gone, t is 0.25; a blendTime of zero gives 1 and
  // finishes in a single step.
  const float t = blendTime > 0.0f ? std::clamp(m_BlendTimer / blendTime, 0.0f, 1.0f) : 1.0f;
  engine::Transform* root = GetRootBone();
  const glm::vec3 animatedRootPosition = root != nullptr ? root->GetPosition() : glm::vec3(0.0f);
  // All animated rotations are read before any is written, because turning a parent also turns its
  // children and would spoil a later read. For the same reason parents must come before children
  // in RagdollBones, or a finished child is turned again.
  for (std::size_t i = 0; i < m_Parts.size(); ++i) {
    if (engine::GameObject* bone = m_Parts[i].bone.Get()) {
      m_AnimatedRotations[i] = bone->GetTransform().GetRotation();
    }
  }
  for (std::size_t i = 0; i < m_Parts.size(); ++i) {
    engine::GameObject* bone = m_Parts[i].bone.Get();
    if (bone == nullptr) {
      continue;
    }
    engine::Transform& transform = bone->GetTransform();
    if (i == 0) {
      transform.SetPosition(glm::mix(m_Parts[i].savedPosition, animatedRootPosition, t));
    } else {
      // Mixes from the current local position, not a saved one. If nothing else writes it, steps
      // at t 0.25 and 0.5 leave 0.75 * 0.5 = 0.375 of the offset, and t 1 removes the rest.
      transform.SetLocalPosition(glm::mix(transform.GetLocalPosition(), m_InitialLocalPositions[i], t));
    }
    transform.SetRotation(glm::slerp(m_Parts[i].savedRotation, m_AnimatedRotations[i], t));
  }
  // A character that must get up waits in GettingUpAnim and sends LastEvent from EndGetUp instead;
  // OnBlendEnd goes out on both paths.
  if (m_BlendTimer >= blendTime) {
    RestoreAnimatorSettings();
    if (m_MustGetUp) {
      m_State = RagdollState::GettingUpAnim;
    } else {
      LastEvent.Invoke();
      m_State = RagdollState::Animated;
    }
    OnBlendEnd.Invoke();
  }
}

// Clears the get-up that ApplyRagdoll set. The state changes before the events go out, so their
// handlers already see Animated.
void RagdollManager::EndGetUp() {
  m_MustGetUp = false;
  RestoreAnimatorSettings();
  m_State = RagdollState::Animated;
  OnGetUpFunc.Invoke();
  LastEvent.Invoke();
}

// Replaces any earlier joints. Bad indices are logged and skipped, which lets other methods index
// m_Parts with this list unchecked. Without useJoints the list is kept but no joint is made.
void RagdollManager::SetJointedParts(const std::vector<int>& partIndices) {
  for (int index : m_JointedParts) {
    BodyPartInfo& part = m_Parts[static_cast<std::size_t>(index)];
    if (engine::ConfigurableJoint* joint = part.joint.Get()) {
      GetScene().DestroyComponent(*joint);
    }
    part.joint = engine::ComponentHandle<engine::ConfigurableJoint>();
  }
  m_JointedParts.clear();
  for (int index : partIndices) {
    if (index < 0 || index >= static_cast<int>(m_Parts.size())) {
      engine::log::Error("RagdollManager '{}': jointed part {} is not a bone", GetGameObject().GetName(), index);
      continue;
    }
    m_JointedParts.push_back(index);
  }
  if (!useJoints) {
    return;
  }
  for (int index : m_JointedParts) {
    BodyPartInfo& part = m_Parts[static_cast<std::size_t>(index)];
    engine::GameObject* bone = part.bone.Get();
    if (bone == nullptr) {
      continue;
    }
    auto& joint = bone->AddComponent<engine::ConfigurableJoint>();
    joint.connectedBody = engine::ComponentHandle<engine::Rigidbody>();
    joint.anchor = glm::vec3(0.0f);
    joint.connectedAnchor = glm::vec3(0.0f);
    joint.linearLimit = 0.0f;
    joint.SetLinearMotion(engine::JointMotion::Free);
    joint.SetAngularMotion(engine::JointMotion::Free);
    joint.configuredInWorldSpace = true;
    part.joint = &joint;
  }
}

void RagdollManager::OnFrameStep(const engine::FrameContext& frame) { TrackVelocities(frame.gameDeltaSeconds); }

void RagdollManager::OnLateFrameStep(const engine::FrameContext& frame) { Step(frame.gameDeltaSeconds); }

}  // namespace sniper::targets
