/*
 * Ends a hostage's life in two steps: the idle state polls the behaviour until it reads Death, and
 * the dead state then counts out the delay and finishes once.
 */
#include "targets/hostage/HostageStates.h"

#include "core/GameManager.h"
#include "core/events/EntityEvents.h"
#include "framework/event/EventBus.h"

namespace sniper::targets {

void HostageIdleState::OnUpdate(HostageTargetEntity::Machine& fsm, float /*elapsedSeconds*/,
                                float /*realElapsedSeconds*/) {
  if (m_Owner == nullptr || m_Owner->IsPaused()) {
    return;
  }
  if (m_Owner->GetBehaviour() == TargetBehaviour::Death) {
    fsm.ChangeState<HostageDeadState>();
  }
}

void HostageDeadState::OnEnter(HostageTargetEntity::Machine& fsm) {
  m_Owner = fsm.Owner();
  m_Elapsed = 0.0f;
  m_Finished = false;
}

void HostageDeadState::OnUpdate(HostageTargetEntity::Machine& /*fsm*/, float elapsedSeconds,
                                float /*realElapsedSeconds*/) {
  if (m_Owner == nullptr || (m_Owner->IsPaused() && m_Owner->GetHealth() > 0.0f)) {
    return;
  }
  m_Elapsed += elapsedSeconds;
  // With steps of 0.2 s the third update, at 0.6 s, finishes; the flag keeps later updates from
  // doing it again.
  if (m_Elapsed >= kDeathDelaySeconds && !m_Finished) {
    m_Finished = true;
    FinishDeath();
  }
}

void HostageDeadState::FinishDeath() {
  m_Owner->SetBehaviour(TargetBehaviour::None);
  // The behaviour is cleared either way, but only a reported death asks for the body to be hidden.
  if (!m_Owner->IsDeathReported()) {
    return;
  }
  if (framework::EventBus* bus = core::GameManager::Event()) {
    bus->Fire(this, core::HideEntityRequestEventArgs::Create(m_Owner->GetEntityId(), true));
  }
}

}  // namespace sniper::targets
