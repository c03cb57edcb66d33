#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "screens/ShopPanelBase.h"

namespace sniper::data {
class HeroInfo;
}

namespace sniper::screens {

// The weapon store's character tab: every hero in the hero table's Sort order, the selected one
// shown in the showroom, and its unlock (free once its level is reached, one rewarded video, or
// coins) and equip buttons. A coin unlock pays and unlocks in one step; the character unlock
// screen then makes the hero the current one. Screen files name it "ActorShopPanel" with the base
// fields and, below the panel: m_AdUnlockObject, m_AdUnlockButton, m_EquipObject, m_EquipButton,
// m_EquippedObject, m_LockObject, m_LockText, m_CoinUnlockObject, m_CoinUnlockButton,
// m_PriceText (with an Outline), m_HeroNameText; the base's m_AttributePanel is a GunInfoPanel
// comparing the selected hero with the hero in use.
class ActorShopPanel : public engine::ui::ComponentOf<ActorShopPanel, ShopPanelBase> {
 public:
  static constexpr const char* kTypeName = "ActorShopPanel";
  static constexpr const char* kShortageSource = "hero_shop";
  static constexpr const char* kUnlockAction = "unlock";

  using Watched = std::function<void(bool watched)>;
  // Shows a rewarded video for the hero unlock; onClosed runs with its result.
  using VideoPlayer = std::function<void(Watched onClosed)>;

  const char* TypeName() const override { return kTypeName; }

  core::WidgetRef m_AdUnlockObject;
  core::WidgetRef m_AdUnlockButton;
  core::WidgetRef m_EquipObject;
  core::WidgetRef m_EquipButton;
  core::WidgetRef m_EquippedObject;
  core::WidgetRef m_LockObject;
  core::WidgetRef m_LockText;
  core::WidgetRef m_CoinUnlockObject;
  core::WidgetRef m_CoinUnlockButton;
  core::WidgetRef m_PriceText;
  core::WidgetRef m_HeroNameText;

  void SetVideoPlayer(VideoPlayer player) { m_VideoPlayer = std::move(player); }

  void Init() override;
  void Refresh() override;
  void RefreshCoinPrice() override;
  void Hide(const Action& onHidden) override;
  void OnItemSelected(const void* sender, const core::ItemUnlockedEventArgs& e) override;
  void RefreshDetails() override;
  void OnCellCreated(engine::ui::Widget& cell, int index) override;
  void Show(const Action& onShown) override;
  void OnTabClicked() override;

  void OnAdUnlockClicked();
  void OnCoinUnlockClicked();
  void OnEquipClicked();

  const std::vector<const data::HeroInfo*>& GetSortedHeroes() const { return m_SortedHeroes; }
  const data::HeroInfo* GetSelectedHero() const { return m_SelectedHero; }
  // Where the player stands with the selected hero, as the buttons show it.
  bool IsSelectedLocked() const;
  bool IsSelectedUnlocked() const;

  void RemapReferences(const engine::ui::HandleMap& map) override;
  static void RegisterTypes();

 private:
  void ShowAttributes(float tweenSeconds) const;
  void RefreshButtons();
  void SetButtonStates(bool locked, bool unlocked, bool coinCost, bool current);
  void GrantHero();
  void OnAdUnlockResult(bool ok);
  void ShowNoAdsToast() const;
  std::int32_t CurrentHeroId() const;
  double Coins() const;

  const data::HeroInfo* m_SelectedHero = nullptr;
  std::map<std::int32_t, const data::HeroInfo*> m_Heroes;
  std::vector<const data::HeroInfo*> m_SortedHeroes;
  VideoPlayer m_VideoPlayer;
};

}  // namespace sniper::screens
