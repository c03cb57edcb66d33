/*
 * Moves a soldier from his first behaviour to the fight. The start state picks a state from the
 * owner's behaviour; lookout and patrol then alternate until an alert sends him running to his
 * attack point, where shooting takes over, while a held pose goes to shooting directly. Death
 * leads to the dead state from each of them. Patrol and run use the navigation agent when it
 * stands on a mesh and otherwise move the transform themselves. The patrol path's m_Position
 * outlives the patrol state and decides the direction of the next leg.
 */
#include <algorithm>
#include <cmath>

#include "core/entity/PathTargetShowData.h"
#include "data/layout/TargetStance.h"
#include "data/level/TargetDataModule.h"
#include "engine/math/MathUtil.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/scene/Transform.h"
#include "engine/spline/SplinePath.h"
#include "framework/tween/Ease.h"
#include "targets/human/TerroristStates.h"

namespace sniper::targets {

namespace {

// Multiplied by the frame time to give the share of the remaining turn made in that frame: 0.02 s
// gives 0.1, so the turn slows as it nears its goal.
constexpr float kTurnRate = 5.0f;
// The straight run without a navigation mesh ends this close to its destination.
constexpr float kDirectArriveDistance = 0.01f;

// A person turns about the vertical only.
glm::quat YawOnly(const glm::quat& rotation) {
  glm::vec3 forward = rotation * glm::vec3(0.0f, 0.0f, 1.0f);
  forward.y = 0.0f;
  // A forward that points straight up or down has no horizontal part, and normalizing it would
  // divide by zero.
  if (glm::length(forward) < engine::math::kEpsilon) {
    return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
  }
  return engine::math::LookRotation(glm::normalize(forward));
}

// Ignores height: from (0, 0, 0) to (3, 2, 4) the direction is (3, 0, 4), normalized to (0.6, 0,
// 0.8). Points directly above each other give no direction, so the fallback is returned.
glm::quat FacingToward(const glm::vec3& from, const glm::vec3& to, const glm::quat& fallback) {
  glm::vec3 direction = to - from;
  direction.y = 0.0f;
  if (glm::length(direction) < engine::math::kEpsilon) {
    return fallback;
  }
  return engine::math::LookRotation(glm::normalize(direction));
}

// The speed test comes first to keep the division from a zero divisor. The ratio must be exactly
// zero, so an agent that is still slowing down counts as moving.
bool StandsStill(const engine::NavMeshAgent& agent) {
  return agent.GetSpeed() <= 0.0f || glm::length(agent.GetVelocity()) / agent.GetSpeed() == 0.0f;
}

// Switches the agent on and tells whether it stands on a navigation mesh of its scene.
bool EnableOnNavMesh(engine::NavMeshAgent* agent) {
  if (agent == nullptr) {
    return false;
  }
  agent->SetEnabled(true);
  return agent->IsOnNavMesh();
}

}  // namespace

void TerroristStartState::OnEnter(TerroristTargetEntity::Machine& fsm) {
  TerroristStateBase::OnEnter(fsm);
  data::TargetDataModule* targets = m_Owner->GetTargetModule();
  m_StartDelay = targets != nullptr ? targets->DrawStartDelay() : 0.0f;
  m_Elapsed = 0.0f;
}

// Only StandLook waits for the drawn delay; the other behaviours leave on the first update that is
// not paused. With None the soldier stays here and the behaviour is read again on each update.
void TerroristStartState::OnUpdate(TerroristTargetEntity::Machine& fsm, float elapsedSeconds, float) {
  if (m_Owner == nullptr || m_Owner->IsPaused()) {
    return;
  }
  m_Elapsed += elapsedSeconds;
  switch (m_Owner->GetBehaviour()) {
    case TargetBehaviour::Idle:
      fsm.ChangeState<TerroristHoldPoseState>();
      return;
    case TargetBehaviour::Run:
      fsm.ChangeState<TerroristRunState>();
      return;
    case TargetBehaviour::WalkLook:
      fsm.ChangeState<TerroristPatrolState>();
      return;
    case TargetBehaviour::StandLook:
      if (m_Elapsed > m_StartDelay) {
        fsm.ChangeState<TerroristLookoutState>();
      }
      return;
    case TargetBehaviour::Attack:
      fsm.ChangeState<TerroristShootState>();
      return;
    case TargetBehaviour::Death:
      fsm.ChangeState<TerroristDeadState>();
      return;
    case TargetBehaviour::None:
      return;
  }
}

void TerroristHoldPoseState::OnEnter(TerroristTargetEntity::Machine& fsm) {
  TerroristStateBase::OnEnter(fsm);
  const core::PathTargetShowData* data = m_Owner->GetShowData();
  if (data != nullptr) {
    // The stance goes in before the trigger, so the animator already has the right value when the
    // pose transition starts.
    m_Owner->SetAnimFloat(TerroristTargetEntity::kStanceParam, static_cast<float>(data->GetStance()));
  }
  m_Owner->SetAnimTrigger(TerroristTargetEntity::kPoseTrigger);
}

void TerroristHoldPoseState::OnUpdate(TerroristTargetEntity::Machine& fsm, float, float) {
  if (m_Owner == nullptr || IsHeld()) {
    return;
  }
  if (m_Owner->GetBehaviour() == TargetBehaviour::Death) {
    fsm.ChangeState<TerroristDeadState>();
  } else if (m_Owner->IsAlerted() && !m_Owner->IsDead()) {
    fsm.ChangeState<TerroristShootState>();
  }
}

void TerroristHoldPoseState::OnLeave(TerroristTargetEntity::Machine& fsm, bool isShutdown) {
  if (m_Owner != nullptr) {
    // A trigger the animator has not consumed yet could otherwise start the pose after this state
    // has ended.
    m_Owner->ResetAnimTrigger(TerroristTargetEntity::kPoseTrigger);
  }
  TerroristStateBase::OnLeave(fsm, isShutdown);
}

// The flags and the clock start afresh on each entry, so each stay between two patrols looks
// around at most once and draws its own wait.
void TerroristLookoutState::OnEnter(TerroristTargetEntity::Machine& fsm) {
  TerroristStateBase::OnEnter(fsm);
  m_Elapsed = 0.0f;
  m_PatrolStarted = false;
  m_LookedAround = false;
  data::TargetDataModule* targets = m_Owner->GetTargetModule();
  m_PatrolWait = targets != nullptr ? targets->DrawPatrolWaitTime() : 0.0f;
}

void TerroristLookoutState::OnUpdate(TerroristTargetEntity::Machine& fsm, float elapsedSeconds, float) {
  if (m_Owner == nullptr || IsHeld()) {
    return;
  }
  m_Elapsed += elapsedSeconds;
  if (m_Owner->IsDead()) {
    fsm.ChangeState<TerroristDeadState>();
    return;
  }
  // The clock has already advanced above, so time spent in an animation transition still counts
  // toward the look-around and the patrol wait.
  if (m_Owner->IsBaseLayerInTransition()) {
    return;
  }
  if (m_Elapsed >= kLookAroundDelaySeconds && !m_LookedAround) {
    m_LookedAround = true;
    m_Owner->SetAnimTrigger(TerroristTargetEntity::kLookAroundTrigger);
  }
  // Alerts and patrols are acted on only while the shooting view is active; the look-around above
  // does not depend on it.
  if (!m_Owner->IsShootingViewActive()) {
    return;
  }
  if (m_Owner->IsAlerted() && !m_Owner->IsDead()) {
    // A soldier riding another target cannot run to an attack point of his own, so he fights from
    // where he is.
    if (m_Owner->RidesAnotherTarget()) {
      m_Owner->SetBehaviour(TargetBehaviour::Attack);
      fsm.ChangeState<TerroristShootState>();
    } else {
      m_Owner->SetBehaviour(TargetBehaviour::Run);
      fsm.ChangeState<TerroristRunState>();
    }
    return;
  }
  data::TargetDataModule* targets = m_Owner->GetTargetModule();
  const bool firstMoverLeft = targets != nullptr && targets->HasFirstMover();
  // While the module reports no first mover, the soldier sets out without waiting, and the flag
  // set below makes later ones wait. With a drawn wait of 8 s, the first may leave after 1 s,
  // while one that checks afterwards stays until 8 s. Without the module there is no wait either.
  if ((m_Elapsed >= m_PatrolWait || !firstMoverLeft) && !m_PatrolStarted &&
      m_Owner->GetPatrolPath() != nullptr) {
    m_PatrolStarted = true;
    fsm.ChangeState<TerroristPatrolState>();
    if (targets != nullptr) {
      targets->SetHasFirstMover(true);
    }
  }
}

void TerroristLookoutState::OnLeave(TerroristTargetEntity::Machine& fsm, bool isShutdown) {
  if (m_Owner != nullptr) {
    m_Owner->ResetAnimTrigger(TerroristTargetEntity::kLookAroundTrigger);
  }
  TerroristStateBase::OnLeave(fsm, isShutdown);
}

void TerroristPatrolState::OnEnter(TerroristTargetEntity::Machine& fsm) {
  TerroristStateBase::OnEnter(fsm);
  m_Owner->SetAnimTrigger(TerroristTargetEntity::kWalkTrigger);
  m_Owner->SetAnimBool(TerroristTargetEntity::kStandingFlag, false);
  m_AlertedOnPatrol = false;
  m_TweenTime = 0.0f;
  m_Reverse = false;
  m_WaypointIndex = 0;
  m_StartOffset = 0.0f;
  const core::PathTargetShowData* data = m_Owner->GetShowData();
  engine::NavMeshAgent* agent = m_Owner->GetNavAgent();
  m_UseNavigation = false;
  if (data != nullptr && data->GetUseNavigation()) {
    // Without a navigation mesh under it the soldier walks the spline instead.
    m_UseNavigation = EnableOnNavMesh(agent);
    if (!m_UseNavigation && agent != nullptr) {
      agent->SetEnabled(false);
    }
  }
  engine::SplinePath* path = m_Owner->GetPatrolPath();
  if (path == nullptr) {
    return;
  }
  // A path left exactly at its end is walked backwards, any other position forwards. A finished
  // backward leg leaves the position at 0, so the next one goes forward again.
  m_Reverse = path->m_Position == path->GetEndPosition();
  m_StartOffset = m_Reverse ? 0.0f : path->m_Position;
  if (path->GetWaypointCount() > 0) {
    m_WaypointIndex = m_Reverse ? static_cast<int>(path->GetEndPosition()) : 0;
    // The first target is the path's current position, so an agent standing away from the path
    // walks onto it before it goes from waypoint to waypoint.
    m_NavTarget = path->PointAt(path->m_Position, path->m_PositionUnits);
    if (m_UseNavigation) {
      agent->SetStopped(false);
      agent->SetSpeed(kWalkingSpeed);
      agent->SetDestination(m_NavTarget);
    }
  }
}

void TerroristPatrolState::OnUpdate(TerroristTargetEntity::Machine& fsm, float elapsedSeconds, float) {
  if (m_Owner == nullptr || IsHeld()) {
    return;
  }
  if (m_Owner->IsDead()) {
    fsm.ChangeState<TerroristDeadState>();
    return;
  }
  if (m_Owner->IsBaseLayerInTransition()) {
    return;
  }
  // An alert cuts the leg short wherever the soldier is, and m_AlertedOnPatrol makes EndLeg choose
  // the run over the lookout.
  if (m_Owner->IsAlerted() && !m_AlertedOnPatrol) {
    m_AlertedOnPatrol = true;
    EndLeg(fsm);
    return;
  }
  const bool legEnded = m_UseNavigation ? NavigationStep() : SplineStep(elapsedSeconds);
  if (legEnded) {
    EndLeg(fsm);
  }
}

// Returns true when the leg is over, also when the agent, path or transform is gone, so the patrol
// cannot hang. On a path ending at 3, a forward leg raises the index from 0 to 3 and ends once the
// soldier has stopped at that last waypoint.
bool TerroristPatrolState::NavigationStep() {
  engine::NavMeshAgent* agent = m_Owner->GetNavAgent();
  engine::SplinePath* path = m_Owner->GetPatrolPath();
  engine::Transform* self = m_Owner->GetTransform();
  if (agent == nullptr || path == nullptr || self == nullptr) {
    return true;
  }
  // All three must hold before the next waypoint is chosen: standing still, close to the target
  // and no path left. Distance alone would cut corners while the agent is still walking.
  if (!StandsStill(*agent) || glm::distance(self->GetPosition(), m_NavTarget) >= kWaypointNearDistance ||
      agent->HasPath()) {
    return false;
  }
  if (m_Reverse) {
    if (m_WaypointIndex <= 0) {
      return true;
    }
    --m_WaypointIndex;
  } else {
    if (path->GetEndPosition() <= static_cast<float>(m_WaypointIndex)) {
      return true;
    }
    ++m_WaypointIndex;
  }
  // Written back to the path so that the next patrol can tell from it which end the soldier
  // reached.
  path->m_Position = static_cast<float>(m_WaypointIndex);
  m_NavTarget = path->PointAt(path->m_Position, path->m_PositionUnits);
  agent->SetDestination(m_NavTarget);
  return false;
}

bool TerroristPatrolState::SplineStep(float elapsedSeconds) {
  engine::SplinePath* path = m_Owner->GetPatrolPath();
  engine::Transform* self = m_Owner->GetTransform();
  if (path == nullptr || self == nullptr) {
    return true;
  }
  const engine::PathPositionUnits units = path->m_PositionUnits;
  const float duration = path->AnimationTime;
  m_TweenTime = std::min(m_TweenTime + elapsedSeconds, duration);
  // A duration of zero or less counts as finished at once, which also keeps the division below
  // from a zero divisor.
  const bool tweenDone = duration <= 0.0f || m_TweenTime >= duration;
  const float eased = tweenDone ? 1.0f
                                : framework::EvaluateEase(static_cast<framework::Ease>(path->m_TweenEase),
                                                          m_TweenTime / duration);
  // On a path ending at 4, an eased value of 0.25 gives a goal of 1 from the start; backwards that
  // becomes position 4 - 1 = 3. A forward leg that starts at 1 adds this offset and reaches the
  // end at 0.75 already.
  const float goal = m_StartOffset + eased * path->GetEndPosition();
  glm::quat facing;
  if (m_Reverse) {
    path->m_Position = path->GetEndPosition() - path->ClampToPath(goal, units);
    // The spline's rotation faces its forward direction, so a backward leg turns it half a circle
    // about the vertical to keep the soldier from walking backwards.
    facing = path->RotationAt(path->m_Position, units) *
             glm::angleAxis(glm::pi<float>(), glm::vec3(0.0f, 1.0f, 0.0f));
  } else {
    path->m_Position = path->ClampToPath(goal, units);
    facing = path->RotationAt(path->m_Position, units);
  }
  self->SetPosition(path->PointAt(path->m_Position, units));
  self->SetRotation(YawOnly(engine::math::Slerp(self->GetRotation(), facing, elapsedSeconds * kTurnRate)));
  // The eased curve may stop a hair short of the end: the leg also ends with its tween.
  const float end = m_Reverse ? path->GetStartUnit(units) : path->GetEndUnit(units);
  return path->m_Position == end || tweenDone;
}

// The behaviour is set before the state changes, so the next state already reads the new one. The
// agent is only stopped, not disabled.
void TerroristPatrolState::EndLeg(TerroristTargetEntity::Machine& fsm) {
  m_Owner->ResetAnimTrigger(TerroristTargetEntity::kWalkTrigger);
  m_Owner->SetAnimBool(TerroristTargetEntity::kStandingFlag, true);
  if (m_UseNavigation) {
    if (engine::NavMeshAgent* agent = m_Owner->GetNavAgent()) {
      agent->SetStopped(true);
    }
  }
  if (m_AlertedOnPatrol) {
    m_Owner->SetBehaviour(TargetBehaviour::Run);
    fsm.ChangeState<TerroristRunState>();
  } else {
    m_Owner->SetBehaviour(TargetBehaviour::StandLook);
    fsm.ChangeState<TerroristLookoutState>();
  }
}

void TerroristRunState::OnEnter(TerroristTargetEntity::Machine& fsm) {
  TerroristStateBase::OnEnter(fsm);
  const core::PathTargetShowData* data = m_Owner->GetShowData();
  engine::Transform* self = m_Owner->GetTransform();
  // Without show data the destination is the soldier's own position, so the run ends almost at
  // once and he fights where he stands.
  m_Destination =
      data != nullptr ? data->GetAttackPoint() : (self != nullptr ? self->GetPosition() : glm::vec3(0.0f));
  m_Owner->SetAnimTrigger(TerroristTargetEntity::kRunTrigger);
  m_Near = false;
  m_StartDistance = self != nullptr ? glm::distance(self->GetPosition(), m_Destination) : 0.0f;
  engine::NavMeshAgent* agent = m_Owner->GetNavAgent();
  m_OnNavMesh = EnableOnNavMesh(agent);
  if (m_OnNavMesh) {
    agent->SetSpeed(kRunningSpeed);
    agent->SetStopped(false);
    // A refused destination clears the flag again, and the agent is then switched off so that it
    // does not work against the straight run.
    m_OnNavMesh = agent->SetDestination(m_Destination);
  }
  if (!m_OnNavMesh && agent != nullptr) {
    agent->SetEnabled(false);
  }
}

void TerroristRunState::OnUpdate(TerroristTargetEntity::Machine& fsm, float elapsedSeconds, float) {
  if (m_Owner == nullptr) {
    return;
  }
  if (m_Owner->IsDead()) {
    fsm.ChangeState<TerroristDeadState>();
    return;
  }
  engine::NavMeshAgent* agent = m_Owner->GetNavAgent();
  // Tested before the held check, so the end of the level ends the run even while the soldier is
  // held. The path is reset only on an enabled agent.
  if (m_Owner->GetLevelState() == core::LevelState::Gameover) {
    if (agent != nullptr && agent->IsEnabled()) {
      agent->ResetPath();
    }
    Arrive(fsm);
    return;
  }
  if (IsHeld() || m_Owner->IsBaseLayerInTransition()) {
    return;
  }
  engine::Transform* self = m_Owner->GetTransform();
  if (self == nullptr) {
    return;
  }
  bool arrived = false;
  float distance = glm::distance(self->GetPosition(), m_Destination);
  float remaining = distance;
  if (m_OnNavMesh) {
    // The agent needs no null test here: m_OnNavMesh becomes true on entry only when there is one.
    arrived = StandsStill(*agent) && distance < kArriveDistance && !agent->HasPath();
    remaining = agent->GetRemainingDistance();
  } else {
    // No navigation mesh: straight over the ground at the running speed.
    const float step = std::min(kRunningSpeed * elapsedSeconds, distance);
    if (distance > engine::math::kEpsilon) {
      // Dividing by the distance gives a unit direction, and the step is capped at that distance,
      // so the soldier cannot overshoot: with 0.3 left and a possible step of 0.5 he moves 0.3 and
      // arrives.
      const glm::vec3 direction = (m_Destination - self->GetPosition()) / distance;
      self->SetPosition(self->GetPosition() + direction * step);
      if (!m_Near) {
        self->SetRotation(
            FacingToward(self->GetPosition() - direction, self->GetPosition(), self->GetRotation()));
      }
    }
    distance -= step;
    remaining = distance;
    arrived = distance < kDirectArriveDistance;
  }
  if (distance < kNearDistance) {
    m_Near = true;
  }
  // Once near, he turns to the player's view when the share of the way left is small enough: 10
  // left of 40 is 0.25, compared with kTurnRemainingRatio. A start distance of zero skips the
  // division and allows the turn. m_Near stays set for the rest of the run.
  if (m_Near && (m_StartDistance <= 0.0f || remaining / m_StartDistance < kTurnRemainingRatio)) {
    if (m_OnNavMesh) {
      // The agent would otherwise keep turning him along its path against the turn made here;
      // Arrive hands rotation back to it.
      agent->SetUpdateRotation(false);
    }
    if (const engine::Transform* view = m_Owner->GetViewTransform()) {
      const glm::quat toView = FacingToward(self->GetPosition(), view->GetPosition(), self->GetRotation());
      self->SetRotation(engine::math::Slerp(self->GetRotation(), toView, elapsedSeconds * kTurnRate));
    }
  }
  if (arrived) {
    Arrive(fsm);
  }
}

// Ends the run for a normal arrival and for the end of the level alike.
void TerroristRunState::Arrive(TerroristTargetEntity::Machine& fsm) {
  if (engine::NavMeshAgent* agent = m_Owner->GetNavAgent()) {
    agent->SetStopped(true);
    agent->SetUpdateRotation(true);
  }
  m_Owner->SetBehaviour(TargetBehaviour::Attack);
  fsm.ChangeState<TerroristShootState>();
}

void TerroristRunState::OnLeave(TerroristTargetEntity::Machine& fsm, bool isShutdown) {
  if (m_Owner != nullptr) {
    m_Owner->ResetAnimTrigger(TerroristTargetEntity::kRunTrigger);
  }
  TerroristStateBase::OnLeave(fsm, isShutdown);
}

}  // namespace sniper::targets
