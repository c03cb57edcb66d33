/*
 * Adds a close button to the inherited settings panel: registration joins its path to the switch
 * fields, and init binds it once the base form has set itself up.
 */
#include "screens/OptionsForm.h"

#include <vector>

namespace sniper::screens {
namespace {
using enum core::ScreenFields::FieldKind;
constexpr core::ScreenFields::FieldRule kFields[] = {{"m_CloseButton", Path}};
}  // namespace

void OptionsForm::RegisterTypes() {
  const std::vector<core::ScreenFields::FieldRule> rules = WithSwitchFields(kFields);
  core::ScreenFields::RegisterComponentType(kTypeName, rules);
}

void OptionsForm::OnInit(const framework::UserData& userData) {
  level::SettingsPanelForm::OnInit(userData);
  Bind(Field("m_CloseButton"), [this] {
    if (IsAvailable()) {
      Close();
    }
  });
}

}  // namespace sniper::screens
