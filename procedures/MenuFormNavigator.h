#pragma once

#include <any>
#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include "core/ids/UIFormId.h"
#include "core/ports/IMenuNavigator.h"

namespace sniper::procedures {

class MenuPhase;

// Belongs to the menu phase: opens and closes the menu screens by id without opening one twice,
// switches the menu music with the screen, and starts a level from the menu (offering a trial
// gun first when one is on offer). Screens are reached through GameManager::UI(); a registry
// without a screen manager (the bare phase-graph tests) opens nothing and logs nothing.
// Main thread only.
class MenuFormNavigator final : public core::ports::IMenuNavigator {
 public:
  // Analytics labels of the phase's own calls.
  static constexpr std::string_view kAutoStartSource = "auto_next_level";

  explicit MenuFormNavigator(MenuPhase& menuPhase) : m_MenuPhase(menuPhase) {}

  void OpenForm(core::UIFormId formId, std::any userData) override;
  void OpenFormWithArgs(core::UIFormId formId, std::vector<std::any> args) override;
  // Open or still loading: a second open in the frame of the first is refused too.
  bool IsFormOpen(core::UIFormId formId) const override;
  void CloseForm(core::UIFormId formId) override;
  void ForgetForm(core::UIFormId formId) override { m_OpenForms.erase(formId); }
  void OpenCoinShop(std::string_view source) override;
  void StartLevelFromMenu(std::string_view source) override;

  // The home menu, once per visit (until Reset), with the menu phase as its user data.
  void OpenMainMenuOnce();
  void Reset();
  void HideStartupScreen() override;
  // Without the trial-gun offer: the sound "start", the level data's level start, the showroom
  // hidden. False when the level data refused (it logs why) or does not exist (one error).
  bool StartCurrentLevel();

  bool IsMainMenuOpened() const { return m_MainMenuOpened; }
  // The serial id remembered for the screen: none when it was refused or closed through here.
  std::optional<std::optional<int>> GetRememberedSerial(core::UIFormId formId) const;

 private:
  void Remember(core::UIFormId formId, std::optional<int> serialId);
  std::any MenuPhaseUserData() const;

  MenuPhase& m_MenuPhase;
  std::map<core::UIFormId, std::optional<int>> m_OpenForms;
  bool m_MainMenuOpened = false;
};

}  // namespace sniper::procedures
