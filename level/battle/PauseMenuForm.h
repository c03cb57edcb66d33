#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/screens/ScreenFormBase.h"
#include "engine/ui/WidgetHandle.h"
#include "level/battle/ScreenFields.h"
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
class PauseMenuForm : public core::ScreenFormBase {
 public:
  static constexpr const char* kLogicType = "PauseMenuForm";
  static constexpr const char* kFieldsType = "PauseMenuForm";
  // Read by the haptics player; absent means on.
  static constexpr std::string_view kVibrationSettingKey = HapticsPlayer::kVibrationSettingKey;

  static constexpr std::array kFields = {
      ScreenFields::FieldRule{"m_ResumeButton", ScreenFields::FieldKind::Path},
      ScreenFields::FieldRule{"m_SoundOffButton", ScreenFields::FieldKind::Path},
      ScreenFields::FieldRule{"m_SoundOnButton", ScreenFields::FieldKind::Path},
      ScreenFields::FieldRule{"m_VibrationOffButton", ScreenFields::FieldKind::Path},
      ScreenFields::FieldRule{"m_VibrationOnButton", ScreenFields::FieldKind::Path},
      ScreenFields::FieldRule{"m_MusicOffButton", ScreenFields::FieldKind::Path},
      ScreenFields::FieldRule{"m_MusicOnButton", ScreenFields::FieldKind::Path},
      ScreenFields::FieldRule{"m_SensitivityText", ScreenFields::FieldKind::Path},
      ScreenFields::FieldRule{"m_SensitivitySlider", ScreenFields::FieldKind::Path},
      ScreenFields::FieldRule{"m_QuitLevelButton", ScreenFields::FieldKind::Path},
      // Optional: replays the level from the start (the level supports it; a file may leave it out).
      ScreenFields::FieldRule{"m_RestartButton", ScreenFields::FieldKind::Path},
  };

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
  // The widget of a field, or null.
  engine::ui::Widget* FieldWidget(std::string_view field) const;
  // The sensitivity as the screen shows it: rounded to 3 decimals, halves to the even digit,
  // in the shortest decimal form.
  static std::string SensitivityText(float value);

 private:
  using Handle = engine::ui::WidgetHandle;

  void ResolveFields();
  engine::ui::Widget* W(Handle handle) const;
  void SetActive(Handle handle, bool active) const;
  void BindButton(Handle handle, void (PauseMenuForm::*action)());
  void SetSoundMuted(bool muted);
  void SetVibration(bool on);
  void ShowSensitivity(float value);

  data::LevelDataModule* m_LevelModule = nullptr;
  data::PlayerDataModule* m_PlayerModule = nullptr;
  LevelController* m_LevelController = nullptr;

  Handle m_ResumeButton;
  Handle m_SoundOffButton;
  Handle m_SoundOnButton;
  Handle m_VibrationOffButton;
  Handle m_VibrationOnButton;
  Handle m_MusicOffButton;
  Handle m_MusicOnButton;
  Handle m_SensitivityText;
  Handle m_SensitivitySlider;
  Handle m_QuitLevelButton;
  Handle m_RestartButton;
};

}  // namespace sniper::level
