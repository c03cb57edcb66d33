/*
 * Drives a soldier through firing and through the end of its life. On entry the shooting state
 * picks a side of the player's view, turns the body toward a point on that side for a set time,
 * then keeps the animator's aim angles following it while one timer paces the bursts. The burst
 * itself is fired by the owning entity. Once the owner's behaviour reads Death, control passes to
 * the dead state, which waits briefly and then asks for the body to be hidden.
 */
#include <cmath>

#include "core/GameManager.h"
#include "core/entity/PathTargetShowData.h"
#include "core/events/EntityEvents.h"
#include "data/layout/TargetStance.h"
#include "engine/math/MathUtil.h"
#include "engine/random/Random.h"
#include "engine/scene/Transform.h"
#include "framework/event/EventBus.h"
#include "targets/human/IHandIkDriver.h"
#include "targets/human/TerroristStates.h"

namespace sniper::targets {

namespace {

constexpr float kTurnRate = 5.0f;
constexpr float kAimRate = 3.0f;

// An Euler angle in degrees into -180..180.
float Signed(float degrees) {
  // Each branch wraps once, which covers inputs from -540 to 540. A yaw of 350 becomes -10, and a
  // negated pitch of -350 becomes 10.
  if (degrees > 180.0f) {
    degrees -= 360.0f;
  }
  if (degrees < -180.0f) {
    degrees += 360.0f;
  }
  return degrees;
}

// Height is dropped so the body turns about the vertical only. Points that coincide on the ground
// would leave nothing to normalise, hence the fallback.
glm::quat FacingToward(const glm::vec3& from, const glm::vec3& to, const glm::quat& fallback) {
  glm::vec3 direction = to - from;
  direction.y = 0.0f;
  if (glm::length(direction) < engine::math::kEpsilon) {
    return fallback;
  }
  return engine::math::LookRotation(glm::normalize(direction));
}

}  // namespace

void TerroristShootState::OnEnter(TerroristTargetEntity::Machine& fsm) {
  TerroristStateBase::OnEnter(fsm);
  const core::PathTargetShowData* data = m_Owner->GetShowData();
  if (data != nullptr) {
    m_Owner->SetAnimFloat(TerroristTargetEntity::kStanceParam, static_cast<float>(data->GetStance()));
  }
  m_Owner->SetAnimTrigger(TerroristTargetEntity::kPoseTrigger);
  engine::Random& random = TerroristTargetEntity::Rng();
  m_FireDelay = random.Range(0.0f, kFirstDelayMax);
  // Starting from the animator's present angles lets Aim ease on from the current pose instead of
  // snapping.
  m_Pitch = m_Owner->GetAnimFloat(TerroristTargetEntity::kAimPitchParam);
  m_Yaw = m_Owner->GetAnimFloat(TerroristTargetEntity::kAimYawParam);
  m_Timer = 0.0f;
  m_SideRoll = random.Range(0.0f, 100.0f);
  m_Turned = false;
  m_Firing = false;
  // IsRightSide reads m_SideRoll, so the roll must come first. The offset lies on the world x
  // axis, not the view's own.
  m_AimOffset = IsRightSide() ? glm::vec3(1.0f, 0.0f, 0.0f) : glm::vec3(-1.0f, 0.0f, 0.0f);
}

void TerroristShootState::OnUpdate(TerroristTargetEntity::Machine& fsm, float elapsedSeconds, float) {
  // IsHeld dereferences the owner, so the null test has to stay in front.
  if (m_Owner == nullptr || IsHeld()) {
    return;
  }
  if (m_Owner->GetBehaviour() == TargetBehaviour::Death) {
    fsm.ChangeState<TerroristDeadState>();
    return;
  }
  m_Timer += elapsedSeconds;
  engine::Transform* self = m_Owner->GetTransform();
  const engine::Transform* view = m_Owner->GetViewTransform();
  if (self == nullptr || view == nullptr) {
    return;
  }
  m_AimPoint = view->GetPosition() + m_AimOffset;
  if (!m_Turned) {
    const glm::quat desired = FacingToward(self->GetPosition(), m_AimPoint, self->GetRotation());
    self->SetRotation(engine::math::Slerp(self->GetRotation(), desired, elapsedSeconds * kTurnRate));
    // The turn ends by time, not by angle. Resetting the timer makes the first fire delay count
    // from here.
    if (m_Timer > kTurnSeconds) {
      m_Turned = true;
      m_Timer = 0.0f;
    }
    return;
  }
  Aim(elapsedSeconds);
  if (m_Timer > m_FireDelay && !m_Firing) {
    m_Timer = 0.0f;
    m_Firing = true;
    m_FireDelay = TerroristTargetEntity::Rng().Range(kNextDelayMin, kNextDelayMax);
    m_Owner->SetAnimBool(TerroristTargetEntity::kFireFlag, true);
    m_Owner->FireBurstWithFlash(m_AimPoint, IsRightSide());
  }
  // The timer is zero in the update that fired, so the flag stays up until a later one. This
  // second reset starts the next delay: a draw of 4 s puts the next burst about 4.06 s after the
  // last.
  if (m_Firing && m_Timer > kFireHoldSeconds) {
    m_Timer = 0.0f;
    m_Owner->SetAnimBool(TerroristTargetEntity::kFireFlag, false);
    m_Firing = false;
  }
}

void TerroristShootState::Aim(float elapsedSeconds) {
  engine::Transform* aim = m_Owner->GetAimTarget();
  engine::Transform* muzzle = m_Owner->GetMuzzle();
  if (aim == nullptr || muzzle == nullptr) {
    return;
  }
  // The aim node must sit at the muzzle before it looks at the point, or its angles would be
  // measured from the wrong place.
  aim->SetPosition(muzzle->GetPosition());
  aim->LookAt(m_AimPoint);
  muzzle->LookAt(m_AimPoint);
  const glm::vec3 local = aim->GetLocalEulerAngles();
  m_TargetPitch = Signed(-local.x);
  m_TargetYaw = Signed(local.y);
  if (m_Pitch != m_TargetPitch) {
    m_Pitch = engine::math::Lerp(m_Pitch, m_TargetPitch, elapsedSeconds * kAimRate);
    m_Owner->SetAnimFloat(TerroristTargetEntity::kAimPitchParam, m_Pitch);
  }
  if (m_Yaw != m_TargetYaw) {
    m_Yaw = engine::math::Lerp(m_Yaw, m_TargetYaw, elapsedSeconds * kAimRate);
    m_Owner->SetAnimFloat(TerroristTargetEntity::kAimYawParam, m_Yaw);
  }
}

void TerroristShootState::OnLeave(TerroristTargetEntity::Machine& fsm, bool isShutdown) {
  if (m_Owner != nullptr) {
    m_Owner->SetAnimBool(TerroristTargetEntity::kFireFlag, false);
  }
  // The base call clears m_Owner, so it comes after the flag is lowered.
  TerroristStateBase::OnLeave(fsm, isShutdown);
}

void TerroristDeadState::OnEnter(TerroristTargetEntity::Machine& fsm) {
  TerroristStateBase::OnEnter(fsm);
  m_Elapsed = 0.0f;
  m_Done = false;
  if (IHandIkDriver* ik = m_Owner->GetIkDriver()) {
    ik->SetIkActive(false);
  }
}

void TerroristDeadState::OnUpdate(TerroristTargetEntity::Machine& /*fsm*/, float elapsedSeconds, float) {
  if (m_Owner == nullptr || IsHeld()) {
    return;
  }
  m_Elapsed += elapsedSeconds;
  if (m_Elapsed < kHideDelaySeconds || m_Done) {
    return;
  }
  m_Done = true;
  m_Owner->SetBehaviour(TargetBehaviour::None);
  if (m_Owner->IsDeathReported()) {
    if (framework::EventBus* bus = core::GameManager::Event()) {
      bus->Fire(this, core::HideEntityRequestEventArgs::Create(m_Owner->GetEntityId(), true));
    }
  }
  // OnLeave is empty in this state, so the owner is let go here, and later updates stop at the
  // null test.
  m_Owner = nullptr;
}

}  // namespace sniper::targets
