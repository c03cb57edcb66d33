/*
 * Drives the drone through waiting, flying and hovering. Once the scope opens, the start state
 * sends it along its patrol path, or straight to hover if it has none. A flight covers one leg,
 * forward or back depending on the path's stored position, and ends in hover. There a drone with a
 * path waits and flies again, while one without a path bobs up and down. The target data module is
 * shared by the drones: it supplies the wait times and remembers whether a first one has already
 * left.
 */
#include "targets/vehicles/UavStates.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>

#include "core/GameManager.h"
#include "data/level/TargetDataModule.h"
#include "data/modules/DataComponent.h"
#include "engine/math/MathUtil.h"
#include "engine/random/Random.h"
#include "engine/scene/Transform.h"
#include "engine/spline/SplinePath.h"
#include "framework/tween/Ease.h"

namespace sniper::targets {

namespace {

data::TargetDataModule* TargetModule() {
  data::DataComponent* modules = core::GameManager::DataModules();
  return modules != nullptr ? modules->TryGetData<data::TargetDataModule>() : nullptr;
}

// Only the heading is kept: the drone flies level.
glm::quat YawOnly(const glm::quat& rotation) {
  const glm::vec3 forward = rotation * glm::vec3(0.0f, 0.0f, 1.0f);
  // The angle is measured from +Z toward +X, so a forward of (1, 0, 0) gives a yaw of 90 degrees.
  return glm::angleAxis(std::atan2(forward.x, forward.z), glm::vec3(0.0f, 1.0f, 0.0f));
}

}  // namespace

void UavStartState::OnUpdate(UavTargetEntity::Machine& fsm, float /*elapsedSeconds*/,
                             float /*realElapsedSeconds*/) {
  if (m_Owner == nullptr || !m_Owner->IsScopeOpening()) {
    return;
  }
  if (m_Owner->GetPatrolPath() != nullptr) {
    fsm.ChangeState<UavFlyState>();
  } else {
    fsm.ChangeState<UavHoverState>();
  }
}

void UavFlyState::OnEnter(UavTargetEntity::Machine& fsm) {
  m_Owner = fsm.Owner();
  m_IsMoving = true;
  m_Elapsed = 0.0f;
  m_IsReverse = false;
  m_StartOffset = 0.0f;
  if (const engine::SplinePath* path = m_Owner->GetPatrolPath()) {
    // A leg that ended exactly at the path's end makes the next one run backward; from any other
    // position it runs forward.
    m_IsReverse = path->m_Position == path->GetEndPosition();
    // A forward leg goes on from the stored position. On a path ending at 10 with the position at
    // 4, the goal reaches 10 when the ease is at 0.6, so the leg ends before its time.
    m_StartOffset = m_IsReverse ? 0.0f : path->m_Position;
  }
}

void UavFlyState::OnUpdate(UavTargetEntity::Machine& fsm, float elapsedSeconds,
                           float /*realElapsedSeconds*/) {
  if (m_Owner == nullptr || !m_IsMoving || m_Owner->IsPaused()) {
    return;
  }
  engine::SplinePath* path = m_Owner->GetPatrolPath();
  engine::Transform* self = m_Owner->GetTransform();
  // A dead drone also ends its leg; the hover state then does nothing for it.
  if (m_Owner->IsDead() || path == nullptr || self == nullptr) {
    EndLeg(fsm);
    return;
  }
  const engine::PathPositionUnits units = path->m_PositionUnits;
  const float duration = path->AnimationTime;
  // Capping the time at the duration keeps the ease's input from going past 1.
  m_Elapsed = std::min(m_Elapsed + elapsedSeconds, duration);
  // A path without duration puts the drone at the far end in a single update.
  const float eased =
      duration <= 0.0f
          ? 1.0f
          : framework::EvaluateEase(static_cast<framework::Ease>(path->m_TweenEase), m_Elapsed / duration);
  const float goal = m_StartOffset + eased * path->GetEndPosition();
  glm::quat facing;
  bool arrived = false;
  if (m_IsReverse) {
    // Going back, the travelled distance is taken off the end: with an end of 10 and an ease of
    // 0.3 the position is 7.
    path->m_Position = path->GetEndPosition() - path->ClampToPath(goal, units);
    // The path's rotation faces its end, so the way back needs a half turn about the up axis.
    facing = path->RotationAt(path->m_Position, units) *
             glm::angleAxis(glm::pi<float>(), glm::vec3(0.0f, 1.0f, 0.0f));
    arrived = path->m_Position == path->GetStartUnit(units);
  } else {
    path->m_Position = path->ClampToPath(goal, units);
    facing = path->RotationAt(path->m_Position, units);
    arrived = path->m_Position == path->GetEndUnit(units);
  }
  self->SetPosition(path->PointAt(path->m_Position, units));
  // The blend starts from the drone's current rotation, which makes it turn gradually after a
  // reversal; pitch and roll are then dropped.
  self->SetRotation(
      YawOnly(engine::math::Slerp(self->GetRotation(), facing, elapsedSeconds * UavTargetEntity::kTurnRate)));
  // An ease that stops a hair short of its end must not hold the drone for ever: the leg also ends
  // with its time.
  if (arrived || (duration > 0.0f && m_Elapsed >= duration && eased >= 1.0f)) {
    EndLeg(fsm);
  }
}

void UavFlyState::EndLeg(UavTargetEntity::Machine& fsm) {
  m_IsMoving = false;
  fsm.ChangeState<UavHoverState>();
}

void UavHoverState::OnEnter(UavTargetEntity::Machine& fsm) {
  m_Owner = fsm.Owner();
  data::TargetDataModule* targets = TargetModule();
  m_Elapsed = 0.0f;
  m_HasDeparted = false;
  // Without the module there is no wait.
  m_WaitTime = targets != nullptr ? targets->DrawPatrolWaitTime() : 0.0f;
  m_BobTime = 0.0f;
  const engine::Transform* self = m_Owner->GetTransform();
  // Taken anew on each entry, so the bobbing is centred on the place where the drone now stands.
  m_BasePosition = self != nullptr ? self->GetLocalPosition() : glm::vec3(0.0f);
  m_BobAmplitude = UavTargetEntity::Rng().Range(kMinBobAmplitude, kMaxBobAmplitude);
}

void UavHoverState::OnUpdate(UavTargetEntity::Machine& fsm, float elapsedSeconds,
                             float /*realElapsedSeconds*/) {
  if (m_Owner == nullptr || m_Owner->IsPaused() || m_Owner->IsDead()) {
    return;
  }
  m_Elapsed += elapsedSeconds;
  if (m_Owner->GetPatrolPath() != nullptr) {
    data::TargetDataModule* targets = TargetModule();
    const bool firstLeft = targets != nullptr && targets->HasFirstMover();
    // The first drone to get here leaves at once and sets the shared flag; later ones sit out
    // their own wait. With waits of 3 and 5 seconds, the first goes immediately and the second
    // after 5.
    if ((m_Elapsed >= m_WaitTime || !firstLeft) && !m_HasDeparted) {
      m_HasDeparted = true;
      fsm.ChangeState<UavFlyState>();
      if (targets != nullptr) {
        targets->SetHasFirstMover(true);
      }
    }
    // A drone with a path never reaches the bobbing below.
    return;
  }
  if (m_Elapsed < m_WaitTime) {
    return;
  }
  // Bob time starts only after the wait, so the sine begins at 0 and the drone does not jump. With
  // an amplitude of 0.5 and a base height of 10 it peaks at 10.5 after about 1.57 seconds.
  m_BobTime += elapsedSeconds;
  if (engine::Transform* self = m_Owner->GetTransform()) {
    self->SetLocalPosition(glm::vec3(
        m_BasePosition.x, m_BasePosition.y + std::sin(m_BobTime) * m_BobAmplitude, m_BasePosition.z));
  }
}

}  // namespace sniper::targets
