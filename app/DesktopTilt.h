#pragma once

#include <string_view>

namespace sniper::engine::input {
class Gyroscope;
}

namespace sniper::app {

// A desktop has no gravity sensor; two keys stand in for turning and tilting the device:
// "M" turns it over to the other landscape side (the test-fire screen mirrors its layout), and
// "R" held tilts it until gravity runs down the screen (a touch-magazine gun reloads), released
// it is level again. Readings go to the game's gyroscope.
class DesktopTilt {
 public:
  static constexpr std::string_view kTurnKey = "M";
  static constexpr std::string_view kTiltKey = "R";

  explicit DesktopTilt(engine::input::Gyroscope& gyroscope) : m_Gyroscope(gyroscope) {}

  void OnKey(std::string_view keyName, bool pressed);

 private:
  void Report() const;

  engine::input::Gyroscope& m_Gyroscope;
  bool m_TurnedOver = false;
  bool m_Tilted = false;
};

}  // namespace sniper::app
