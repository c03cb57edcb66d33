#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string_view>

namespace sniper::ads {

enum class HapticPreset : std::uint8_t {
  None = 0,
  Select = 1,
  Succ = 2,
  Warn = 3,
  Fail = 4,
  Light = 5,
  Medium = 6,
  Heavy = 7,
  LightMove = 8,
};

const char* ToString(HapticPreset preset);

// Pulse length in milliseconds of a preset (the longest step of a pattern); 0 plays nothing.
int PulseMilliseconds(HapticPreset preset);

// The player's vibration switch and a cool-down per pulse kind, in game time: a pulse runs only
// while the switch is on and at least kCooldownSeconds after the last one of its kind. A refused
// pulse does not move the stamp.
class HapticsGate {
 public:
  static constexpr float kCooldownSeconds = 0.05f;
  static constexpr int kKindCount = 3;
  static constexpr int kMediumKind = 1;
  static constexpr std::string_view kVibrationSettingKey = "Setting.Shake";

  struct Links {
    std::function<bool()> vibrationOn;    // empty: on
    std::function<double()> gameSeconds;  // empty: always 0
    std::function<void(HapticPreset)> play;  // the device's vibrator; empty: nothing
  };

  explicit HapticsGate(Links links) : m_Links(std::move(links)) {}

  bool IsAllowed(int kind);
  void PlayMedium();
  int GetPlayedCount() const { return m_PlayedCount; }

 private:
  Links m_Links;
  std::array<double, kKindCount> m_LastPlayTimes{};
  int m_PlayedCount = 0;
};

}  // namespace sniper::ads
