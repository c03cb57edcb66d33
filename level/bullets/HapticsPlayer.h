#pragma once

#include <functional>

namespace sniper::level {

// The phone's haptic pulses. The native side is not wired yet: a pulse goes to the installed
// player, if any, and is counted either way so tests can see it.
class HapticsPlayer {
 public:
  HapticsPlayer() = delete;

  static void PlayMedium();
  static int GetMediumCount() { return s_MediumCount; }
  // Installed by the composition root once a native side exists; null plays nothing.
  static void SetMediumPlayer(std::function<void()> player) { s_MediumPlayer = std::move(player); }
  static void Reset();

 private:
  static inline int s_MediumCount = 0;
  static inline std::function<void()> s_MediumPlayer;
};

}  // namespace sniper::level
