/*
 * Works out the pose and lens a virtual camera asks for, and mixes two such states. Evaluate
 * starts from the camera's own transform, lets the follow target replace the position, aims from
 * that new position at the look-at target, and writes the pose back. Targets are kept as object
 * handles and resolved on each call, so callers must expect null.
 */
#include "engine/vcam/VirtualCamera.h"

#include <cmath>

#include "engine/math/MathUtil.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace sniper::engine {

namespace {
// Shared by all virtual cameras. It is incremented before use, so the first stamp is 1 and 0 marks
// a camera whose OnEnable has not run.
std::uint64_t s_ActivationCounter = 0;
}  // namespace

const char* ToString(FollowBindingMode mode) {
  switch (mode) {
    case FollowBindingMode::LockToTargetWithWorldUp: return "LockToTargetWithWorldUp";
    case FollowBindingMode::WorldSpace: return "WorldSpace";
  }
  return "Unknown";
}

CameraState BlendCameraStates(const CameraState& from, const CameraState& to, float t) {
  CameraState out;
  out.position = math::Lerp(from.position, to.position, t);
  out.rotation = math::Slerp(from.rotation, to.rotation, t);
  out.lens.fieldOfViewDegrees = math::Lerp(from.lens.fieldOfViewDegrees, to.lens.fieldOfViewDegrees, t);
  out.lens.nearClipPlane = math::Lerp(from.lens.nearClipPlane, to.lens.nearClipPlane, t);
  out.lens.farClipPlane = math::Lerp(from.lens.farClipPlane, to.lens.farClipPlane, t);
  return out;
}

Transform* VirtualCamera::GetFollow() const {
  GameObject* object = m_Follow.Get();
  return object == nullptr ? nullptr : &object->GetTransform();
}

void VirtualCamera::SetFollow(Transform* target) {
  m_Follow = target == nullptr ? ObjectHandle() : ObjectHandle(&target->GetGameObject());
}

Transform* VirtualCamera::GetLookAt() const {
  GameObject* object = m_LookAt.Get();
  return object == nullptr ? nullptr : &object->GetTransform();
}

void VirtualCamera::SetLookAt(Transform* target) {
  m_LookAt = target == nullptr ? ObjectHandle() : ObjectHandle(&target->GetGameObject());
}

void VirtualCamera::OnEnable() { m_ActivationStamp = ++s_ActivationCounter; }

void VirtualCamera::RemapReferences(const CloneMap& map) {
  m_Follow = map.Map(m_Follow);
  m_LookAt = map.Map(m_LookAt);
}

CameraState VirtualCamera::Evaluate() {
  Transform& own = GetTransform();
  CameraState state;
  state.position = own.GetPosition();
  state.rotation = own.GetRotation();
  state.lens = m_Lens;
  if (const Transform* follow = GetFollow()) {
    glm::vec3 offset = m_Body.GetFollowOffset();
    if (m_Body.GetBindingMode() == FollowBindingMode::LockToTargetWithWorldUp) {
      const glm::vec3 forward = follow->Forward();
      const glm::vec3 flat(forward.x, 0.0f, forward.z);
      // A target facing straight up or down has no heading: forward (0, -1, 0) flattens to (0, 0,
      // 0), which cannot be normalized. The offset then stays in world axes.
      if (glm::length(flat) > 1.0e-5f) {
        offset = math::LookRotation(glm::normalize(flat)) * offset;
      }
    }
    state.position = follow->GetPosition() + offset;
  }
  if (const Transform* lookAt = GetLookAt()) {
    const glm::vec3 toTarget = lookAt->GetPosition() - state.position;
    // Without a usable direction the rotation set above stands, except in the case below.
    if (glm::length(toTarget) > 1.0e-5f) {
      state.rotation = math::LookRotation(toTarget);
    } else if (lookAt == GetFollow()) {
      // Looking at what it follows from no distance: it takes that target's facing.
      state.rotation = lookAt->GetRotation();
    }
  }
  // This pose is the next call's starting point wherever no target overrides it.
  own.SetPositionAndRotation(state.position, state.rotation);
  return state;
}

}  // namespace sniper::engine
