#pragma once

#include <functional>
#include <optional>

#include "framework/base/AliveCheck.h"

namespace sniper::engine {
class Time;
}

namespace sniper::core {

// One delayed or repeating callback. Its clock is the game's scaled time (it slows and stops
// with the game speed) or, with usesRealTime, real time since start-up. Handed out as a
// shared pointer: a holder may keep, test and cancel it after the component has dropped it.
class GameTimer {
 public:
  using Action = std::function<void()>;
  using UpdateAction = std::function<void(float elapsedSeconds)>;

  GameTimer(const engine::Time& time, float durationSeconds, Action onComplete, UpdateAction onUpdate, bool looped,
            bool usesRealTime, framework::AliveCheck ownerAlive);

  float Duration() const { return m_DurationSeconds; }
  bool IsLooped() const { return m_Looped; }
  bool UsesRealTime() const { return m_UsesRealTime; }

  // No effect on a done timer.
  void Cancel();
  void Pause();
  void Resume();

  // Completed, cancelled, or its owner was given and has been destroyed.
  bool IsDone() const;
  bool IsCompleted() const { return m_Completed; }
  bool IsCancelled() const { return m_ElapsedAtCancel.has_value(); }
  bool IsPaused() const { return m_ElapsedAtPause.has_value(); }
  bool IsOwnerDestroyed() const { return m_OwnerAlive && !m_OwnerAlive(); }
  // Now minus the start on its clock; frozen at the value of a cancel or a pause.
  float GetElapsed() const;

  // One step of the per-frame update.
  void Advance();

 private:
  double Now() const;

  const engine::Time& m_Time;
  float m_DurationSeconds;
  bool m_Looped;
  bool m_UsesRealTime;
  Action m_OnComplete;
  UpdateAction m_OnUpdate;
  framework::AliveCheck m_OwnerAlive;
  double m_StartTime = 0.0;
  double m_LastUpdateTime = 0.0;
  bool m_Completed = false;
  std::optional<float> m_ElapsedAtCancel;
  std::optional<float> m_ElapsedAtPause;
};

}  // namespace sniper::core
