#include "level/battle/PauseMenuForm.h"

#include <any>
#include <cmath>

#include "core/GameManager.h"
#include "core/ids/UISoundId.h"
#include "core/screens/UIHelper.h"
#include "core/sound/SoundHelper.h"
#include "core/utility/GameLog.h"
#include "core/utility/GameUtility.h"
#include "data/level/LevelDataModule.h"
#include "data/modules/DataComponent.h"
#include "data/modules/PlayerDataModule.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "engine/ui/WidgetTree.h"
#include "framework/setting/SettingManager.h"
#include "framework/sound/SoundManager.h"
#include "level/ILevelCamera.h"
#include "level/LevelController.h"

namespace sniper::level {
namespace {

template <typename T>
T* FindModule() {
  data::DataComponent* modules = core::GameManager::DataModules();
  return modules != nullptr ? modules->TryGetData<T>() : nullptr;
}

// Stores the group's flag first and then applies what the store holds, so the group and the
// stored setting never disagree.
void StoreAndApplyMute(const char* group, bool muted) {
  framework::SettingManager* settings = core::GameManager::Setting();
  bool stored = muted;
  if (settings != nullptr) {
    const std::string key = core::SoundHelper::MutedSettingKey(group);
    settings->SetBool(key, muted);
    stored = settings->GetBool(key, muted);
  }
  core::SoundHelper::SetGroupMute(core::GameManager::Sound(), group, stored);
}

using enum core::ScreenFields::FieldKind;
constexpr core::ScreenFields::FieldRule kFields[] = {
    {"m_ResumeButton", Path},
    {"m_SoundOffButton", Path},
    {"m_SoundOnButton", Path},
    {"m_VibrationOffButton", Path},
    {"m_VibrationOnButton", Path},
    {"m_MusicOffButton", Path},
    {"m_MusicOnButton", Path},
    {"m_SensitivityText", Path},
    {"m_SensitivitySlider", Path},
    {"m_QuitLevelButton", Path},
    // Optional: replays the level from the start (the level supports it; a file may leave it out).
    {"m_RestartButton", Path},
};

}  // namespace

void PauseMenuForm::RegisterFields() {
  core::ScreenFields::RegisterComponentType(kFieldsType, kFields);
}

std::string PauseMenuForm::SensitivityText(float value) {
  // nearbyint follows the default to-nearest-even rounding mode.
  const double rounded = std::nearbyint(static_cast<double>(value) * 1000.0) / 1000.0;
  return core::GameUtility::FloatText(static_cast<float>(rounded));
}

void PauseMenuForm::BindButton(std::string_view field, void (PauseMenuForm::*action)()) {
  Bind(Field(field), [this, action] { (this->*action)(); });
}

void PauseMenuForm::OnInit(const framework::UserData& userData) {
  core::AuthoredForm::OnInit(userData);
  m_LevelModule = FindModule<data::LevelDataModule>();
  m_PlayerModule = FindModule<data::PlayerDataModule>();
  // Instances are reused: everything is bound once, here.
  BindButton("m_ResumeButton", &PauseMenuForm::Resume);
  BindButton("m_SoundOffButton", &PauseMenuForm::UnmuteSound);
  BindButton("m_SoundOnButton", &PauseMenuForm::MuteSound);
  BindButton("m_VibrationOffButton", &PauseMenuForm::EnableVibration);
  BindButton("m_VibrationOnButton", &PauseMenuForm::DisableVibration);
  BindButton("m_MusicOffButton", &PauseMenuForm::UnmuteMusic);
  BindButton("m_MusicOnButton", &PauseMenuForm::MuteMusic);
  BindButton("m_QuitLevelButton", &PauseMenuForm::QuitLevel);
  BindButton("m_RestartButton", &PauseMenuForm::Restart);
  if (auto* slider = Get<engine::ui::Slider>(Field("m_SensitivitySlider"))) {
    slider->OnValueChanged().AddListener([this](float value) { OnSensitivityChanged(value); });
  }
}

void PauseMenuForm::OnOpen(const framework::UserData& userData) {
  core::AuthoredForm::OnOpen(userData);
  const auto* controller = std::any_cast<LevelController*>(&userData);
  m_LevelController = controller != nullptr ? *controller : nullptr;
  // Outside the playing states the module logs and does not pause; the screen opens all the same.
  if (m_LevelModule != nullptr) {
    m_LevelModule->PauseLevel();
  } else {
    core::GameLog::Error("PauseMenuForm: no level data module; the level is not paused");
  }

  const framework::SoundManager* sound = core::GameManager::Sound();
  const bool soundOff = core::SoundHelper::IsGroupMuted(sound, framework::SoundManager::kSoundGroup) &&
                        core::SoundHelper::IsGroupMuted(sound, framework::SoundManager::kUISoundGroup);
  const bool musicOff = core::SoundHelper::IsGroupMuted(sound, framework::SoundManager::kMusicGroup);
  const framework::SettingManager* settings = core::GameManager::Setting();
  const bool vibrationOn = settings == nullptr || settings->GetBool(kVibrationSettingKey, true);
  ShowToggleStates(soundOff, musicOff, vibrationOn);

  const float sensitivity = m_PlayerModule != nullptr ? m_PlayerModule->GetAimSensitivity().PlayerSensitivity : 0.5f;
  ShowSensitivity(sensitivity);
  if (auto* slider = Get<engine::ui::Slider>(Field("m_SensitivitySlider"))) {
    // Notifies only when the value differs, and then with the value kept in the slider's range.
    slider->SetValue(sensitivity);
  }
}

void PauseMenuForm::ShowToggleStates(bool soundOff, bool musicOff, bool vibrationOn) {
  SetActive(Field("m_SoundOffButton"), soundOff);
  SetActive(Field("m_SoundOnButton"), !soundOff);
  SetActive(Field("m_VibrationOffButton"), !vibrationOn);
  SetActive(Field("m_VibrationOnButton"), vibrationOn);
  SetActive(Field("m_MusicOffButton"), musicOff);
  SetActive(Field("m_MusicOnButton"), !musicOff);
}

void PauseMenuForm::SetSoundMuted(bool muted) {
  SetActive(Field("m_SoundOffButton"), muted);
  SetActive(Field("m_SoundOnButton"), !muted);
  StoreAndApplyMute(framework::SoundManager::kUISoundGroup, muted);
  StoreAndApplyMute(framework::SoundManager::kSoundGroup, muted);
}

void PauseMenuForm::MuteSound() { SetSoundMuted(true); }
void PauseMenuForm::UnmuteSound() { SetSoundMuted(false); }

void PauseMenuForm::MuteMusic() {
  SetActive(Field("m_MusicOffButton"), true);
  SetActive(Field("m_MusicOnButton"), false);
  StoreAndApplyMute(framework::SoundManager::kMusicGroup, true);
}

void PauseMenuForm::UnmuteMusic() {
  SetActive(Field("m_MusicOffButton"), false);
  SetActive(Field("m_MusicOnButton"), true);
  StoreAndApplyMute(framework::SoundManager::kMusicGroup, false);
}

void PauseMenuForm::SetVibration(bool on) {
  SetActive(Field("m_VibrationOffButton"), !on);
  SetActive(Field("m_VibrationOnButton"), on);
  framework::SettingManager* settings = core::GameManager::Setting();
  if (settings == nullptr) {
    core::GameLog::Error("PauseMenuForm: no settings store; the vibration switch is not kept");
    return;
  }
  settings->SetBool(kVibrationSettingKey, on);
  settings->Save();
}

void PauseMenuForm::DisableVibration() { SetVibration(false); }
void PauseMenuForm::EnableVibration() { SetVibration(true); }

void PauseMenuForm::ShowSensitivity(float value) {
  SetText(Field("m_SensitivityText"), SensitivityText(value));
}

void PauseMenuForm::OnSensitivityChanged(float value) {
  if (m_PlayerModule != nullptr) {
    m_PlayerModule->SetAimSensitivity(value);
  } else {
    core::GameLog::Error("PauseMenuForm: no player data module; the sensitivity {} is not kept", value);
  }
  ShowSensitivity(value);
}

void PauseMenuForm::OnClose(bool isShutdown, const framework::UserData& userData) {
  core::AuthoredForm::OnClose(isShutdown, userData);
  // The controller belongs to this opening only.
  m_LevelController = nullptr;
}

void PauseMenuForm::Resume() {
  LevelController* controller = m_LevelController;
  if (m_LevelModule != nullptr) {
    m_LevelModule->ResumeLevel();
  }
  if (IsAvailable()) {
    Close();
  }
  // A sensitivity changed on this screen takes effect with the next drag.
  if (controller != nullptr && controller->GetCamera() != nullptr) {
    controller->GetCamera()->LoadAimSensitivity();
  }
}

void PauseMenuForm::QuitLevel() {
  // The level is left from the pause as it is, without resuming first.
  if (IsAvailable()) {
    Close();
  }
  if (m_LevelModule != nullptr) {
    m_LevelModule->ExitLevel();
  }
}

void PauseMenuForm::Restart() {
  if (IsAvailable()) {
    Close();
  }
  if (m_LevelModule != nullptr) {
    m_LevelModule->RestartLevel();
  }
}

}  // namespace sniper::level
