#pragma once

#include <map>

#include "core/events/MenuEvents.h"
#include "screens/RewardForm.h"

namespace sniper::core::ports {
class IMenuPhase;
}

namespace sniper::screens {

class ShopPanelBase;

// "UIGunShopForm" 1011, the shop the hub opens (with its menu phase): one tab panel per item kind,
// of which the game has the character tab. It opens on that tab with the current hero, keeps a
// mask over the screen until the showroom shows the hero, and returns to the hub (main music,
// the gun-shop dot refreshed) through its close button. Drags over the showroom area turn the
// shop hero. Fields: m_CloseButton, m_BackdropMask, m_CharacterPanel (an ActorShopPanel),
// m_PointerRelay (a FireFormEventRelay); sceneTag and rewardedVideoNode for the hero videos.
class WeaponStoreForm final : public RewardForm {
 public:
  static constexpr const char* kTypeName = "WeaponStoreForm";

  WeaponStoreForm() : RewardForm(kTypeName, "hero_unlock") {}

  void OnInit(const framework::UserData& userData) override;
  void OnOpen(const framework::UserData& userData) override;
  void OnClose(bool isShutdown, const framework::UserData& userData) override;

  void SwitchTab(core::ItemKind kind);
  void OnCloseClicked();
  core::ItemKind GetCurrentTab() const { return m_CurrentTab; }
  ShopPanelBase* GetPanel(core::ItemKind kind) const;
  bool IsBackdropMaskShown() const;

  static void RegisterTypes();

 private:
  void BuildPanels();
  void HideBackdropMask();
  void ShowBackdropMask();
  void OnItemEvent(const core::ItemUnlockedEventArgs& e);
  void OnDragStarted();
  void OnDragEnded();
  void SubscribeEvents();
  void UnsubscribeEvents();

  core::ItemKind m_CurrentTab = core::ItemKind::None;
  std::map<core::ItemKind, ShopPanelBase*> m_Panels;
  core::ports::IMenuPhase* m_MenuPhase = nullptr;
  bool m_Subscribed = false;
};

}  // namespace sniper::screens
