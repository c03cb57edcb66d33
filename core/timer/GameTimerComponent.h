#pragma once

#include <memory>
#include <vector>

#include "core/timer/GameTimer.h"

namespace sniper::core {

using GameTimerPtr = std::shared_ptr<GameTimer>;

// Owns every delayed or repeating callback of the game. A new timer waits on the pending list
// until the next UpdateTimers (the frame's timers stage, before tweens); timers added by
// callbacks during an update wait for the next one. Main thread only.
class GameTimerComponent {
 public:
  explicit GameTimerComponent(const engine::Time& time) : m_Time(time) {}
  GameTimerComponent(const GameTimerComponent&) = delete;
  GameTimerComponent& operator=(const GameTimerComponent&) = delete;

  // The start is now on the timer's clock. ownerAlive empty: no owner.
  GameTimerPtr AddTimer(float durationSeconds, GameTimer::Action onComplete = nullptr,
                        GameTimer::UpdateAction onUpdate = nullptr, bool looped = false, bool usesRealTime = false,
                        framework::AliveCheck ownerAlive = nullptr);
  // Active timers only; pending ones are not touched.
  void PauseAll();
  void ResumeAll();
  // Cancels every active timer, then starts both lists afresh: pending timers are dropped
  // without being cancelled.
  void CancelAll();

  void UpdateTimers();

  int ActiveCount() const { return static_cast<int>(m_Active.size()); }
  int PendingCount() const { return static_cast<int>(m_Pending.size()); }

 private:
  const engine::Time& m_Time;
  std::vector<GameTimerPtr> m_Active;
  std::vector<GameTimerPtr> m_Pending;
  // Changes with every CancelAll, so an update in progress stops walking the old list.
  unsigned m_Generation = 0;
};

}  // namespace sniper::core
