#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "core/ids/UIFormId.h"
#include "core/screens/ScreenFormBase.h"

namespace sniper::framework {
class ScreenLogicRegistry;
}
namespace sniper::core::ports {
class IMenuPhase;
}

namespace sniper::screens {

// Stands in for a menu screen until the real one is built: a title and buttons, bound by their
// widget names. "StartButton" starts a level from the menu, "BackButton" closes the screen,
// "CoinShopButton" opens the get-coins screen, "Open_<UIFormId name>" opens that menu screen.
// Everything goes through the menu phase that the navigator passes as user data (alone, or in
// the argument array); opened without one, the buttons only log. On close the screen tells
// the navigator to forget it.
//
// The home menu's stand-in also shows the current gun in the showroom's home slot, as the home
// menu does, and answers a gun selection (ItemUnlockedEventArgs of kind Gun): an owned gun becomes
// the current gun and is shown; a gun that can be bought now opens its weapon offer. The gun shop's stand-in shows the current hero holding the current
// gun, as the character shop does, and closes the hero showcase when it closes.
class MenuPlaceholderForm : public core::ScreenFormBase {
 public:
  static constexpr std::string_view kStartButton = "StartButton";
  static constexpr std::string_view kBackButton = "BackButton";
  static constexpr std::string_view kCoinShopButton = "CoinShopButton";
  static constexpr std::string_view kOpenButtonPrefix = "Open_";
  static constexpr std::string_view kStartSource = "placeholder_start";
  static constexpr std::string_view kCoinShopSource = "placeholder_coins";
  // The logic type a placeholder screen file names: this prefix and the UIFormId name.
  static constexpr std::string_view kLogicPrefix = "Placeholder_";

  explicit MenuPlaceholderForm(core::UIFormId formId) : m_FormId(formId) {}

  void OnInit(const framework::UserData& userData) override;
  void OnOpen(const framework::UserData& userData) override;
  void OnClose(bool isShutdown, const framework::UserData& userData) override;

  core::UIFormId GetFormId() const { return m_FormId; }
  core::ports::IMenuPhase* GetMenuPhase() const { return m_MenuPhase; }
  int GetBoundButtonCount() const { return m_BoundButtons; }

  // What the buttons do.
  void PressStart();
  void PressBack();
  void PressCoinShop();
  void PressOpen(core::UIFormId formId);
  // As a gun cell of the home menu: an owned gun is equipped and shown, one that can be bought
  // opens its weapon offer; another is ignored.
  void SelectGun(std::int32_t gunId);

  static std::string LogicTypeOf(core::UIFormId formId);

 private:
  bool HasMenu(const char* button) const;
  void SubscribeGunSelection();
  void UnsubscribeGunSelection();

  core::UIFormId m_FormId;
  core::ports::IMenuPhase* m_MenuPhase = nullptr;
  int m_BoundButtons = 0;
  bool m_SubscribedGuns = false;
};

// The menu screens that have a placeholder.
std::span<const core::UIFormId> MenuPlaceholderFormIds();
// Registers a placeholder logic for each of them under its logic type.
void RegisterMenuPlaceholderForms(framework::ScreenLogicRegistry& registry);

}  // namespace sniper::screens
