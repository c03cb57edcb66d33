/*
 * Advances one tween through its delay and loops. Step adds time, starts the tween once, shows
 * each loop end it passes and then the current position, and calls the callbacks; RewindTo only
 * moves and shows. Both ask CheckAlive first, and Step tests m_Killed again after calls that may
 * kill the tween.
 */
#include "framework/tween/Tween.h"

#include <cmath>

namespace sniper::framework {
namespace {
// A step longer than this many loops skips the loops in between (their ends show nothing new).
constexpr int kMaxLoopsPerStep = 64;
}  // namespace

const char* ToString(LoopType type) {
  switch (type) {
    case LoopType::Restart: return "Restart";
    case LoopType::Yoyo: return "Yoyo";
  }
  return "Unknown";
}

const char* ToString(TweenClock clock) {
  switch (clock) {
    case TweenClock::Game: return "Game";
    case TweenClock::Unscaled: return "Unscaled";
  }
  return "Unknown";
}

float Tween::FullDuration() const {
  if (m_Loops < 0) {
    return -1.0f;
  }
  // Delay 0.5, duration 2 and 3 loops give 6.5.
  return m_Delay + m_Duration * static_cast<float>(m_Loops);
}

bool Tween::CheckAlive() {
  if (m_Killed) {
    return false;
  }
  if (m_Alive && !m_Alive()) {
    // Marked before OnKilled runs; m_OnKill is not called on this path.
    m_Killed = true;
    OnKilled();
    return false;
  }
  return true;
}

void Tween::Invoke(const Callback& callback) {
  if (callback && !m_Killed) {
    callback();
  }
}

void Tween::RenderLoopAt(int loop, float localSeconds) {
  const float t = m_Duration > 0.0f ? localSeconds / m_Duration : 1.0f;
  const bool forward = m_LoopType == LoopType::Restart || loop % 2 == 0;
  // Yoyo mirrors the time before easing, so odd loops retrace the same values: a quarter into loop
  // 1 shows progress 0.75.
  const float progress = forward ? t : 1.0f - t;
  Apply(m_Curve ? m_Curve->Evaluate(progress) : EvaluateEase(m_Ease, progress));
}

void Tween::Step(float dtSeconds) {
  if (m_Complete || !CheckAlive()) {
    return;
  }
  m_Elapsed += dtSeconds > 0.0f ? dtSeconds : 0.0f;
  if (m_Elapsed < m_Delay) {
    return;
  }
  if (!m_Started) {
    m_Started = true;
    Startup();
    Invoke(m_OnStart);
    if (m_Killed) {
      return;
    }
  }
  const float position = m_Elapsed - m_Delay;
  bool complete = false;
  int loop = 0;
  float local = 0.0f;
  if (m_Duration <= 0.0f) {
    // Zero duration completes at once, even with endless loops, and avoids dividing by it below.
    loop = m_Loops > 0 ? m_Loops - 1 : 0;
    complete = true;
  } else if (m_Loops >= 0 && position >= m_Duration * static_cast<float>(m_Loops)) {
    // The exact end belongs to the last loop: with duration 2 and 3 loops, position 6 is loop 2 at
    // 2 seconds, not loop 3 at 0.
    loop = m_Loops - 1;
    local = m_Duration;
    complete = true;
  } else {
    loop = static_cast<int>(std::floor(position / m_Duration));
    local = position - static_cast<float>(loop) * m_Duration;
  }
  if (loop - m_Loop > kMaxLoopsPerStep) {
    // From loop 0 to loop 100, only the end of loop 99 is shown.
    m_Loop = loop - 1;
  }
  // Each loop that ends on the way is shown at its end, so a sequence runs all of its steps.
  while (m_Loop < loop) {
    RenderLoopAt(m_Loop, m_Duration);
    if (m_Killed) {
      return;
    }
    ++m_Loop;
    // Comes after the old loop's end is shown and before the new loop is drawn, so a sequence can
    // reset in between.
    OnLoopStart(m_Loop);
  }
  RenderLoopAt(loop, local);
  if (m_Killed) {
    return;
  }
  Invoke(m_OnUpdate);
  if (complete && !m_Killed) {
    // Set before the callback, so IsComplete already holds inside it.
    m_Complete = true;
    Invoke(m_OnComplete);
  }
}

void Tween::RewindTo(float positionSeconds) {
  if (!CheckAlive()) {
    return;
  }
  m_Elapsed = positionSeconds > 0.0f ? positionSeconds : 0.0f;
  // Lets a finished tween run again when the sequence moves forwards.
  m_Complete = false;
  if (!m_Started) {
    // Without Startup there are no start values to show.
    return;
  }
  const float position = m_Elapsed - m_Delay;
  if (position <= 0.0f || m_Duration <= 0.0f) {
    m_Loop = 0;
    RenderLoopAt(0, 0.0f);
    return;
  }
  int loop = static_cast<int>(std::floor(position / m_Duration));
  float local = position - static_cast<float>(loop) * m_Duration;
  if (m_Loops >= 0 && loop >= m_Loops) {
    loop = m_Loops - 1;
    local = m_Duration;
  }
  m_Loop = loop;
  RenderLoopAt(loop, local);
}

}  // namespace sniper::framework
