#pragma once

#include <cstdint>
#include <string_view>

#include "screens/RewardForm.h"

namespace sniper::core::ports {
class IMenuPhase;
}
namespace sniper::data {
struct UnlockEntry;
}

namespace sniper::screens {

// The base of the dialogs that unlock one item for coins or a rewarded video: the close button,
// the coin test against the item's unlock rule, the watch-a-video-for-coins offer, and prices
// refreshed on every coin change while the dialog is open. Fields: m_CloseButton; "coinsSceneTag"
// (the coin video's scene tag) and "flightKey" (the coin flight's text).
class PurchaseFormBase : public RewardForm {
 public:
  void OnInit(const framework::UserData& userData) override;
  void OnOpen(const framework::UserData& userData) override;
  void OnClose(bool isShutdown, const framework::UserData& userData) override;

  void OnCloseClicked();
  bool HasEnoughCoins() const;
  // A video for coins: the add-coin module's coin unit flies to the coin bar when it was watched.
  void WatchAdForReward();

 protected:
  PurchaseFormBase(const char* fieldsType, std::string sceneTag) : RewardForm(fieldsType, std::move(sceneTag)) {}

  virtual void RefreshView() {}
  virtual void RefreshPrices() {}
  virtual void CloseDialog();

  const data::UnlockEntry* m_Entry = nullptr;
  core::ports::IMenuPhase* m_MenuPhase = nullptr;

 private:
  void OnRewardedVideoResult(bool watched);
};

// The gun purchase dialog, shown for screen id 1028 when the screen table names its layout there
// (the shipped table shows the weapon offer instead); opened with [gun id, the menu phase]. It
// offers the gun for a video or its coin price as the gun's unlock rule says, and a video for
// coins while the price is out of reach; a purchase hands over to the weapon unlock screen.
// Fields: m_NameText, m_NameBackground, m_Picture, m_BuyGroup, m_AdBuyObject, m_AdBuyButton,
// m_CoinBuyObject, m_CoinBuyButton, m_PriceText, m_WatchForCoinsObject, m_WatchForCoinsButton,
// m_ShortageGroup, m_ShortageText, m_ShortageWatchButton; "shortageFormat".
class GunPurchaseForm final : public PurchaseFormBase {
 public:
  static constexpr const char* kTypeName = "GunPurchaseForm";
  static constexpr std::string_view kUnlockSource = "gun_purchase";
  // Added to the name's preferred width for its plate.
  static constexpr float kNamePadding = 50.0f;

  GunPurchaseForm() : PurchaseFormBase(kTypeName, "gun_unlock") {}

  void OnInit(const framework::UserData& userData) override;
  void OnOpen(const framework::UserData& userData) override;
  void OnClose(bool isShutdown, const framework::UserData& userData) override;

  void OnAdBuyClicked();
  void OnCoinBuyClicked();

  std::int32_t GetGunId() const { return m_GunId; }

  static void RegisterTypes();

 private:
  void RefreshView() override;
  void RefreshPrices() override;
  void RefreshGun();
  void GrantGun();

  std::int32_t m_GunId = 0;
};

}  // namespace sniper::screens
