/*
 * Runs one timer as a small state machine driven by Advance, which reads the chosen clock, reports
 * the elapsed time, then completes or restarts the timer. Cancel and Pause store the elapsed time
 * at that moment, and the presence of that value is itself the cancelled or paused state.
 */
#include "core/timer/GameTimer.h"

#include "engine/time/Time.h"

namespace sniper::core {

GameTimer::GameTimer(const engine::Time& time, float durationSeconds, Action onComplete, UpdateAction onUpdate,
                     bool looped, bool usesRealTime, framework::AliveCheck ownerAlive)
    : m_Time(time),
      m_DurationSeconds(durationSeconds),
      m_Looped(looped),
      m_UsesRealTime(usesRealTime),
      m_OnComplete(std::move(onComplete)),
      m_OnUpdate(std::move(onUpdate)),
      m_OwnerAlive(std::move(ownerAlive)) {
  m_StartTime = Now();
  m_LastUpdateTime = m_StartTime;
}

double GameTimer::Now() const { return m_UsesRealTime ? m_Time.RealTimeSinceStartup() : m_Time.GameTime(); }

bool GameTimer::IsDone() const { return m_Completed || IsCancelled() || IsOwnerDestroyed(); }

float GameTimer::GetElapsed() const {
  // Tested before the pause value because a paused timer can be cancelled and then holds both.
  if (m_ElapsedAtCancel) {
    return *m_ElapsedAtCancel;
  }
  if (m_ElapsedAtPause) {
    return *m_ElapsedAtPause;
  }
  return static_cast<float>(Now() - m_StartTime);
}

void GameTimer::Cancel() {
  if (IsDone()) {
    return;
  }
  m_ElapsedAtCancel = GetElapsed();
}

void GameTimer::Pause() {
  if (IsPaused() || IsDone()) {
    return;
  }
  m_ElapsedAtPause = GetElapsed();
}

void GameTimer::Resume() {
  if (!IsPaused() || IsDone()) {
    return;
  }
  m_ElapsedAtPause.reset();
}

// A paused step moves the start along with the clock: started at 10, last advanced at 12 and
// paused, a step at 15 moves the start to 13, so the elapsed time is 2 again.
void GameTimer::Advance() {
  if (IsDone()) {
    return;
  }
  const double now = Now();
  if (IsPaused()) {
    // The paused span does not count.
    m_StartTime += now - m_LastUpdateTime;
    m_LastUpdateTime = now;
    return;
  }
  m_LastUpdateTime = now;
  if (m_OnUpdate) {
    m_OnUpdate(static_cast<float>(now - m_StartTime));
  }
  // An update action that cancelled its own timer ends it here, without completion.
  if (IsDone()) {
    return;
  }
  // A duration of 0 or less completes on the first unpaused step.
  if (now >= m_StartTime + m_DurationSeconds) {
    if (m_OnComplete) {
      m_OnComplete();
    }
    if (m_Looped) {
      // Restarts from now, not from the due time: a 1 s loop noticed at 1.3 s is next due at 2.3
      // s, and one step completes it at most once.
      m_StartTime = now;
    } else if (!IsCancelled()) {
      m_Completed = true;
    }
  }
}

}  // namespace sniper::core
