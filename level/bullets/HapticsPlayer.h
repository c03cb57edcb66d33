#pragma once

#include <functional>
#include <string_view>

namespace sniper::level {

// The phone's haptic pulses. The native side is not wired yet: a pulse goes to the installed
// player, if any, while the vibration setting allows it, and every request is counted so tests
// can see it.
class HapticsPlayer {
 public:
  // The vibration switch of the pause screen; absent means on.
  static constexpr std::string_view kVibrationSettingKey = "Setting.Shake";

  HapticsPlayer() = delete;

  static void PlayMedium();
  static int GetMediumCount() { return s_MediumCount; }
  // Installed by the composition root once a native side exists; null plays nothing.
  static void SetMediumPlayer(std::function<void()> player) { s_MediumPlayer = std::move(player); }
  static bool HasMediumPlayer() { return static_cast<bool>(s_MediumPlayer); }
  static void Reset();

 private:
  static inline int s_MediumCount = 0;
  static inline std::function<void()> s_MediumPlayer;
};

}  // namespace sniper::level
