#include "engine/time/Time.h"

namespace sniper::engine {

void Time::Advance(double realSeconds) {
  m_UnscaledDeltaTime = static_cast<float>(realSeconds);
  m_DeltaTime = m_UnscaledDeltaTime * m_TimeScale;
  // An exponential average over roughly eight frames: steady at a steady rate, like the frame time.
  m_SmoothDeltaTime = m_FrameCount == 0 ? m_DeltaTime : m_SmoothDeltaTime + (m_DeltaTime - m_SmoothDeltaTime) * 0.125f;
  m_GameTime += m_DeltaTime;
  m_RealTime += realSeconds;
  ++m_FrameCount;
}

void Time::SetTimeScale(float scale) { m_TimeScale = scale < 0.0f ? 0.0f : scale; }

void Time::Reset() { *this = Time(); }

}  // namespace sniper::engine
