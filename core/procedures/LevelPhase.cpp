/*
 * Ties the level phase to bus events for as long as it is entered. OnEnter clears the old requests
 * and subscribes, OnLeave unsubscribes, and in between the handlers either re-enter the phase or
 * latch a flag. OnUpdate acts on the exit flag and passes the next-level choice on through
 * procedure data.
 */
#include "core/procedures/LevelPhase.h"

#include <cstdint>

#include "core/GameManager.h"
#include "core/events/LevelFlowEvents.h"
#include "core/procedures/MenuPhase.h"
#include "core/procedures/PhaseKeys.h"
#include "framework/event/EventBus.h"
#include "framework/procedure/ProcedureManager.h"

namespace sniper::procedures {
namespace {
// Paired with the phase's address, these form the key of each subscription, which Unsubscribe has
// to repeat exactly.
enum HandlerSlot : std::intptr_t { kLevelStateSlot = 1, kNextLevelSlot = 2 };
}  // namespace

void LevelPhase::OnEnter(framework::ProcedureManager&) {
  ++m_EnterCount;
  m_ExitRequested = false;
  m_NextLevelRequested = false;
  Subscribe();
}

void LevelPhase::OnLeave(framework::ProcedureManager&, bool) {
  Unsubscribe();
}

void LevelPhase::Subscribe() {
  framework::EventBus* bus = core::GameManager::Event();
  // With no bus m_Subscribed stays false, so the matching Unsubscribe does nothing.
  if (bus == nullptr || m_Subscribed) {
    return;
  }
  bus->Subscribe(core::LevelStateChangedEventArgs::EventId(), {this, kLevelStateSlot},
                 [this](const void*, const framework::GameEventArgs& e) {
                   const auto& changed = static_cast<const core::LevelStateChangedEventArgs&>(e);
                   OnLevelStateChanged(changed.GetOldState(), changed.GetNewState());
                 });
  bus->Subscribe(core::NextLevelRequestEventArgs::EventId(), {this, kNextLevelSlot},
                 [this](const void*, const framework::GameEventArgs& e) {
                   SetNextLevelRequested(static_cast<const core::NextLevelRequestEventArgs&>(e).GetGoOn());
                 });
  m_Subscribed = true;
}

void LevelPhase::Unsubscribe() {
  framework::EventBus* bus = core::GameManager::Event();
  if (bus == nullptr || !m_Subscribed) {
    return;
  }
  bus->Unsubscribe(core::LevelStateChangedEventArgs::EventId(), {this, kLevelStateSlot});
  bus->Unsubscribe(core::NextLevelRequestEventArgs::EventId(), {this, kNextLevelSlot});
  m_Subscribed = false;
}

void LevelPhase::OnLevelStateChanged(core::LevelState, core::LevelState newState) {
  // Guards against a direct call before OnInit or from outside the phase, which would otherwise
  // pull the flow out of another phase.
  if (m_Owner == nullptr || m_Owner->GetCurrentProcedure() != this) {
    return;
  }
  if (newState == core::LevelState::ReStart) {
    m_Owner->ChangeState<LevelPhase>();
  } else if (newState == core::LevelState::Exit) {
    // Only latched, so a next-level request that arrives after Exit but before the next update
    // still counts.
    m_ExitRequested = true;
  }
}

void LevelPhase::OnUpdate(framework::ProcedureManager& owner, float, float) {
  if (m_ExitRequested) {
    // MenuPhase takes this key in its OnEnter, so it must be set before the change.
    owner.SetBool(PhaseKeys::kAutoStartNextLevel, m_NextLevelRequested);
    owner.ChangeState<MenuPhase>();
  }
}

}  // namespace sniper::procedures
