/*
 * Maps a device orientation to its enumerator's name; a value outside the three, such as a cast 7,
 * gives "Unknown".
 */
#include "engine/input/Gyroscope.h"

namespace sniper::engine::input {

const char* ToString(DeviceOrientation orientation) {
  switch (orientation) {
    case DeviceOrientation::LandscapeLeft:
      return "LandscapeLeft";
    case DeviceOrientation::LandscapeRight:
      return "LandscapeRight";
    case DeviceOrientation::Portrait:
      return "Portrait";
  }
  return "Unknown";
}

}  // namespace sniper::engine::input
