/*
 * Sets the animator's left-hand IK goal on each IK pass, from a target node and an on/off flag.
 * With the flag on, the weights and the target's current pose are written; with it off, both
 * weights go to zero.
 */
#include "level/player/LeftHandIKDriver.h"

#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace sniper::level {

// m_Animator is deliberately not copied: a copy starts without one and takes its own in OnStart or
// in its first IK pass.
LeftHandIKDriver::LeftHandIKDriver(const LeftHandIKDriver& other)
    : engine::Component(other),
      engine::AnimatorIkReceiver(other),
      targets::IHandIkDriver(other),
      handTarget(other.handTarget),
      handIKOn(other.handIKOn),
      positionWeight(other.positionWeight),
      rotationWeight(other.rotationWeight) {}

void LeftHandIKDriver::OnStart() { m_Animator = GetGameObject().GetComponent<engine::Animator>(); }

void LeftHandIKDriver::RemapReferences(const engine::CloneMap& map) { handTarget = map.Map(handTarget); }

void LeftHandIKDriver::OnIkPass(engine::Animator& animator, int) {
  // The pass may come before the start callback took the animator; the one passed in is ours.
  if (m_Animator.Get() == nullptr) {
    m_Animator = &animator;
  }
  if (handTarget.Get() == nullptr) {
    return;
  }
  if (handIKOn) {
    ApplyHandPin(animator);
  } else {
    ReleaseHandPin(animator);
  }
}

// Needs a handTarget that resolves, since it is dereferenced without a check; OnIkPass tests it
// first. The pose is read anew on each pass, so the hand follows a moving gun.
void LeftHandIKDriver::ApplyHandPin(engine::Animator& animator) const {
  const engine::Transform& target = handTarget.Get()->GetTransform();
  animator.SetIKPositionWeight(engine::AvatarIkGoal::LeftHand, positionWeight);
  animator.SetIKRotationWeight(engine::AvatarIkGoal::LeftHand, rotationWeight);
  animator.SetIKPosition(engine::AvatarIkGoal::LeftHand, target.GetPosition());
  animator.SetIKRotation(engine::AvatarIkGoal::LeftHand, target.GetRotation());
}

void LeftHandIKDriver::ReleaseHandPin(engine::Animator& animator) {
  animator.SetIKPositionWeight(engine::AvatarIkGoal::LeftHand, 0.0f);
  animator.SetIKRotationWeight(engine::AvatarIkGoal::LeftHand, 0.0f);
}

}  // namespace sniper::level
