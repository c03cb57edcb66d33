#pragma once

#include <string>
#include <string_view>

#include "level/battle/SettingsPanelForm.h"

namespace sniper::data {
class LevelDataModule;
}  // namespace sniper::data

namespace sniper::level {

class LevelController;

// The pause screen ("UIPauseForm" 1007): the level stays paused while it is open. It offers
// resume, quit to the menu, the sound, music and vibration switches and the aim sensitivity
// slider. The battle screen's pause button opens it with the level controller as user data.
//
// The switches and the slider are the options screen's (SettingsPanelForm). Closing it any other
// way than Resume or QuitLevel leaves the level paused. Main thread only.
class PauseMenuForm : public SettingsPanelForm {
 public:
  static constexpr const char* kLogicType = "PauseMenuForm";
  static constexpr const char* kFieldsType = "PauseMenuForm";

  PauseMenuForm() : SettingsPanelForm(kFieldsType) {}
  // Teaches the screen loader the screen's fields.
  static void RegisterFields();

  void OnInit(const framework::UserData& userData) override;
  void OnOpen(const framework::UserData& userData) override;
  void OnClose(bool isShutdown, const framework::UserData& userData) override;

  void Resume();
  void QuitLevel();
  void Restart();

  LevelController* GetLevelController() const { return m_LevelController; }

 private:
  void BindButton(std::string_view field, void (PauseMenuForm::*action)());

  data::LevelDataModule* m_LevelModule = nullptr;
  LevelController* m_LevelController = nullptr;
};

}  // namespace sniper::level
