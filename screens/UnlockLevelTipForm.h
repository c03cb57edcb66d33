#pragma once

#include "core/screens/AuthoredForm.h"

namespace sniper::core::ports {
class IMenuPhase;
}

namespace sniper::screens {

// "UIUnlockLevelTipForm" 1032: tells at which level a gun that cannot be had yet unlocks. Opened
// by the hub with [gun id, menu phase]; closing tells the phase's navigator to forget the screen.
// Fields: m_LevelText, m_CloseButton.
class UnlockLevelTipForm final : public core::AuthoredForm {
 public:
  static constexpr const char* kTypeName = "UnlockLevelTipForm";

  UnlockLevelTipForm() : core::AuthoredForm(kTypeName) {}

  void OnInit(const framework::UserData& userData) override;
  void OnOpen(const framework::UserData& userData) override;
  void OnClose(bool isShutdown, const framework::UserData& userData) override;
  void CloseTip();

  static void RegisterTypes();

 private:
  core::ports::IMenuPhase* m_MenuPhase = nullptr;
};

}  // namespace sniper::screens
