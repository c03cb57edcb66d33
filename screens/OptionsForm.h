#pragma once

#include "level/battle/SettingsPanelForm.h"

namespace sniper::screens {

// The options screen ("UISettingForm" 1002), opened from the home menu: the sound, music and
// vibration switches and the aim sensitivity slider of the pause screen, each stored and applied
// at once. There is no confirm step; the close button only closes.
class OptionsForm final : public level::SettingsPanelForm {
 public:
  static constexpr const char* kTypeName = "OptionsForm";

  OptionsForm() : level::SettingsPanelForm(kTypeName) {}
  void OnInit(const framework::UserData& userData) override;
  static void RegisterTypes();
};

}  // namespace sniper::screens
