/*
 * Opens and closes the menu's screens for MenuPhase and starts a level from there. m_OpenForms
 * keeps the serial id of the last instance opened for a form id; the open methods write it and
 * IsFormOpen checks it against the screen manager, so opening an open form or closing a closed one
 * does nothing. Starting a level either shows the trial gun form first or loads the current level
 * straight away.
 */
#include "procedures/MenuFormNavigator.h"

#include <cstdint>

#include "core/GameManager.h"
#include "core/ports/IGunShowcase.h"
#include "core/ports/ITrialGunOffers.h"
#include "procedures/MenuPhase.h"
#include "procedures/PhaseKeys.h"
#include "core/screens/UIHelper.h"
#include "core/sound/SoundHelper.h"
#include "core/startup/StartupScreenComponent.h"
#include "core/utility/GameLog.h"
#include "data/level/LevelDataModule.h"
#include "data/modules/DataComponent.h"
#include "framework/datanode/DataNodeManager.h"
#include "framework/screens/ScreenManager.h"

namespace sniper::procedures {
namespace {

using core::UIFormId;

// The music a screen switches to when the navigator opens it: a track, a stop, or nothing.
enum class MusicChange : std::uint8_t { Keep = 0, Play = 1, Stop = 2 };

struct MusicRule {
  MusicChange change = MusicChange::Keep;
  core::MusicId music = core::MusicId::None;
};

// Applies to OpenForm only. UIWeaponTuningForm and UITestFireForm change the music just through
// the table for OpenFormWithArgs, so the open method a caller picks also decides the music.
MusicRule MusicForOpen(UIFormId formId) {
  switch (formId) {
    case UIFormId::UIGunShopForm:
      return {MusicChange::Play, core::MusicId::bgm_shop};
    case UIFormId::UIHomeMenuForm:
      return {MusicChange::Play, core::MusicId::bgm_main};
    default:
      return {};
  }
}

MusicRule MusicForOpenWithArgs(UIFormId formId) {
  switch (formId) {
    case UIFormId::UIGunShopForm:
    case UIFormId::UIWeaponTuningForm:
      return {MusicChange::Play, core::MusicId::bgm_shop};
    case UIFormId::UITestFireForm:
      return {MusicChange::Stop, core::MusicId::None};
    default:
      return {};
  }
}

void SwitchMusic(const MusicRule& rule) {
  framework::SoundManager* sound = core::GameManager::Sound();
  if (sound == nullptr) {
    return;
  }
  if (rule.change == MusicChange::Play) {
    core::SoundHelper::PlayMusic(sound, rule.music);
  } else if (rule.change == MusicChange::Stop) {
    core::SoundHelper::StopMusic(sound);
  }
}

// A registry without screens (the bare phase-graph tests) opens nothing.
framework::ScreenManager* Screens() {
  return core::UIHelper::GetFormCatalog() != nullptr ? core::GameManager::UI() : nullptr;
}

}  // namespace

// std::any hands a value back only under its exact type, so the pointer is stored as IMenuPhase*;
// a receiver asking for that type would not find a MenuPhase*.
std::any MenuFormNavigator::MenuPhaseUserData() const {
  return std::any(static_cast<core::ports::IMenuPhase*>(&m_MenuPhase));
}

void MenuFormNavigator::Remember(UIFormId formId, std::optional<int> serialId) { m_OpenForms[formId] = serialId; }

// The outer optional is empty for a form not opened since the last Reset; the inner one is empty
// for a form whose open gave no serial or that CloseForm has closed.
std::optional<std::optional<int>> MenuFormNavigator::GetRememberedSerial(UIFormId formId) const {
  const auto it = m_OpenForms.find(formId);
  if (it == m_OpenForms.end()) {
    return std::nullopt;
  }
  return std::optional<std::optional<int>>(std::in_place, it->second);
}

// A remembered serial is not enough, since the form may have been closed elsewhere; the screen
// manager has to know it as open or loading.
bool MenuFormNavigator::IsFormOpen(UIFormId formId) const {
  const auto it = m_OpenForms.find(formId);
  if (it == m_OpenForms.end() || !it->second) {
    return false;
  }
  const framework::ScreenManager* ui = core::GameManager::UI();
  return ui != nullptr && (ui->HasUIForm(*it->second) || ui->IsLoadingUIForm(*it->second));
}

// For a form already open or loading, userData is dropped and the music stays as it is.
void MenuFormNavigator::OpenForm(UIFormId formId, std::any userData) {
  if (IsFormOpen(formId)) {
    return;
  }
  framework::ScreenManager* ui = Screens();
  if (ui == nullptr) {
    return;
  }
  Remember(formId, core::UIHelper::OpenForm(ui, formId, std::move(userData)));
  SwitchMusic(MusicForOpen(formId));
}

void MenuFormNavigator::OpenFormWithArgs(UIFormId formId, std::vector<std::any> args) {
  if (IsFormOpen(formId)) {
    return;
  }
  framework::ScreenManager* ui = Screens();
  if (ui == nullptr) {
    return;
  }
  Remember(formId, core::UIHelper::OpenFormWithArgs(ui, formId, std::move(args)));
  SwitchMusic(MusicForOpenWithArgs(formId));
}

void MenuFormNavigator::CloseForm(UIFormId formId) {
  if (!IsFormOpen(formId)) {
    return;
  }
  // By serial id: the instance this navigator opened, whether open or still loading.
  const int serialId = *m_OpenForms[formId];
  // Forgotten before the close, so code that runs during CloseUIForm already sees the form as
  // closed. IsFormOpen returned true above, so the serial and the screen manager both exist.
  m_OpenForms[formId] = std::nullopt;
  core::GameManager::UI()->CloseUIForm(serialId);
}

void MenuFormNavigator::OpenMainMenuOnce() {
  if (m_MainMenuOpened) {
    return;
  }
  // Set even if no screen can be opened, so further calls do nothing until Reset.
  m_MainMenuOpened = true;
  if (!IsFormOpen(UIFormId::UIHomeMenuForm)) {
    OpenForm(UIFormId::UIHomeMenuForm, MenuPhaseUserData());
  }
}

void MenuFormNavigator::Reset() {
  // Only forgets the serials: forms still on screen are not closed here, and CloseForm can no
  // longer reach them.
  m_OpenForms.clear();
  m_MainMenuOpened = false;
}

void MenuFormNavigator::HideStartupScreen() {
  if (core::StartupScreenComponent* startup = core::GameManager::StartupScreen()) {
    startup->HideSplash();
  }
}

void MenuFormNavigator::OpenCoinShop(std::string_view source) {
  OpenForm(UIFormId::UIGetCoinForm, MenuPhaseUserData());
  if (m_MenuPhase.GetServices().reportCoinShortage) {
    m_MenuPhase.GetServices().reportCoinShortage(source);
  }
}

void MenuFormNavigator::StartLevelFromMenu(std::string_view source) {
  if (framework::DataNodeManager* nodes = core::GameManager::DataNode()) {
    nodes->SetBool(PhaseKeys::kMenuFreshEntry, true);
  }
  if (framework::ScreenManager* ui = core::GameManager::UI()) {
    // Has to come before the trial form opens, which could otherwise be closed while it is still
    // loading.
    ui->CloseAllLoadingUIForms();
  }
  core::ports::ITrialGunOffers& trialGuns = m_MenuPhase.GetTrialGunOffers();
  // With an offer, the parts are applied, the trial form opens and this method starts no level
  // itself. Without one, the level loads at once.
  if (const std::optional<core::ports::TrialGunOffer> offer = trialGuns.GetOfferedConfig()) {
    trialGuns.ApplyTryGunParts(*offer);
    OpenFormWithArgs(UIFormId::UITryUseForm, {std::any(*offer), MenuPhaseUserData()});
    trialGuns.CountOffer();
    if (framework::SoundManager* sound = core::GameManager::Sound()) {
      core::SoundHelper::PlayUiSound(sound, core::UISoundId::ui_button);
    }
  } else {
    StartCurrentLevel();
  }
  // Reached on both paths, and also when StartCurrentLevel returned false.
  if (m_MenuPhase.GetServices().reportPlayPressed) {
    m_MenuPhase.GetServices().reportPlayPressed(source);
  }
}

bool MenuFormNavigator::StartCurrentLevel() {
  if (framework::SoundManager* sound = core::GameManager::Sound()) {
    core::SoundHelper::PlayUiSound(sound, core::UISoundId::start);
  }
  const data::DataComponent* modules = core::GameManager::DataModules();
  data::LevelDataModule* levels = modules != nullptr ? modules->TryGetData<data::LevelDataModule>() : nullptr;
  if (levels == nullptr) {
    core::GameLog::Error("MenuFormNavigator: no level can start: there is no level data module");
    return false;
  }
  const bool started = levels->LoadCurrentLevel();
  // Runs whether or not the load succeeded, so the showcase is hidden even when false is returned
  // here.
  m_MenuPhase.GetGunShowcase().HideShowcase();
  return started;
}

}  // namespace sniper::procedures
