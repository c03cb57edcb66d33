/*
 * Drives the shooter from one cover spot to the next: idle, pose change, run, arrive and back to
 * idle, with a new run request during the arrive hold leading straight to the pose change. The
 * states share the PlayerEntity, whose move state carries the request: Run sets the shooter off,
 * and arriving puts it back to Idle. Each update tests for a pause before it advances a timer or
 * the body.
 */
#include "level/player/PlayerStates.h"

#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "core/GameManager.h"
#include "core/events/LevelFlowEvents.h"
#include "core/ids/SoundId.h"
#include "core/sound/SoundHelper.h"
#include "data/level/LevelDataModule.h"
#include "engine/math/MathConventions.h"
#include "engine/math/MathUtil.h"
#include "engine/scene/Transform.h"
#include "framework/event/EventBus.h"
#include "framework/sound/SoundManager.h"

namespace sniper::level {
namespace {

float PoseValue(PlayerPose pose) { return static_cast<float>(static_cast<std::uint8_t>(pose)); }

// Turns the body toward the yaw of a spot (pitch and roll dropped).
void TurnToward(engine::Transform& self, const engine::Transform* spot, float factor) {
  if (spot == nullptr) {
    return;
  }
  const glm::quat target = glm::angleAxis(glm::radians(spot->GetEulerAngles().y), engine::math::kUp);
  // The factor is frame time times a turn rate, so each call covers a share of the angle still
  // left and the turn eases out: with 0.1 and 90 degrees left it turns 9, then 8.1.
  self.SetRotation(engine::math::Slerp(self.GetRotation(), target, factor));
}

}  // namespace

void PlayerIdleState::OnEnter(PlayerEntity::Machine& fsm) {
  PlayerStateBase::OnEnter(fsm);
  m_Owner->SetAnimatorFloat(PlayerEntity::kCoverPoseParameter, PoseValue(m_Owner->GetCoverPose()));
}

void PlayerIdleState::OnUpdate(PlayerEntity::Machine& fsm, float, float) {
  // A run request is not lost by this early return: the move state keeps Run until the arrival, so
  // the first frame after the blend picks it up.
  if (m_Owner->IsPaused() || m_Owner->IsBaseLayerInTransition()) {
    return;
  }
  const data::LevelDataModule* level = m_Owner->GetLevelData();
  if (level != nullptr && level->IsShooting()) {
    m_Owner->SetAnimatorFrozen(true);
  }
  if (m_Owner->GetMoveState() == PlayerMoveState::Run) {
    m_Owner->SetAnimatorFrozen(false);
    fsm.ChangeState<PlayerPoseChangeState>();
  }
}

void PlayerPoseChangeState::OnEnter(PlayerEntity::Machine& fsm) {
  PlayerStateBase::OnEnter(fsm);
  m_FromPose = m_Owner->GetCoverPose();
  m_ToPose = m_Owner->GetTravelPose();
  m_Duration = kDurationSeconds;
  m_Owner->SetRootMotionOn(true);
  m_Owner->ReleaseAgent();
  m_Owner->SetAgentUpdateRotation(false);
  m_Owner->SetAnimatorFloat(PlayerEntity::kTravelPoseParameter, PoseValue(m_ToPose));
  m_Owner->SetAnimatorBool(PlayerEntity::kPoseChangingParameter,
                           !(m_FromPose == PlayerPose::Stand && m_ToPose == PlayerPose::Stand));
  m_Elapsed = 0.0f;
}

void PlayerPoseChangeState::OnUpdate(PlayerEntity::Machine& fsm, float elapsedSeconds, float) {
  if (m_Owner->IsPaused()) {
    return;
  }
  m_Elapsed += elapsedSeconds;
  // These pairs skip the wait and start running on the first unpaused update: Crouch to Stand,
  // Stand to Stand and Prone to Prone. Others, such as Crouch to Crouch or Stand to Prone, last
  // m_Duration seconds.
  const bool upright = (m_FromPose == PlayerPose::Crouch || m_FromPose == PlayerPose::Stand) && m_ToPose == PlayerPose::Stand;
  const bool staysProne = m_FromPose == PlayerPose::Prone && m_ToPose == PlayerPose::Prone;
  if (upright || staysProne || m_Elapsed >= m_Duration) {
    m_Owner->SetAnimatorBool(PlayerEntity::kPoseChangingParameter, false);
    fsm.ChangeState<PlayerRunState>();
  }
}

void PlayerRunState::OnEnter(PlayerEntity::Machine& fsm) {
  PlayerStateBase::OnEnter(fsm);
  m_TurnRate = kTurnRate;
  m_SlideSpeed = kSlideSpeed;
  m_EntryTravelPose = m_Owner->GetTravelPose();
  m_Owner->SetAnimatorFloat(PlayerEntity::kTravelPoseParameter, PoseValue(m_Owner->GetTravelPose()));
  m_Owner->SetAnimatorBool(PlayerEntity::kRunningParameter, true);
  m_Owner->SetRootMotionOn(true);
  m_Owner->ReleaseAgent();
  m_Owner->ApplyMoveSpeed();
  m_Owner->SetAgentUpdateRotation(true);
  m_Owner->SetAgentDestination(m_Owner->GetDestination());
  m_RunSound.reset();
  if (m_EntryTravelPose == PlayerPose::Stand || m_Owner->GetTravelPose() == PlayerPose::Crouch) {
    m_RunSound = core::SoundHelper::PlaySoundOnEntity(core::GameManager::Sound(), core::SoundId::Run);
  }
  m_SoundPaused = false;
  m_Settling = false;
  const engine::Transform* self = m_Owner->GetTransform();
  // Straight-line length of the whole run, which RemainingRatio divides by; 0 without a transform.
  m_StartDistance = self != nullptr ? glm::length(m_Owner->GetDestination() - self->GetPosition()) : 0.0f;
}

void PlayerRunState::OnUpdate(PlayerEntity::Machine& fsm, float elapsedSeconds, float) {
  framework::SoundManager* sound = core::GameManager::Sound();
  if (m_Owner->IsPaused()) {
    if (!m_SoundPaused && m_RunSound.has_value()) {
      if (sound != nullptr) {
        sound->PauseSound(*m_RunSound);
      }
      m_SoundPaused = true;
    }
    return;
  }
  if (m_SoundPaused && m_RunSound.has_value()) {
    if (sound != nullptr) {
      sound->ResumeSound(*m_RunSound);
    }
    m_SoundPaused = false;
  }
  // Goes before the distance is measured, so that the checks below judge the position reached in
  // this frame.
  m_Owner->StepStraightTravel(elapsedSeconds);
  const engine::Transform* self = m_Owner->GetTransform();
  if (self == nullptr) {
    return;
  }
  const glm::vec3 toDestination = m_Owner->GetAgentDestination() - self->GetPosition();
  const float squaredDistance = glm::dot(toDestination, toDestination);
  const PlayerPose pose = m_Owner->GetTravelPose();
  if (pose == PlayerPose::Crouch || pose == PlayerPose::Stand) {
    SettleUpright(squaredDistance, elapsedSeconds);
  } else if (pose == PlayerPose::Prone) {
    SettleProne(squaredDistance, elapsedSeconds);
  }
  // A speed of 0 leaves the ratio undefined: no arrival until the shooter can move.
  const float speed = m_Owner->GetAgentSpeed();
  // Being near is not enough, the body must also have slowed: at a speed of 2.5, a velocity of 0.5
  // gives a ratio of 0.2. The zero test must stay ahead of the division.
  if (squaredDistance < kArriveSquaredDistance && speed != 0.0f &&
      std::abs(glm::length(m_Owner->GetAgentVelocity()) / speed) < kArriveSpeedRatio) {
    Arrive(fsm);
  }
}

// With 10 at the start and 1.5 left this gives 0.15: SettleUpright already turns the body but has
// not finished.
float PlayerRunState::RemainingRatio() const {
  // Setting off on the spot itself: nothing remains.
  return m_StartDistance > 0.0f ? m_Owner->GetAgentRemainingDistance() / m_StartDistance : 0.0f;
}

void PlayerRunState::SettleUpright(float squaredDistance, float frameSeconds) {
  // Root motion goes off as settling starts because the slide below places the body itself; both
  // together would move it twice in a frame.
  if (squaredDistance < kSettleUprightSquaredDistance && !m_Settling) {
    m_Owner->SetAnimatorBool(PlayerEntity::kRunningParameter, false);
    m_Settling = true;
    m_Owner->SetRootMotionOn(false);
  }
  if (!m_Settling) {
    return;
  }
  engine::Transform* self = m_Owner->GetTransform();
  // No null test is needed, as OnUpdate returns before this call without a transform. MoveTowards
  // stops at the destination, so a long frame cannot overshoot it.
  self->SetPosition(engine::math::MoveTowards(self->GetPosition(), m_Owner->GetDestination(), frameSeconds * m_SlideSpeed));
  const float ratio = RemainingRatio();
  if (ratio < 0.2f) {
    // The agent's own turning goes off first, or it would work against the turn to the spot's yaw.
    m_Owner->SetAgentUpdateRotation(false);
    TurnToSpot(frameSeconds);
  }
  if (ratio < 0.1f) {
    m_Settling = false;
  }
}

void PlayerRunState::SettleProne(float squaredDistance, float frameSeconds) {
  // Unlike the upright case nothing slides the body here: the agent is stopped within the arrival
  // distance, and root motion stays on until Arrive.
  if (squaredDistance < kArriveSquaredDistance && !m_Settling) {
    m_Owner->SetAnimatorBool(PlayerEntity::kRunningParameter, false);
    m_Owner->StopAgent();
    m_Settling = true;
  }
  if (m_Settling && RemainingRatio() < 0.25f) {
    m_Owner->SetAgentUpdateRotation(false);
    TurnToSpot(frameSeconds);
  }
}

void PlayerRunState::TurnToSpot(float frameSeconds) {
  if (engine::Transform* self = m_Owner->GetTransform()) {
    TurnToward(*self, m_Owner->GetNextSpot(), frameSeconds * m_TurnRate);
  }
}

void PlayerRunState::Arrive(PlayerEntity::Machine& fsm) {
  // Must precede the event and the state change: a run requested in answer to the event would be
  // overwritten, and the arrive state would take a leftover Run for a new request.
  m_Owner->SetMoveState(PlayerMoveState::Idle);
  m_Owner->SetAnimatorFloat(PlayerEntity::kArrivalPoseParameter, PoseValue(m_Owner->GetNextCoverPose()));
  m_Owner->StopAgent();
  m_Owner->SetAnimatorBool(PlayerEntity::kRunningParameter, false);
  m_Owner->SetRootMotionOn(false);
  m_Owner->SetAgentUpdateRotation(true);
  StopRunSound();
  if (framework::EventBus* bus = core::GameManager::Event()) {
    bus->Fire(this, core::AreaReadyEventArgs::Create());
  }
  fsm.ChangeState<PlayerArriveState>();
}

// Called by Arrive and again by OnLeave, where the reset makes the second call do nothing; OnLeave
// also covers a run cut short by a shutdown.
void PlayerRunState::StopRunSound() {
  if (m_RunSound.has_value()) {
    if (framework::SoundManager* sound = core::GameManager::Sound()) {
      sound->StopSound(*m_RunSound);
    }
    m_RunSound.reset();
  }
}

void PlayerRunState::OnLeave(PlayerEntity::Machine& fsm, bool isShutdown) {
  StopRunSound();
  PlayerStateBase::OnLeave(fsm, isShutdown);
}

void PlayerArriveState::OnEnter(PlayerEntity::Machine& fsm) {
  PlayerStateBase::OnEnter(fsm);
  m_HoldTime = kHoldSeconds;
  m_Owner->SetAnimatorBool(PlayerEntity::kArrivedParameter, true);
  m_Elapsed = 0.0f;
  m_LevelData = m_Owner->GetLevelData();
}

void PlayerArriveState::OnLeave(PlayerEntity::Machine& fsm, bool isShutdown) {
  m_LevelData = nullptr;
  PlayerStateBase::OnLeave(fsm, isShutdown);
}

void PlayerArriveState::OnUpdate(PlayerEntity::Machine& fsm, float elapsedSeconds, float) {
  if (m_Owner->IsPaused()) {
    return;
  }
  if (engine::Transform* self = m_Owner->GetTransform()) {
    TurnToward(*self, m_Owner->GetCurrentSpot(), elapsedSeconds * kTurnRate);
  }
  m_Elapsed += elapsedSeconds;
  if (m_Owner->GetMoveState() == PlayerMoveState::Run) {
    fsm.ChangeState<PlayerPoseChangeState>();
    return;
  }
  // The hold ends early once the level is opening the scope and no shot is under way; without
  // level data only the time counts.
  const bool scopeOpening = m_LevelData != nullptr && m_LevelData->GetCurrentState() == core::LevelState::OpenShootCam &&
                            !m_LevelData->IsShooting();
  if (scopeOpening || m_Elapsed >= m_HoldTime) {
    ReturnToIdle(fsm);
  }
}

void PlayerArriveState::ReturnToIdle(PlayerEntity::Machine& fsm) {
  m_Owner->SetAnimatorBool(PlayerEntity::kArrivedParameter, false);
  fsm.ChangeState<PlayerIdleState>();
}

}  // namespace sniper::level
