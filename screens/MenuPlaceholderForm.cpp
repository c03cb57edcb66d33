/*
 * Lets one class serve many menu screens: each registered factory builds it with its own UIFormId,
 * and that id then drives its logic type, its log lines and its report to the navigator. OnInit
 * turns button names into actions, and OnOpen picks the menu phase out of the user data. The Press
 * methods reach the navigator through that phase, which is held only between OnOpen and OnClose. A
 * press that both closes this screen and navigates therefore has to take its navigator reference
 * before it closes.
 */
#include "screens/MenuPlaceholderForm.h"

#include <any>
#include <memory>
#include <vector>

#include "core/GameManager.h"
#include "data/modules/DataComponent.h"
#include "data/modules/GunDataModule.h"
#include "core/ports/IMenuNavigator.h"
#include "core/ports/IMenuPhase.h"
#include "core/screens/UIHelper.h"
#include "core/utility/GameLog.h"
#include "engine/ui/Button.h"
#include "engine/ui/Widget.h"
#include "framework/screens/ScreenLogicRegistry.h"
#include "screens/TestFireForm.h"
#include "screens/WeaponTuningForm.h"

namespace sniper::screens {
namespace {

using core::UIFormId;

constexpr UIFormId kPlaceholderIds[] = {
};

// The cast matches the stored type exactly, so a pointer kept as some class derived from
// IMenuPhase is not found; callers must store an IMenuPhase*. In an array the first match wins,
// whatever its position, and other arguments are passed over.
core::ports::IMenuPhase* FindMenuPhase(const framework::UserData& userData) {
  if (const auto* phase = std::any_cast<core::ports::IMenuPhase*>(&userData)) {
    return *phase;
  }
  if (const auto* args = std::any_cast<std::vector<std::any>>(&userData)) {
    for (const std::any& arg : *args) {
      if (const auto* phase = std::any_cast<core::ports::IMenuPhase*>(&arg)) {
        return *phase;
      }
    }
  }
  return nullptr;
}

// The refit and test-fire screens take the whole screen: the menu screen that opens them makes way.
bool ReplacesMenuScreen(UIFormId formId) {
  return formId == UIFormId::UIWeaponTuningForm || formId == UIFormId::UITestFireForm;
}

}  // namespace

std::span<const UIFormId> MenuPlaceholderFormIds() { return kPlaceholderIds; }

void RegisterMenuPlaceholderForms(framework::ScreenLogicRegistry& registry) {
  for (const UIFormId formId : kPlaceholderIds) {
    // The id is captured by value because the factory runs long after the loop has moved on.
    registry.Register(MenuPlaceholderForm::LogicTypeOf(formId),
                      [formId] { return std::make_unique<MenuPlaceholderForm>(formId); });
  }
}

std::string MenuPlaceholderForm::LogicTypeOf(UIFormId formId) {
  return std::string(kLogicPrefix) + core::ToString(formId);
}

void MenuPlaceholderForm::OnInit(const framework::UserData& userData) {
  core::ScreenFormBase::OnInit(userData);
  engine::ui::Widget* root = GetRoot();
  if (root == nullptr) {
    return;
  }
  // Instances are reused: the buttons are bound once, here.
  for (engine::ui::Button* button : root->GetComponentsInChildren<engine::ui::Button>(true)) {
    const std::string& name = button->GetWidget().Name();
    core::UIHelper::ScreenAction action;
    if (name == kStartButton) {
      action = [this] { PressStart(); };
    } else if (name == kBackButton) {
      action = [this] { PressBack(); };
    } else if (name == kCoinShopButton) {
      // The three fixed names are tested before the prefix. For the rest, "Open_UITestFireForm"
      // loses its five-character prefix and FromName looks up "UITestFireForm". An unknown name
      // leaves the button unbound and uncounted, while the other buttons are still bound.
      action = [this] { PressCoinShop(); };
    } else if (std::string_view(name).starts_with(kOpenButtonPrefix)) {
      UIFormId target = UIFormId::None;
      if (!core::FromName(std::string_view(name).substr(kOpenButtonPrefix.size()), target)) {
        core::GameLog::Error("MenuPlaceholderForm {}: the button {} names no screen", core::ToString(m_FormId), name);
        continue;
      }
      action = [this, target] { PressOpen(target); };
    } else {
      continue;
    }
    core::UIHelper::BindButtonWithSound(*button, std::move(action), core::UISoundId::ui_button);
    ++m_BoundButtons;
  }
}

void MenuPlaceholderForm::OnOpen(const framework::UserData& userData) {
  core::ScreenFormBase::OnOpen(userData);
  m_MenuPhase = FindMenuPhase(userData);
}

void MenuPlaceholderForm::OnClose(bool isShutdown, const framework::UserData& userData) {
  core::ScreenFormBase::OnClose(isShutdown, userData);
  // At shut-down the phases may be gone already.
  if (!isShutdown && m_MenuPhase != nullptr) {
    m_MenuPhase->GetNavigator().ForgetForm(m_FormId);
  }
  m_MenuPhase = nullptr;
}

bool MenuPlaceholderForm::HasMenu(const char* button) const {
  if (m_MenuPhase == nullptr) {
    core::GameLog::Error("MenuPlaceholderForm {}: {} pressed, but the screen was opened without the menu phase",
                         core::ToString(m_FormId), button);
    return false;
  }
  return true;
}

void MenuPlaceholderForm::PressStart() {
  if (!HasMenu("start")) {
    return;
  }
  // Taken before Close, because OnClose sets m_MenuPhase to null; reading it again for
  // StartLevelFromMenu could then dereference null.
  core::ports::IMenuNavigator& navigator = m_MenuPhase->GetNavigator();
  if (IsAvailable()) {
    Close();
  }
  navigator.StartLevelFromMenu(kStartSource);
}

void MenuPlaceholderForm::PressBack() {
  if (IsAvailable()) {
    Close();
  }
}

void MenuPlaceholderForm::PressCoinShop() {
  if (HasMenu("coin shop")) {
    m_MenuPhase->GetNavigator().OpenCoinShop(kCoinShopSource);
  }
}

void MenuPlaceholderForm::PressOpen(UIFormId formId) {
  if (!HasMenu(core::ToString(formId))) {
    return;
  }
  core::ports::IMenuNavigator& navigator = m_MenuPhase->GetNavigator();
  const data::DataComponent* modules = core::GameManager::DataModules();
  // Without the gun module both gun screens fall through to the plain OpenForm below and get the
  // phase alone, with no gun id or loadout.
  auto* guns = modules != nullptr ? modules->TryGetData<data::GunDataModule>() : nullptr;
  if (formId == UIFormId::UIWeaponTuningForm && guns != nullptr) {
    navigator.OpenFormWithArgs(formId, WeaponTuningForm::OpenArgs(guns->GetCurrentGunId(), m_MenuPhase));
  } else if (formId == UIFormId::UITestFireForm && guns != nullptr) {
    navigator.OpenFormWithArgs(formId, TestFireForm::OpenArgs(m_MenuPhase, guns->GetCurrentGunLoadout()));
  } else {
    // m_MenuPhase is already an IMenuPhase*, so the std::any holds just the type that
    // FindMenuPhase looks for when another placeholder opens.
    navigator.OpenForm(formId, std::any(m_MenuPhase));
  }
  if (!ReplacesMenuScreen(formId)) {
    return;
  }
  // The home menu too, as the real hub closes when it opens them; their back buttons open it again.
  if (m_FormId != UIFormId::UIHomeMenuForm && navigator.IsFormOpen(UIFormId::UIHomeMenuForm)) {
    navigator.CloseForm(UIFormId::UIHomeMenuForm);
  }
  if (IsAvailable()) {
    Close();
  }
}

}  // namespace sniper::screens
