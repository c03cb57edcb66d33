/*
 * Names the haptic presets, gives their pulse lengths and decides whether a pulse may run.
 * PlayMedium asks IsAllowed first, then counts the pulse and passes the preset to the linked
 * player.
 */
#include "ads/HapticsGate.h"

namespace sniper::ads {

const char* ToString(HapticPreset preset) {
  switch (preset) {
    case HapticPreset::None:
      return "None";
    case HapticPreset::Select:
      return "Select";
    case HapticPreset::Succ:
      return "Succ";
    case HapticPreset::Warn:
      return "Warn";
    case HapticPreset::Fail:
      return "Fail";
    case HapticPreset::Light:
      return "Light";
    case HapticPreset::Medium:
      return "Medium";
    case HapticPreset::Heavy:
      return "Heavy";
    case HapticPreset::LightMove:
      return "LightMove";
  }
  return "Unknown";
}

int PulseMilliseconds(HapticPreset preset) {
  switch (preset) {
    case HapticPreset::Select:
    case HapticPreset::Light:
    case HapticPreset::LightMove:
      return 18;
    case HapticPreset::Medium:
      return 40;
    case HapticPreset::Heavy:
    case HapticPreset::Succ:
    case HapticPreset::Warn:
    case HapticPreset::Fail:
      return 300;
    case HapticPreset::None:
      break;
  }
  return 0;
}

// Not a plain query: a granted call stamps the time and starts the cool-down, so ask once per
// pulse. The range check also guards the array index.
bool HapticsGate::IsAllowed(int kind) {
  if (kind < 0 || kind >= kKindCount) {
    return false;
  }
  if (m_Links.vibrationOn && !m_Links.vibrationOn()) {
    return false;
  }
  // The stamps start at 0, so nothing passes in the first 0.05 seconds of game time, and without a
  // time link no pulse passes at all.
  const double now = m_Links.gameSeconds ? m_Links.gameSeconds() : 0.0;
  // Compared in float, as the stamps are kept: 0.05 s after a pulse is already far enough.
  if (kCooldownSeconds <= static_cast<float>(now - m_LastPlayTimes[kind])) {
    m_LastPlayTimes[kind] = now;
    return true;
  }
  return false;
}

void HapticsGate::PlayMedium() {
  if (!IsAllowed(kMediumKind)) {
    return;
  }
  // Counts granted pulses, including those with no player linked.
  ++m_PlayedCount;
  if (m_Links.play) {
    m_Links.play(HapticPreset::Medium);
  }
}

}  // namespace sniper::ads
