#pragma once

#include <cstdint>

#include <glm/vec3.hpp>

namespace sniper::engine::input {

// Which way up the device is held.
enum class DeviceOrientation : std::uint8_t { LandscapeLeft = 0, LandscapeRight = 1, Portrait = 2 };
const char* ToString(DeviceOrientation orientation);

// The device's gravity sensor as the game reads it: the gravity vector in device axes (x along
// the long side, y up the screen, in units of g) and the orientation. A screen switches it on
// while it needs it; the phone side (or the desktop's keys, or a test) reports new readings. A
// desktop has no sensor: the readings stay those of a device held level in landscape-left.
// Main thread only.
class Gyroscope {
 public:
  static constexpr glm::vec3 kLevelLandscapeGravity{-1.0f, 0.0f, 0.0f};

  bool IsEnabled() const { return m_Enabled; }
  void SetEnabled(bool enabled) { m_Enabled = enabled; }
  float GetUpdateIntervalSeconds() const { return m_UpdateIntervalSeconds; }
  void SetUpdateIntervalSeconds(float seconds) { m_UpdateIntervalSeconds = seconds; }

  glm::vec3 GetGravity() const { return m_Gravity; }
  DeviceOrientation GetOrientation() const { return m_Orientation; }
  void Report(glm::vec3 gravity, DeviceOrientation orientation) {
    m_Gravity = gravity;
    m_Orientation = orientation;
  }

 private:
  bool m_Enabled = false;
  float m_UpdateIntervalSeconds = 0.1f;
  glm::vec3 m_Gravity = kLevelLandscapeGravity;
  DeviceOrientation m_Orientation = DeviceOrientation::LandscapeLeft;
};

}  // namespace sniper::engine::input
