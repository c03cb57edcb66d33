/*
 * Turns haptic presets into single pulses or timed patterns on the phone's vibrator. PlayPreset
 * picks the shape, and both vibrate methods ask GetApiLevel which form of call the system takes.
 * At the effect level and above, an effect is created first and its handle is then passed to the
 * vibrator.
 */
#include "ads/PhoneVibrator.h"

#include <cctype>
#include <charconv>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/native/INativeRuntime.h"

namespace sniper::ads {

void PhoneVibrator::PlayPreset(HapticPreset preset) {
  switch (preset) {
    case HapticPreset::Select:
    case HapticPreset::Light:
    case HapticPreset::LightMove:
      VibrateOneShot(LightMs, LightAmplitude);
      break;
    case HapticPreset::Medium:
      VibrateOneShot(MediumMs, MediumAmplitude);
      break;
    case HapticPreset::Heavy:
      VibrateOneShot(HeavyMs, HeavyAmplitude);
      break;
    case HapticPreset::Succ:
      // Traced: wait 0 ms, on for 18, off for 18, on for 300, then stop.
      VibrateWaveform(kSuccTimings, kSuccAmplitudes, kNoRepeat);
      break;
    case HapticPreset::Warn:
      VibrateWaveform(kWarnTimings, kWarnAmplitudes, kNoRepeat);
      break;
    case HapticPreset::Fail:
      VibrateWaveform(kFailTimings, kFailAmplitudes, kNoRepeat);
      break;
    case HapticPreset::None:
      break;
  }
}

void PhoneVibrator::VibrateOneShot(std::int64_t milliseconds, std::int32_t amplitude) {
  // The plain call has no strength parameter, so the amplitude is dropped here.
  if (GetApiLevel() < kEffectApiLevel) {
    m_Runtime.Call(kVibratorClass, kVibrateMethod, {milliseconds});
    return;
  }
  m_CurrentEffect = engine::native::ValueOr<std::int64_t>(
      m_Runtime.CallStatic(kEffectClass, kOneShotMethod, {milliseconds, amplitude}), 0);
  m_Runtime.Call(kVibratorClass, kVibrateEffectMethod, {m_CurrentEffect});
}

void PhoneVibrator::VibrateWaveform(std::span<const std::int64_t> timings, std::span<const std::int32_t> amplitudes,
                                    std::int32_t repeat) {
  std::vector<std::int64_t> timingList(timings.begin(), timings.end());
  // The older pattern call takes timings and the repeat index only, so the amplitudes are copied
  // just for the effect path.
  if (GetApiLevel() < kEffectApiLevel) {
    m_Runtime.Call(kVibratorClass, kVibratePatternMethod, {std::move(timingList), repeat});
    return;
  }
  std::vector<std::int32_t> amplitudeList(amplitudes.begin(), amplitudes.end());
  m_CurrentEffect = engine::native::ValueOr<std::int64_t>(
      m_Runtime.CallStatic(kEffectClass, kWaveformMethod, {std::move(timingList), std::move(amplitudeList), repeat}),
      0);
  m_Runtime.Call(kVibratorClass, kVibrateEffectMethod, {m_CurrentEffect});
}

std::optional<int> PhoneVibrator::ParseApiLevel(std::string_view operatingSystem) {
  const std::size_t at = operatingSystem.find(kApiMarker);
  if (at == std::string_view::npos) {
    return std::nullopt;
  }
  // Example: "API-26 (x)" gives "26 ", trimmed to "26" and read as 26. "API-26/x" gives "26/" and
  // is refused, because the whole piece must be a number.
  std::string_view digits = operatingSystem.substr(at + kApiMarker.size(), 3);
  while (!digits.empty() && std::isspace(static_cast<unsigned char>(digits.back())) != 0) {
    digits.remove_suffix(1);
  }
  int level = 0;
  const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), level);
  if (ec != std::errc() || end != digits.data() + digits.size() || digits.empty()) {
    return std::nullopt;
  }
  return level;
}

int PhoneVibrator::GetApiLevel() {
  if (m_ApiLevel == -1) {
    const std::string description = m_Runtime.OperatingSystem();
    if (const std::optional<int> level = ParseApiLevel(description)) {
      m_ApiLevel = *level;
    } else {
      engine::log::Error("vibrator: no API level in the system description '{}'; plain vibrations are used",
                         description);
      // Storing 0 in place of -1 marks the level as read, so a failed parse is neither repeated
      // nor logged again.
      m_ApiLevel = 0;
    }
  }
  return m_ApiLevel;
}

}  // namespace sniper::ads
