#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/screens/AuthoredForm.h"
#include "level/bullets/HapticsPlayer.h"

namespace sniper::data {
class PlayerDataModule;
}  // namespace sniper::data

namespace sniper::level {

// The sound, music and vibration switches and the aim sensitivity slider, as the pause screen
// and the options screen both show them. Each switch is a pair of buttons of which exactly one
// is visible: the "off" button while the feature is off (pressing it turns it on), the "on"
// button while it is on. Every change is stored at once in the one settings store that the
// launch phase applies, so the two screens never disagree. Main thread only.
class SettingsPanelForm : public core::AuthoredForm {
 public:
  // Read by the haptics player; absent means on.
  static constexpr std::string_view kVibrationSettingKey = HapticsPlayer::kVibrationSettingKey;

  // The switch and slider fields; a screen registers them with its own.
  static std::span<const core::ScreenFields::FieldRule> SwitchFields();
  static std::vector<core::ScreenFields::FieldRule> WithSwitchFields(
      std::span<const core::ScreenFields::FieldRule> own);

  void OnInit(const framework::UserData& userData) override;
  void OnOpen(const framework::UserData& userData) override;

  void ShowToggleStates(bool soundOff, bool musicOff, bool vibrationOn);
  void MuteSound();
  void UnmuteSound();
  void MuteMusic();
  void UnmuteMusic();
  void DisableVibration();
  void EnableVibration();
  void OnSensitivityChanged(float value);

  // The sensitivity as the screen shows it: rounded to 3 decimals, halves to the even digit,
  // in the shortest decimal form.
  static std::string SensitivityText(float value);

 protected:
  explicit SettingsPanelForm(const char* fieldsType) : core::AuthoredForm(fieldsType) {}

  data::PlayerDataModule* PlayerModule() const { return m_PlayerModule; }

 private:
  void SetSoundMuted(bool muted);
  void SetMusicMuted(bool muted);
  void SetVibration(bool on);
  void ShowSensitivity(float value);

  data::PlayerDataModule* m_PlayerModule = nullptr;
};

}  // namespace sniper::level
