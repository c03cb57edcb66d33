#pragma once

#include <string>
#include <string_view>

#include "core/screens/AuthoredForm.h"
#include "level/bullets/HapticsPlayer.h"

namespace sniper::data {
class LevelDataModule;
class PlayerDataModule;
}  // namespace sniper::data

namespace sniper::level {

class LevelController;

// The pause screen ("UIPauseForm" 1007): the level stays paused while it is open. It offers
// resume, quit to the menu, the sound, music and vibration switches and the aim sensitivity
// slider. The battle screen's pause button opens it with the level controller as user data.
//
// The switches write the same settings that the launch phase applies and the options screen
// edits: the sound groups' muted flags (through SoundHelper) and the vibration flag. Closing it
// any other way than Resume or QuitLevel leaves the level paused. Main thread only.
class PauseMenuForm : public core::AuthoredForm {
 public:
  static constexpr const char* kLogicType = "PauseMenuForm";
  static constexpr const char* kFieldsType = "PauseMenuForm";
  // Read by the haptics player; absent means on.
  static constexpr std::string_view kVibrationSettingKey = HapticsPlayer::kVibrationSettingKey;

  PauseMenuForm() : core::AuthoredForm(kFieldsType) {}
  // Teaches the screen loader the screen's fields.
  static void RegisterFields();

  void OnInit(const framework::UserData& userData) override;
  void OnOpen(const framework::UserData& userData) override;
  void OnClose(bool isShutdown, const framework::UserData& userData) override;

  void ShowToggleStates(bool soundOff, bool musicOff, bool vibrationOn);
  void MuteSound();
  void UnmuteSound();
  void MuteMusic();
  void UnmuteMusic();
  void DisableVibration();
  void EnableVibration();
  void OnSensitivityChanged(float value);
  void Resume();
  void QuitLevel();
  void Restart();

  LevelController* GetLevelController() const { return m_LevelController; }
  // The sensitivity as the screen shows it: rounded to 3 decimals, halves to the even digit,
  // in the shortest decimal form.
  static std::string SensitivityText(float value);

 private:
  void BindButton(std::string_view field, void (PauseMenuForm::*action)());
  void SetSoundMuted(bool muted);
  void SetVibration(bool on);
  void ShowSensitivity(float value);

  data::LevelDataModule* m_LevelModule = nullptr;
  data::PlayerDataModule* m_PlayerModule = nullptr;
  LevelController* m_LevelController = nullptr;
};

}  // namespace sniper::level
