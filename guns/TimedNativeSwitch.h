#pragma once

#include <memory>
#include <string_view>

#include "framework/base/AliveCheck.h"

namespace sniper::core {
class GameTimer;
class GameTimerComponent;
}  // namespace sniper::core
namespace sniper::engine::native {
class INativeRuntime;
}

namespace sniper::guns {

// Turns the phone's torch on for a short while: the test-fire screen lights it for every shot.
// Shots that follow one another within the period make one on call and push the end out, so
// the light stays on until the period after the last shot. Made on the screen's first opening
// and kept with it. Main thread only; the timer runs on game time.
class TimedNativeSwitch {
 public:
  static constexpr std::string_view kClassName = "device.Torch";
  static constexpr std::string_view kMethodName = "SetTorchMode";

  // Neither is owned; both outlive the switch.
  TimedNativeSwitch(core::GameTimerComponent& timers, engine::native::INativeRuntime& phone);
  ~TimedNativeSwitch();
  TimedNativeSwitch(const TimedNativeSwitch&) = delete;
  TimedNativeSwitch& operator=(const TimedNativeSwitch&) = delete;

  // The screen's opening hook; nothing to prepare.
  void Start() {}
  void SwitchOnFor(float seconds);
  void OnTimer() { SwitchOff(); }
  // The off call passes false: the torch call takes the wanted state.
  void SwitchOff();
  void Stop() { SwitchOff(); }

  bool IsOn() const { return m_IsOn; }
  bool HasPendingTimer() const;

 private:
  core::GameTimerComponent& m_Timers;
  engine::native::INativeRuntime& m_Phone;
  std::shared_ptr<core::GameTimer> m_Pending;
  bool m_IsOn = false;
  // A timer still queued after the switch is gone does nothing.
  framework::LifeToken m_Life;
};

}  // namespace sniper::guns
