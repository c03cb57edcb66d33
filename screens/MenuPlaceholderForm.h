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

  static std::string LogicTypeOf(core::UIFormId formId);

 private:
  bool HasMenu(const char* button) const;

  core::UIFormId m_FormId;
  core::ports::IMenuPhase* m_MenuPhase = nullptr;
  int m_BoundButtons = 0;
};

// The menu screens that have a placeholder.
std::span<const core::UIFormId> MenuPlaceholderFormIds();
// Registers a placeholder logic for each of them under its logic type.
void RegisterMenuPlaceholderForms(framework::ScreenLogicRegistry& registry);

}  // namespace sniper::screens
