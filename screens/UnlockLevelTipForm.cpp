/*
 * Fills one line of text with the level that unlocks a gun and reports its own closing to the
 * menu. OnOpen takes the gun id and the menu phase from the arguments, and OnClose uses that phase
 * once and then drops it.
 */
#include "screens/UnlockLevelTipForm.h"

#include <any>
#include <string>
#include <vector>

#include "core/GameManager.h"
#include "core/ids/TextId.h"
#include "core/ids/UIFormId.h"
#include "core/ports/IMenuNavigator.h"
#include "core/ports/IMenuPhase.h"
#include "core/screens/ScreenFields.h"
#include "core/utility/GameUtility.h"
#include "data/modules/DataComponent.h"
#include "data/localization/LocalizationHelper.h"
#include "data/modules/UnlockDataModule.h"
#include "framework/localization/LocalizationManager.h"

namespace sniper::screens {
namespace {

using enum core::ScreenFields::FieldKind;
constexpr core::ScreenFields::FieldRule kFields[] = {{"m_LevelText", Path}, {"m_CloseButton", Path}};

// The English text stands in when there is no localization manager or the entry is empty, so the
// level still has a {0} to go into.
std::string UnlockLevelFormat() {
  framework::LocalizationManager* localization = core::GameManager::Localization();
  std::string text = localization != nullptr ? data::LocalizationHelper::GetText(*localization, core::TextId::UnlockLevel)
                                             : std::string();
  return text.empty() ? std::string("Unlocks at level {0}") : text;
}

}  // namespace

void UnlockLevelTipForm::RegisterTypes() { core::ScreenFields::RegisterComponentType(kTypeName, kFields); }

void UnlockLevelTipForm::OnInit(const framework::UserData& userData) {
  core::AuthoredForm::OnInit(userData);
  Bind(Field("m_CloseButton"), [this] { CloseTip(); });
}

void UnlockLevelTipForm::OnOpen(const framework::UserData& userData) {
  core::AuthoredForm::OnOpen(userData);
  m_MenuPhase = nullptr;
  std::int32_t gunId = 0;
  if (const auto* args = std::any_cast<std::vector<std::any>>(&userData)) {
    // Arguments are recognised by type, not position, so their order is free; of two with the same
    // type the later one wins. The phase must be passed as exactly an IMenuPhase pointer.
    for (const std::any& arg : *args) {
      if (const auto* id = std::any_cast<std::int32_t>(&arg)) {
        gunId = *id;
      } else if (const auto* phase = std::any_cast<core::ports::IMenuPhase*>(&arg)) {
        m_MenuPhase = *phase;
      }
    }
  }
  const data::DataComponent* modules = core::GameManager::DataModules();
  const auto* unlocks = modules != nullptr ? modules->TryGetData<data::UnlockDataModule>() : nullptr;
  const data::UnlockEntry* rule = unlocks != nullptr ? unlocks->GetGunUnlockEntry(gunId) : nullptr;
  // A rule with UnlockLevel 12 gives "Unlocks at level 12" in the fallback text; a gun without a
  // rule shows 0.
  SetText(Field("m_LevelText"), core::GameUtility::FormatText(UnlockLevelFormat(),
                                                              {std::to_string(rule != nullptr ? rule->UnlockLevel : 0)}));
}

void UnlockLevelTipForm::OnClose(bool isShutdown, const framework::UserData& userData) {
  core::AuthoredForm::OnClose(isShutdown, userData);
  // On shutdown the phase is left alone. Otherwise the navigator must forget the form, or it would
  // go on counting it as open.
  if (!isShutdown && m_MenuPhase != nullptr) {
    m_MenuPhase->GetNavigator().ForgetForm(core::UIFormId::UIUnlockLevelTipForm);
  }
  // The phase is not owned, so no pointer to it is kept between openings.
  m_MenuPhase = nullptr;
}

void UnlockLevelTipForm::CloseTip() {
  if (IsAvailable()) {
    Close();
  }
}

}  // namespace sniper::screens
