/*
 * Sends key presses and releases to a DesktopTilt and checks the gravity and orientation its
 * Gyroscope reports after each one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/DesktopTilt.h"
#include "engine/input/Gyroscope.h"

namespace sniper::app {
namespace {

using engine::input::DeviceOrientation;

struct KeyStep {
  const char* key;
  bool pressed;
  glm::vec3 gravity;
  DeviceOrientation orientation;
};

TEST(DesktopTilt, TheKeysTurnAndTiltTheDeviceTheSensorReports) {
  engine::input::Gyroscope gyroscope;
  DesktopTilt tilt(gyroscope);
  // The rows share one device, so their order matters. The second M press gives -1 on x because
  // the first left it at +1, and releasing R returns to that turned pose. Space pressed while R is
  // held changes nothing.
  const KeyStep steps[] = {
      {"M", true, {1, 0, 0}, DeviceOrientation::LandscapeRight},   // turned over
      {"M", false, {1, 0, 0}, DeviceOrientation::LandscapeRight},  // letting go keeps it turned
      {"R", true, {0, -1, 0}, DeviceOrientation::LandscapeRight},  // tilted while held
      {"Space", true, {0, -1, 0}, DeviceOrientation::LandscapeRight},
      {"R", false, {1, 0, 0}, DeviceOrientation::LandscapeRight},
      {"M", true, {-1, 0, 0}, DeviceOrientation::LandscapeLeft},   // back
  };
  for (const KeyStep& step : steps) {
    tilt.OnKey(step.key, step.pressed);
    EXPECT_EQ(gyroscope.GetGravity(), step.gravity) << step.key << (step.pressed ? " down" : " up");
    EXPECT_EQ(gyroscope.GetOrientation(), step.orientation) << step.key << (step.pressed ? " down" : " up");
  }
}

}  // namespace
}  // namespace sniper::app
