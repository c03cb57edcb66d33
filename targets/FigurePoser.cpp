/*
 * Turns an animator's state name into bone transforms for a figure made of eleven rigid parts.
 * Each late step, Evaluate reads the state, asks PoseFor for a target, eases m_Current toward it
 * and has Write place the bones. ApplyHolds then works on top of the written bones, placing the
 * held object and bending the arms toward their goals by two-bone IK. That order matters, because
 * the solve starts from wherever the pose left the arms. Most of the private state serves to skip
 * work for a figure whose pose and hand goal have not changed.
 */
#include "targets/FigurePoser.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/animation/TwoBoneIk.h"
#include "engine/loop/FrameScheduler.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "targets/ragdoll/RagdollManager.h"

namespace sniper::targets {

namespace {

// Indices into the rotations, m_Bones, m_RestPositions and m_Pivots arrays. The order has to match
// the one the builder fills them in; the enum is unscoped so that its values index directly.
enum Bone : int {
  kPelvis = 0,
  kChest = 1,
  kHead = 2,
  kUpperArmL = 3,
  kUpperArmR = 4,
  kForearmL = 5,
  kForearmR = 6,
  kThighL = 7,
  kThighR = 8,
  kShinL = 9,
  kShinR = 10,
};

// Turns in degrees about the bone's own axes. Positive X swings a hanging limb's end backward
// (and tips an upright bone forward); positive Z swings it toward +X.
glm::quat Rx(float degrees) { return glm::angleAxis(glm::radians(degrees), glm::vec3(1.0f, 0.0f, 0.0f)); }
glm::quat Rz(float degrees) { return glm::angleAxis(glm::radians(degrees), glm::vec3(0.0f, 0.0f, 1.0f)); }
// Positive Y turns +Z, the facing, toward +X.
glm::quat Ry(float degrees) { return glm::angleAxis(glm::radians(degrees), glm::vec3(0.0f, 1.0f, 0.0f)); }

enum class Stance : std::uint8_t { Stand, Crouch, Kneel, Sit, Prone, Walk, Run, CrouchRun, Crawl };

// Matches by case-sensitive substring, and the order of the tests decides. "CrouchRun" also
// contains "Run" and "Crouch", so it must be tested before both. A name with "Run" and "Stop" is
// not a run and falls through to the later words. An empty or unknown name gives Stand.
Stance StanceOf(std::string_view state) {
  const auto has = [state](std::string_view word) { return state.find(word) != std::string_view::npos; };
  if (has("Crawl")) {
    return Stance::Crawl;
  }
  if (has("CrouchRun")) {
    return Stance::CrouchRun;
  }
  if (has("Run") && !has("Stop")) {
    return Stance::Run;
  }
  if (has("Walk")) {
    return Stance::Walk;
  }
  if (has("Prone")) {
    return Stance::Prone;
  }
  if (has("Kneel")) {
    return Stance::Kneel;
  }
  if (has("Sit")) {
    return Stance::Sit;
  }
  if (has("Crouch") || has("GetUp") || has("PoseChange")) {
    return Stance::Crouch;
  }
  return Stance::Stand;
}

// Replaces the arm turns outright. The order of the cases is a priority: a hostage keeps its hands
// up even when prone, a prone player gets the prone arms, and firing only matters for an upright
// soldier.
void SetArms(FigurePose& pose, FigureRole role, bool firing, bool prone) {
  auto& r = pose.rotations;
  if (role == FigureRole::Hostage) {
    // Hands up behind the head: no rifle, and a shape no soldier makes.
    r[kUpperArmL] = Rz(-40.0f) * Rx(-150.0f);
    r[kUpperArmR] = Rz(40.0f) * Rx(-150.0f);
    r[kForearmL] = Rx(-100.0f);
    r[kForearmR] = Rx(-100.0f);
    return;
  }
  if (prone) {
    r[kUpperArmL] = Rz(25.0f) * Rx(-150.0f);
    r[kUpperArmR] = Rz(-10.0f) * Rx(-150.0f);
    r[kForearmL] = Rx(-20.0f);
    r[kForearmR] = Rx(-40.0f);
    return;
  }
  if (role == FigureRole::Player) {
    // Shouldering the battle gun: the chest turns its left side toward the aim and the head
    // turns back along the gun; the elbows bend outward, and the holds place the hands.
    r[kChest] = r[kChest] * Ry(30.0f);
    r[kHead] = r[kHead] * Ry(-30.0f);
    r[kUpperArmL] = Rz(-35.0f) * Rx(-70.0f);
    r[kUpperArmR] = Rz(35.0f) * Rx(-35.0f);
    r[kForearmL] = Rx(-40.0f);
    r[kForearmR] = Rx(-100.0f);
    return;
  }
  if (firing) {
    r[kUpperArmL] = Rz(30.0f) * Rx(-85.0f);
    r[kUpperArmR] = Rz(-8.0f) * Rx(-80.0f);
    r[kForearmL] = Rx(-15.0f);
    r[kForearmR] = Rx(-45.0f);
    return;
  }
  r[kUpperArmL] = Rz(25.0f) * Rx(-55.0f);
  r[kUpperArmR] = Rz(-10.0f) * Rx(-40.0f);
  r[kForearmL] = Rx(-70.0f);
  r[kForearmR] = Rx(-75.0f);
}

// Multiplies onto the thighs and shins already set, so the cycle swings around the stance. With
// swing 25 and bend 35 at a phase of a quarter turn, s is 1: the left thigh goes 25 degrees
// forward, the right 25 back, and only the left shin bends, by 35. Half a cycle later the sides
// swap.
void SetLegCycle(FigurePose& pose, float phase, float swing, float bend) {
  const float s = std::sin(phase);
  auto& r = pose.rotations;
  r[kThighL] = r[kThighL] * Rx(-swing * s);
  r[kThighR] = r[kThighR] * Rx(swing * s);
  r[kShinL] = r[kShinL] * Rx(bend * std::max(0.0f, s));
  r[kShinR] = r[kShinR] * Rx(bend * std::max(0.0f, -s));
}

// The angle in radians. The absolute value is there because q and -q are the same rotation; the
// clamp keeps rounding above 1 from making acos return NaN.
float AngleBetween(const glm::quat& a, const glm::quat& b) {
  return 2.0f * std::acos(std::min(1.0f, std::abs(glm::dot(a, b))));
}

}  // namespace

const char* ToString(FigureRole role) {
  switch (role) {
    case FigureRole::Soldier:
      return "Soldier";
    case FigureRole::Hostage:
      return "Hostage";
    case FigureRole::Player:
      return "Player";
  }
  // Reached only by a value outside the enumerators.
  return "?";
}

// One full cycle is two steps: at 6.3 rad/s a walk cycle takes about 1 second, and at 9 a run
// cycle about 0.7. A rate of 0 also tells Evaluate that the pose can settle.
float FigurePoser::CycleRate(std::string_view baseState) {
  switch (StanceOf(baseState)) {
    case Stance::Walk:
      return 6.3f;
    case Stance::Run:
    case Stance::CrouchRun:
      return 9.0f;
    case Stance::Crawl:
      return 4.0f;
    default:
      return 0.0f;
  }
}

FigurePose FigurePoser::PoseFor(std::string_view baseState, bool firing, FigureRole role, float phase) {
  FigurePose pose;
  auto& r = pose.rotations;
  const Stance stance = StanceOf(baseState);
  bool prone = false;
  switch (stance) {
    case Stance::Stand:
      break;
    case Stance::Walk:
      SetLegCycle(pose, phase, 25.0f, 35.0f);
      // The absolute sine peaks twice per cycle, once for each step, so the pelvis bobs between
      // -0.02 and 0.
      pose.pelvisOffset.y = -0.02f + 0.02f * std::abs(std::sin(phase));
      break;
    case Stance::Run:
      r[kChest] = Rx(12.0f);
      SetLegCycle(pose, phase, 45.0f, 80.0f);
      pose.pelvisOffset.y = -0.05f + 0.04f * std::abs(std::sin(phase));
      break;
    case Stance::Crouch:
    case Stance::CrouchRun:
      pose.pelvisOffset.y = -0.4f;
      r[kChest] = Rx(20.0f);
      // A shin's turn adds to its thigh's: -80 + 105 and -70 + 95 both leave the shins 25 degrees
      // back from vertical.
      r[kThighL] = Rx(-80.0f);
      r[kThighR] = Rx(-70.0f);
      r[kShinL] = Rx(105.0f);
      r[kShinR] = Rx(95.0f);
      if (stance == Stance::CrouchRun) {
        SetLegCycle(pose, phase, 20.0f, 20.0f);
      }
      break;
    case Stance::Kneel:
      pose.pelvisOffset.y = -0.41f;
      r[kChest] = Rx(5.0f);
      r[kThighL] = Rx(-8.0f);
      r[kThighR] = Rx(-8.0f);
      r[kShinL] = Rx(88.0f);
      r[kShinR] = Rx(88.0f);
      break;
    case Stance::Sit:
      pose.pelvisOffset.y = -0.7f;
      r[kChest] = Rx(-5.0f);
      r[kThighL] = Rz(8.0f) * Rx(-105.0f);
      r[kThighR] = Rz(-8.0f) * Rx(-105.0f);
      r[kShinL] = Rx(95.0f);
      r[kShinR] = Rx(95.0f);
      break;
    case Stance::Prone:
    case Stance::Crawl:
      // Face down, head along the facing: the pelvis tips forward and the rest follows it.
      prone = true;
      pose.pelvisOffset = glm::vec3(0.0f, -0.86f, -0.1f);
      r[kPelvis] = Rx(90.0f);
      // Takes back 60 of the 90 degrees the pelvis tipped, so the face looks ahead instead of into
      // the ground.
      r[kHead] = Rx(-60.0f);
      r[kThighL] = Rz(-6.0f);
      r[kThighR] = Rz(6.0f);
      if (stance == Stance::Crawl) {
        SetLegCycle(pose, phase, 15.0f, 30.0f);
      }
      break;
  }
  // Last, because the player's arms build on the chest and head turns the stance has set.
  SetArms(pose, role, firing, prone);
  return pose;
}

void FigurePoser::OnStart() {
  m_Animator = GetGameObject().GetComponent<engine::Animator>();
  m_Ragdoll = GetGameObject().GetComponent<RagdollManager>();
  // Without the snap the figure would ease out of the identity pose in its first visible frames.
  SnapToPose();
}

void FigurePoser::SnapToPose() { Evaluate(0.0f, true); }

void FigurePoser::OnLateFrameStep(const engine::FrameContext& frame) {
  const bool wrote = Evaluate(frame.gameDeltaSeconds, false);
  // A still figure whose hand goal stays put keeps the arms the last solve gave it.
  glm::vec4 goal{0.0f};
  if (const engine::Animator* animator = m_Animator.Get()) {
    const engine::IkGoalState& hand = animator->GetLastIk().Goal(engine::AvatarIkGoal::LeftHand);
    if (hand.positionWeight > 0.0f) {
      // Kept in the figure's space, so a figure that moves together with its goal does not count
      // as a changed goal.
      goal = glm::vec4(GetGameObject().GetTransform().InverseTransformPoint(hand.position), hand.positionWeight);
    }
  }
  // The weight is the fourth component, so a goal that fades out also counts as a change and the
  // arm can return to the pose.
  const bool goalMoved = glm::any(glm::greaterThan(glm::abs(goal - m_LastHandGoal), glm::vec4(1e-4f)));
  m_LastHandGoal = goal;
  if (!wrote && !goalMoved) {
    return;
  }
  if (!wrote && m_Reached) {
    // The solve starts from the pose, not from the last solve.
    Write();
  }
  if (wrote || m_Reached || goal.w > 0.0f || m_Held.IsAlive()) {
    ApplyHolds();
  }
}

bool FigurePoser::Evaluate(float deltaSeconds, bool snap) {
  const engine::Animator* animator = m_Animator.Get();
  // The handle is typed as a plain component, but OnStart stores only a RagdollManager in it,
  // which makes the static cast valid.
  const auto* ragdoll = static_cast<const RagdollManager*>(m_Ragdoll.Get());
  const RagdollState ragdollState = ragdoll != nullptr ? ragdoll->GetState() : RagdollState::Animated;
  if (ragdollState == RagdollState::Ragdoll || (animator != nullptr && !animator->IsEnabled())) {
    // Physics holds the bones; the next free frame writes the pose again.
    m_WasFree = false;
    return false;
  }
  // The blend back overwrote the bones last frame and reads the animated pose after this.
  const bool forced = snap || ragdollState == RagdollState::Blend || !m_WasFree;
  m_WasFree = true;
  const std::string_view baseState = animator != nullptr ? animator->GetCurrentStateName(0) : std::string_view();
  bool firing = false;
  if (animator != nullptr) {
    for (int layer = 1; layer < animator->GetLayerCount(); ++layer) {
      firing = firing || animator->GetCurrentStateName(layer) == "Fire";
    }
  }
  // At speed 0 the cycle phase stands still, yet a change of state still eases in.
  const bool frozen = animator != nullptr && animator->GetSpeed() == 0.0f;
  const float rate = CycleRate(baseState);
  // A still pose that has been reached needs nothing until the state changes.
  const bool sameAsked = baseState.data() == m_AskedState.data() && baseState.size() == m_AskedState.size() &&
                         firing == m_AskedFiring;
  if (m_Settled && !forced && sameAsked && (rate == 0.0f || frozen)) {
    return false;
  }
  m_AskedState = baseState;
  m_AskedFiring = firing;
  if (rate > 0.0f && !frozen) {
    // Wrapped to one turn. The phase is not reset on a state change, so a walk that becomes a run
    // goes on from the same leg position.
    m_Phase = std::fmod(m_Phase + rate * deltaSeconds, 6.2831853f);
  }
  const FigurePose target = PoseFor(baseState, firing, m_Role, m_Phase);
  // An exponential ease, independent of the frame rate: at 1/60 s, t is 1 - exp(-10/60), about
  // 0.15 of the remaining way. A negative delta counts as 0 and moves nothing.
  const float t = snap ? 1.0f : 1.0f - std::exp(-kEaseRate * std::max(deltaSeconds, 0.0f));
  // The largest remaining difference, with the pelvis distance and the bone angles in radians
  // sharing one threshold.
  float largest = glm::length(target.pelvisOffset - m_Current.pelvisOffset);
  for (int i = 0; i < kBoneCount; ++i) {
    const std::size_t b = static_cast<std::size_t>(i);
    largest = std::max(largest, AngleBetween(target.rotations[b], m_Current.rotations[b]));
  }
  if (largest < 1e-3f && m_Settled && !forced) {
    return false;
  }
  m_Current.pelvisOffset = glm::mix(m_Current.pelvisOffset, target.pelvisOffset, t);
  for (std::size_t b = 0; b < static_cast<std::size_t>(kBoneCount); ++b) {
    m_Current.rotations[b] = glm::normalize(glm::slerp(m_Current.rotations[b], target.rotations[b], t));
  }
  // Measured before this frame's ease, so a snap from a distant pose needs one more pass before it
  // counts as settled.
  m_Settled = largest < 1e-3f;
  Write();
  return true;
}

void FigurePoser::Write() {
  for (std::size_t b = 0; b < static_cast<std::size_t>(kBoneCount); ++b) {
    engine::GameObject* bone = m_Bones[b].Get();
    if (bone == nullptr) {
      continue;
    }
    const glm::quat& turn = m_Current.rotations[b];
    // About the joint: the pivot stays where it is in the parent.
    glm::vec3 position = m_RestPositions[b] + m_Pivots[b] - turn * m_Pivots[b];
    if (b == static_cast<std::size_t>(kPelvis)) {
      position += m_Current.pelvisOffset;
    }
    engine::Transform& transform = bone->GetTransform();
    transform.SetLocalPosition(position);
    transform.SetLocalRotation(turn);
  }
}

void FigurePoser::ApplyHolds() {
  m_Reached = false;
  engine::GameObject* chest = m_Bones[kChest].Get();
  if (chest == nullptr) {
    return;
  }
  if (engine::GameObject* held = m_Held.Get()) {
    engine::Transform& holder = held->GetTransform();
    // The held node moves before the grip is read, so the right hand reaches for this frame's grip
    // position.
    holder.SetPosition(chest->GetTransform().TransformPoint(m_HeldOffset));
    holder.SetRotation(GetGameObject().GetTransform().GetRotation());
    const engine::GameObject* grip = m_Grip.Get();
    ReachWithArm(kUpperArmR, kForearmR, grip != nullptr ? grip->GetTransform().GetPosition() : holder.GetPosition(),
                 1.0f);
  }
  if (const engine::Animator* animator = m_Animator.Get()) {
    const engine::IkGoalState& hand = animator->GetLastIk().Goal(engine::AvatarIkGoal::LeftHand);
    if (hand.positionWeight > 0.0f) {
      ReachWithArm(kUpperArmL, kForearmL, hand.position, hand.positionWeight);
    }
  }
}

// Bends one arm so that its hand reaches a world position. All joints and centres are read before
// anything is written, since moving the upper arm would carry along a forearm parented to it.
void FigurePoser::ReachWithArm(int upper, int forearm, const glm::vec3& target, float weight) {
  engine::GameObject* upperBone = m_Bones[static_cast<std::size_t>(upper)].Get();
  engine::GameObject* foreBone = m_Bones[static_cast<std::size_t>(forearm)].Get();
  if (upperBone == nullptr || foreBone == nullptr) {
    return;
  }
  engine::Transform& upperArm = upperBone->GetTransform();
  engine::Transform& foreArm = foreBone->GetTransform();
  // The joints: the shoulder and the elbow are the bones' pivots, the hand the forearm's far end.
  const glm::vec3 shoulder = upperArm.TransformPoint(m_Pivots[static_cast<std::size_t>(upper)]);
  const glm::vec3 elbow = foreArm.TransformPoint(m_Pivots[static_cast<std::size_t>(forearm)]);
  // The pivot mirrored through the bone's origin, which takes the origin to be the middle of the
  // forearm: a pivot at (0, 0.13, 0) puts the hand at (0, -0.13, 0).
  const glm::vec3 hand = foreArm.TransformPoint(-m_Pivots[static_cast<std::size_t>(forearm)]);
  // A partial weight shortens the reach: at 0.5 the goal lies halfway from the posed hand to the
  // target.
  const glm::vec3 goal = glm::mix(hand, target, std::clamp(weight, 0.0f, 1.0f));
  // Elbows out and down when the arm is straight.
  const glm::vec3 hint = shoulder + GetGameObject().GetTransform().TransformDirection(glm::vec3(0.0f, -1.0f, 0.0f));
  const engine::TwoBoneIkResult solve = engine::SolveTwoBoneIk(shoulder, elbow, hand, goal, hint);
  const glm::vec3 upperCentre = upperArm.GetPosition();
  const glm::vec3 foreCentre = foreArm.GetPosition();
  const glm::quat foreRotation = foreArm.GetRotation();
  upperArm.SetRotation(glm::normalize(solve.rootDelta * upperArm.GetRotation()));
  upperArm.SetPosition(shoulder + solve.rootDelta * (upperCentre - shoulder));
  // Written after the upper arm and in world space, so whatever the parent's move did to the
  // forearm is overwritten.
  foreArm.SetRotation(glm::normalize(solve.midDelta * foreRotation));
  foreArm.SetPosition(solve.midPosition + solve.midDelta * (foreCentre - elbow));
  m_Reached = true;
}

// Points a clone's bones, held node and grip at the clone's own objects. The animator and ragdoll
// handles are not mapped; OnStart looks them up on the figure's object.
void FigurePoser::RemapReferences(const engine::CloneMap& map) {
  for (engine::ObjectHandle& bone : m_Bones) {
    bone = map.Map(bone);
  }
  m_Held = map.Map(m_Held);
  m_Grip = map.Map(m_Grip);
}

}  // namespace sniper::targets
