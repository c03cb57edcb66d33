/*
 * Turns key events into gravity and orientation readings, sending the gyroscope both together
 * after each key it handles.
 */
#include "app/DesktopTilt.h"

#include "engine/input/Gyroscope.h"

namespace sniper::app {

void DesktopTilt::OnKey(std::string_view keyName, bool pressed) {
  // Flips on the press alone; this key's release matches neither branch, so it returns without a
  // report.
  if (keyName == kTurnKey && pressed) {
    m_TurnedOver = !m_TurnedOver;
  } else if (keyName == kTiltKey) {
    m_Tilted = pressed;
  } else {
    return;
  }
  Report();
}

void DesktopTilt::Report() const {
  using engine::input::DeviceOrientation;
  const DeviceOrientation orientation = m_TurnedOver ? DeviceOrientation::LandscapeRight : DeviceOrientation::LandscapeLeft;
  // Level, gravity runs along the long side; tilted, down the screen.
  const glm::vec3 gravity = m_Tilted ? glm::vec3(0.0f, -1.0f, 0.0f) : glm::vec3(m_TurnedOver ? 1.0f : -1.0f, 0.0f, 0.0f);
  m_Gyroscope.Report(gravity, orientation);
}

}  // namespace sniper::app
