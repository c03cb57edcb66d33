/*
 * Keeps the timers in two lists and steps them once per UpdateTimers call. AddTimer only appends
 * to the pending list; UpdateTimers moves that list to the active one, advances each timer and
 * then drops those that are done. Callbacks run inside that walk and may add timers or cancel them
 * all, which the pending list and the generation counter allow for.
 */
#include "core/timer/GameTimerComponent.h"

namespace sniper::core {

GameTimerPtr GameTimerComponent::AddTimer(float durationSeconds, GameTimer::Action onComplete,
                                          GameTimer::UpdateAction onUpdate, bool looped, bool usesRealTime,
                                          framework::AliveCheck ownerAlive) {
  auto timer = std::make_shared<GameTimer>(m_Time, durationSeconds, std::move(onComplete), std::move(onUpdate), looped,
                                           usesRealTime, std::move(ownerAlive));
  // A timer cancelled while still pending moves to the active list all the same, but is dropped
  // there without a callback.
  m_Pending.push_back(timer);
  return timer;
}

void GameTimerComponent::PauseAll() {
  for (auto& timer : m_Active) {
    timer->Pause();
  }
}

void GameTimerComponent::ResumeAll() {
  for (auto& timer : m_Active) {
    timer->Resume();
  }
}

void GameTimerComponent::CancelAll() {
  for (auto& timer : m_Active) {
    timer->Cancel();
  }
  m_Active = {};
  m_Pending = {};
  // Without this, an UpdateTimers in progress would go on indexing the list just emptied.
  ++m_Generation;
}

void GameTimerComponent::UpdateTimers() {
  if (!m_Pending.empty()) {
    m_Active.insert(m_Active.end(), m_Pending.begin(), m_Pending.end());
    m_Pending.clear();
  }
  const unsigned generation = m_Generation;
  const size_t count = m_Active.size();
  for (size_t i = 0; i < count && generation == m_Generation; ++i) {
    // A copy: the callback may cancel everything and drop the list that holds it.
    GameTimerPtr timer = m_Active[i];
    timer->Advance();
  }
  // Drops only this list's reference, so a caller's pointer can still be asked how the timer
  // ended.
  std::erase_if(m_Active, [](const GameTimerPtr& t) { return t->IsDone(); });
}

}  // namespace sniper::core
