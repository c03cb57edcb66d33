#pragma once

#include <cstdint>

namespace sniper::engine {

// The frame clocks. Only the fixed-step loop advances them; everything else reads.
// Game time is real time scaled by the time scale (0 stops it); real ("unscaled") time is not.
class Time {
 public:
  static constexpr double kFrameSeconds = 1.0 / 60.0;
  static constexpr float kDefaultFixedDeltaTime = 0.02f;

  // Advances one frame of the given real duration.
  void Advance(double realSeconds);

  void SetTimeScale(float scale);
  float GetTimeScale() const { return m_TimeScale; }
  // The physics step at the current speed; 0 means "take no physics steps".
  void SetFixedDeltaTime(float seconds) { m_FixedDeltaTime = seconds < 0.0f ? 0.0f : seconds; }
  float GetFixedDeltaTime() const { return m_FixedDeltaTime; }

  float DeltaTime() const { return m_DeltaTime; }
  float UnscaledDeltaTime() const { return m_UnscaledDeltaTime; }
  // Frame time smoothed over recent frames, scaled like DeltaTime.
  float SmoothDeltaTime() const { return m_SmoothDeltaTime; }
  // Game seconds since start-up (accumulated scaled time).
  double GameTime() const { return m_GameTime; }
  // Real seconds since start-up.
  double RealTimeSinceStartup() const { return m_RealTime; }
  std::int64_t FrameCount() const { return m_FrameCount; }

  void Reset();

 private:
  float m_TimeScale = 1.0f;
  float m_FixedDeltaTime = kDefaultFixedDeltaTime;
  float m_DeltaTime = 0.0f;
  float m_UnscaledDeltaTime = 0.0f;
  float m_SmoothDeltaTime = 0.0f;
  double m_GameTime = 0.0;
  double m_RealTime = 0.0;
  std::int64_t m_FrameCount = 0;
};

}  // namespace sniper::engine
