/*
 * Runs the sound, music and vibration switches and the aim sensitivity slider for the forms built
 * on it. OnInit binds the widgets once, and OnOpen reads the mute states, the vibration setting
 * and the player's sensitivity to show them. From then on a press or a drag updates the display
 * and passes the new value to the settings, sound or player module. A derived form has to call the
 * base OnInit and OnOpen, or the controls stay unbound or stale.
 */
#include "level/battle/SettingsPanelForm.h"

#include <cmath>

#include "core/GameManager.h"
#include "core/sound/SoundHelper.h"
#include "core/utility/GameLog.h"
#include "core/utility/GameUtility.h"
#include "data/modules/DataComponent.h"
#include "data/modules/PlayerDataModule.h"
#include "engine/ui/Slider.h"
#include "framework/setting/SettingManager.h"
#include "framework/sound/SoundManager.h"

namespace sniper::level {
namespace {

// Stores the group's flag first and then applies what the store holds, so the group and the
// stored setting never disagree.
void StoreAndApplyMute(const char* group, bool muted) {
  framework::SettingManager* settings = core::GameManager::Setting();
  // Without a settings store the requested flag is still applied to the sound group.
  bool stored = muted;
  if (settings != nullptr) {
    const std::string key = core::SoundHelper::MutedSettingKey(group);
    settings->SetBool(key, muted);
    // Read back so that the group follows the store, even if the write did not take.
    stored = settings->GetBool(key, muted);
  }
  core::SoundHelper::SetGroupMute(core::GameManager::Sound(), group, stored);
}

using enum core::ScreenFields::FieldKind;
constexpr core::ScreenFields::FieldRule kSwitchFields[] = {
    {"m_SoundOffButton", Path},     {"m_SoundOnButton", Path}, {"m_VibrationOffButton", Path},
    {"m_VibrationOnButton", Path},  {"m_MusicOffButton", Path}, {"m_MusicOnButton", Path},
    {"m_SensitivityText", Path},    {"m_SensitivitySlider", Path},
};

}  // namespace

// The span refers to a static array, so it stays valid for callers that keep it.
std::span<const core::ScreenFields::FieldRule> SettingsPanelForm::SwitchFields() { return kSwitchFields; }

// Puts the shared fields first and the form's own after them. The rules hold views of their names,
// so the characters behind own must outlive the returned list.
std::vector<core::ScreenFields::FieldRule> SettingsPanelForm::WithSwitchFields(
    std::span<const core::ScreenFields::FieldRule> own) {
  std::vector<core::ScreenFields::FieldRule> rules(std::begin(kSwitchFields), std::end(kSwitchFields));
  rules.insert(rules.end(), own.begin(), own.end());
  return rules;
}

// Rounds to three decimals: 0.1234 becomes 123.4, then 123, then 0.123. A tie goes to the even
// neighbour, so 0.0625 gives 62.5, then 62, then 0.062.
std::string SettingsPanelForm::SensitivityText(float value) {
  // nearbyint follows the default to-nearest-even rounding mode.
  const double rounded = std::nearbyint(static_cast<double>(value) * 1000.0) / 1000.0;
  return core::GameUtility::FloatText(static_cast<float>(rounded));
}

void SettingsPanelForm::OnInit(const framework::UserData& userData) {
  core::AuthoredForm::OnInit(userData);
  data::DataComponent* modules = core::GameManager::DataModules();
  m_PlayerModule = modules != nullptr ? modules->TryGetData<data::PlayerDataModule>() : nullptr;
  // Instances are reused: everything is bound once, here.
  Bind(Field("m_SoundOffButton"), [this] { UnmuteSound(); });
  // Each button shows the present state and its press leads to the opposite one, so the On button
  // mutes and the Off button unmutes.
  Bind(Field("m_SoundOnButton"), [this] { MuteSound(); });
  Bind(Field("m_VibrationOffButton"), [this] { EnableVibration(); });
  Bind(Field("m_VibrationOnButton"), [this] { DisableVibration(); });
  Bind(Field("m_MusicOffButton"), [this] { UnmuteMusic(); });
  Bind(Field("m_MusicOnButton"), [this] { MuteMusic(); });
  if (auto* slider = Get<engine::ui::Slider>(Field("m_SensitivitySlider"))) {
    slider->OnValueChanged().AddListener([this](float value) { OnSensitivityChanged(value); });
  }
}

void SettingsPanelForm::OnOpen(const framework::UserData& userData) {
  core::AuthoredForm::OnOpen(userData);
  const framework::SoundManager* sound = core::GameManager::Sound();
  // Sound shows as off only when both groups are muted. With just one muted the switch shows on,
  // and pressing it mutes both.
  const bool soundOff = core::SoundHelper::IsGroupMuted(sound, framework::SoundManager::kSoundGroup) &&
                        core::SoundHelper::IsGroupMuted(sound, framework::SoundManager::kUISoundGroup);
  const bool musicOff = core::SoundHelper::IsGroupMuted(sound, framework::SoundManager::kMusicGroup);
  const framework::SettingManager* settings = core::GameManager::Setting();
  // Vibration counts as on when there is no store or nothing has been saved yet.
  const bool vibrationOn = settings == nullptr || settings->GetBool(kVibrationSettingKey, true);
  ShowToggleStates(soundOff, musicOff, vibrationOn);

  const float sensitivity = m_PlayerModule != nullptr ? m_PlayerModule->GetAimSensitivity().PlayerSensitivity : 0.5f;
  // Written here because the slider stays silent when it already holds the value. If the slider
  // does notify, OnSensitivityChanged stores its value and rewrites the text, so opening the
  // screen can itself change the stored sensitivity.
  ShowSensitivity(sensitivity);
  if (auto* slider = Get<engine::ui::Slider>(Field("m_SensitivitySlider"))) {
    // Notifies only when the value differs, and then with the value kept in the slider's range.
    slider->SetValue(sensitivity);
  }
}

// Exactly one button of each pair is active, so the Off and On lines must stay opposites.
void SettingsPanelForm::ShowToggleStates(bool soundOff, bool musicOff, bool vibrationOn) {
  SetActive(Field("m_SoundOffButton"), soundOff);
  SetActive(Field("m_SoundOnButton"), !soundOff);
  SetActive(Field("m_VibrationOffButton"), !vibrationOn);
  SetActive(Field("m_VibrationOnButton"), vibrationOn);
  SetActive(Field("m_MusicOffButton"), musicOff);
  SetActive(Field("m_MusicOnButton"), !musicOff);
}

// Both sound groups change together, which keeps them in step with the test in OnOpen.
void SettingsPanelForm::SetSoundMuted(bool muted) {
  SetActive(Field("m_SoundOffButton"), muted);
  SetActive(Field("m_SoundOnButton"), !muted);
  StoreAndApplyMute(framework::SoundManager::kUISoundGroup, muted);
  StoreAndApplyMute(framework::SoundManager::kSoundGroup, muted);
}

void SettingsPanelForm::MuteSound() { SetSoundMuted(true); }
void SettingsPanelForm::UnmuteSound() { SetSoundMuted(false); }

void SettingsPanelForm::SetMusicMuted(bool muted) {
  SetActive(Field("m_MusicOffButton"), muted);
  SetActive(Field("m_MusicOnButton"), !muted);
  StoreAndApplyMute(framework::SoundManager::kMusicGroup, muted);
}

void SettingsPanelForm::MuteMusic() { SetMusicMuted(true); }
void SettingsPanelForm::UnmuteMusic() { SetMusicMuted(false); }

// The buttons flip before the store is checked. Without a store the switch looks changed until the
// next opening, when OnOpen shows vibration as on again.
void SettingsPanelForm::SetVibration(bool on) {
  SetActive(Field("m_VibrationOffButton"), !on);
  SetActive(Field("m_VibrationOnButton"), on);
  framework::SettingManager* settings = core::GameManager::Setting();
  if (settings == nullptr) {
    core::GameLog::Error("{}: no settings store; the vibration switch is not kept", FieldsType());
    return;
  }
  settings->SetBool(kVibrationSettingKey, on);
  // Saved at once, as the sound switches are: a switch made just before the game is closed is kept.
  settings->Save();
}

void SettingsPanelForm::DisableVibration() { SetVibration(false); }
void SettingsPanelForm::EnableVibration() { SetVibration(true); }

void SettingsPanelForm::ShowSensitivity(float value) { SetText(Field("m_SensitivityText"), SensitivityText(value)); }

// Reached from a drag and from OnOpen's SetValue alike. The text shows the value the slider
// passed, even when there is no player module to keep it.
void SettingsPanelForm::OnSensitivityChanged(float value) {
  if (m_PlayerModule != nullptr) {
    m_PlayerModule->SetAimSensitivity(value);
  } else {
    core::GameLog::Error("{}: no player data module; the sensitivity {} is not kept", FieldsType(), value);
  }
  ShowSensitivity(value);
}

}  // namespace sniper::level
