#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "ads/HapticsGate.h"

namespace sniper::engine::native {
class INativeRuntime;
}

namespace sniper::ads {

// Plays the named vibration presets on the phone's vibrator: plain vibrate calls below API
// level 26, vibration effects from 26 on (the amplitude needs them). Main thread only.
class PhoneVibrator {
 public:
  static constexpr std::int64_t LightMs = 18;
  static constexpr std::int64_t MediumMs = 40;
  static constexpr std::int64_t HeavyMs = 300;
  static constexpr std::int32_t LightAmplitude = 255;
  static constexpr std::int32_t MediumAmplitude = 255;
  static constexpr std::int32_t HeavyAmplitude = 255;
  static constexpr int kEffectApiLevel = 26;
  // Play once.
  static constexpr std::int32_t kNoRepeat = -1;

  // The level is read from the operating-system description: the three characters after this.
  static constexpr std::string_view kApiMarker = "API-";
  static constexpr std::string_view kVibratorClass = "device.Vibrator";
  static constexpr std::string_view kEffectClass = "device.VibrationEffect";
  static constexpr std::string_view kVibrateMethod = "Vibrate";
  static constexpr std::string_view kVibratePatternMethod = "VibratePattern";
  static constexpr std::string_view kVibrateEffectMethod = "VibrateEffect";
  static constexpr std::string_view kOneShotMethod = "CreateOneShot";
  static constexpr std::string_view kWaveformMethod = "CreateWaveform";

  // Timings alternate off and on, starting with off; one amplitude per timing.
  static constexpr std::array<std::int64_t, 4> kSuccTimings{0, LightMs, LightMs, HeavyMs};
  static constexpr std::array<std::int32_t, 4> kSuccAmplitudes{0, 255, 0, 255};
  static constexpr std::array<std::int64_t, 4> kWarnTimings{0, HeavyMs, LightMs, MediumMs};
  static constexpr std::array<std::int32_t, 4> kWarnAmplitudes{0, 255, 0, 255};
  static constexpr std::array<std::int64_t, 8> kFailTimings{0, MediumMs, LightMs, MediumMs, LightMs, HeavyMs,
                                                            LightMs, LightMs};
  static constexpr std::array<std::int32_t, 8> kFailAmplitudes{0, 255, 0, 255, 0, 255, 0, 255};

  explicit PhoneVibrator(engine::native::INativeRuntime& runtime) : m_Runtime(runtime) {}

  void PlayPreset(HapticPreset preset);
  void VibrateOneShot(std::int64_t milliseconds, std::int32_t amplitude);
  void VibrateWaveform(std::span<const std::int64_t> timings, std::span<const std::int32_t> amplitudes,
                       std::int32_t repeat);
  // Parsed once; a description without a readable level counts as level 0 (the plain calls,
  // which every level has), with one error line.
  int GetApiLevel();

  static std::optional<int> ParseApiLevel(std::string_view operatingSystem);

 private:
  engine::native::INativeRuntime& m_Runtime;
  int m_ApiLevel = -1;
  std::int64_t m_CurrentEffect = 0;
};

}  // namespace sniper::ads
