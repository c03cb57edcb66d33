#include "level/battle/PauseMenuForm.h"

#include <any>
#include <vector>

#include "core/GameManager.h"
#include "core/utility/GameLog.h"
#include "data/level/LevelDataModule.h"
#include "data/modules/DataComponent.h"
#include "level/ILevelCamera.h"
#include "level/LevelController.h"

namespace sniper::level {
namespace {

using enum core::ScreenFields::FieldKind;
constexpr core::ScreenFields::FieldRule kFields[] = {
    {"m_ResumeButton", Path},
    {"m_QuitLevelButton", Path},
    // Optional: replays the level from the start (the level supports it; a file may leave it out).
    {"m_RestartButton", Path},
};

}  // namespace

void PauseMenuForm::RegisterFields() {
  const std::vector<core::ScreenFields::FieldRule> rules = WithSwitchFields(kFields);
  core::ScreenFields::RegisterComponentType(kFieldsType, rules);
}

void PauseMenuForm::BindButton(std::string_view field, void (PauseMenuForm::*action)()) {
  Bind(Field(field), [this, action] { (this->*action)(); });
}

void PauseMenuForm::OnInit(const framework::UserData& userData) {
  SettingsPanelForm::OnInit(userData);
  data::DataComponent* modules = core::GameManager::DataModules();
  m_LevelModule = modules != nullptr ? modules->TryGetData<data::LevelDataModule>() : nullptr;
  // Instances are reused: everything is bound once, here.
  BindButton("m_ResumeButton", &PauseMenuForm::Resume);
  BindButton("m_QuitLevelButton", &PauseMenuForm::QuitLevel);
  BindButton("m_RestartButton", &PauseMenuForm::Restart);
}

void PauseMenuForm::OnOpen(const framework::UserData& userData) {
  const auto* controller = std::any_cast<LevelController*>(&userData);
  m_LevelController = controller != nullptr ? *controller : nullptr;
  // Outside the playing states the module logs and does not pause; the screen opens all the same.
  if (m_LevelModule != nullptr) {
    m_LevelModule->PauseLevel();
  } else {
    core::GameLog::Error("PauseMenuForm: no level data module; the level is not paused");
  }
  SettingsPanelForm::OnOpen(userData);
}

void PauseMenuForm::OnClose(bool isShutdown, const framework::UserData& userData) {
  SettingsPanelForm::OnClose(isShutdown, userData);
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
