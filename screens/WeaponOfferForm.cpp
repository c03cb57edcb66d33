/*
 * Offers one locked gun to the player, for a rewarded video or for coins depending on the cost
 * type of its unlock entry. Opening unpacks the arguments, looks up the entry, shows the gun and
 * then switches on the matching price group; without an entry both groups stay hidden. The coin
 * path and the video path meet in GrantGun, which marks the offer as granted, hands the unlock
 * over and closes the form. A coin press that cannot buy goes through the close path instead and
 * on to the coin shop.
 */
#include "screens/WeaponOfferForm.h"

#include <any>
#include <string>
#include <vector>

#include "core/GameManager.h"
#include "core/ids/UIFormId.h"
#include "core/ids/UISoundId.h"
#include "core/ports/IMenuNavigator.h"
#include "core/ports/IMenuPhase.h"
#include "core/utility/GameLog.h"
#include "core/utility/GameUtility.h"
#include "data/modules/DataComponent.h"
#include "data/modules/GunDataModule.h"
#include "data/modules/UnlockDataModule.h"
#include "data/modules/UnlockEntry.h"
#include "data/progress/GamePrefsDataModule.h"
#include "data/progress/PlayerDataCenter.h"
#include "engine/ui/Text.h"
#include "guns/GunShowcaseComponent.h"
#include "screens/GunInfoPanel.h"
#include "screens/RewardScreenServices.h"
#include "screens/UnlockHandOff.h"

namespace sniper::screens {
namespace {

using enum core::ScreenFields::FieldKind;
constexpr core::ScreenFields::FieldRule kFields[] = {
    {"m_CloseButton", Path},     {"m_CoinGroup", Path}, {"m_CoinButton", Path}, {"m_CoinText", Path},
    {"m_CoinTextOutline", Path}, {"m_AdGroup", Path},   {"m_AdButton", Path},   {"m_GunInfo", Path},
    {"sceneTag", Text},          {"rewardedVideoNode", Text}, {"priceFormat", Text}, {"affordText", Text},
    {"shortText", Text},
};

// Null covers both a missing data component and a missing module, so callers need a single check.
template <typename T>
T* FindModule() {
  const data::DataComponent* modules = core::GameManager::DataModules();
  return modules != nullptr ? modules->TryGetData<T>() : nullptr;
}

data::PlayerDataCenter* Store() {
  auto* prefs = FindModule<data::GamePrefsDataModule>();
  return prefs != nullptr ? prefs->Store() : nullptr;
}

}  // namespace

void WeaponOfferForm::RegisterTypes() { core::ScreenFields::RegisterComponentType(kTypeName, kFields); }

void WeaponOfferForm::OnInit(const framework::UserData& userData) {
  RewardForm::OnInit(userData);
  Bind(Field("m_CloseButton"), [this] { OnCloseClicked(); }, core::UISoundId::ui_button);
  Bind(Field("m_AdButton"), [this] { OnAdClicked(); }, core::UISoundId::ui_button);
  Bind(Field("m_CoinButton"), [this] { OnCoinClicked(); }, core::UISoundId::ui_button);
}

// Clears the state of an earlier opening before reading the arguments, so a missing or wrongly
// typed one leaves gun id 0 or a null phase rather than old values.
void WeaponOfferForm::OnOpen(const framework::UserData& userData) {
  RewardForm::OnOpen(userData);
  m_GunId = 0;
  m_MenuPhase = nullptr;
  m_Granted = false;
  if (const auto* args = std::any_cast<std::vector<std::any>>(&userData); args != nullptr && args->size() >= 2) {
    // The pointer form of any_cast gives null on a mismatch and does no conversions: the id has to
    // be stored as exactly std::int32_t.
    if (const auto* gunId = std::any_cast<std::int32_t>(&(*args)[0])) {
      m_GunId = *gunId;
    }
    if (const auto* phase = std::any_cast<core::ports::IMenuPhase*>(&(*args)[1])) {
      m_MenuPhase = *phase;
    }
  }
  const auto* unlocks = FindModule<data::UnlockDataModule>();
  m_Entry = unlocks != nullptr ? unlocks->GetGunUnlockEntry(m_GunId) : nullptr;
  // The form still opens without an entry: the gun is shown, but both offer buttons return early
  // on the null pointer.
  if (m_Entry == nullptr) {
    core::GameLog::Error("WeaponOfferForm: gun {} has no unlock rule; it cannot be offered", m_GunId);
  }
  ShowGun();
  RefreshCost();
  if (m_Entry != nullptr && m_Entry->CostType == data::UnlockCostType::ShowAds) {
    ReportVideoOffer();
  }
}

void WeaponOfferForm::OnClose(bool isShutdown, const framework::UserData& userData) {
  RewardForm::OnClose(isShutdown, userData);
  if (!isShutdown && m_MenuPhase != nullptr) {
    m_MenuPhase->GetNavigator().ForgetForm(core::UIFormId::UIWeaponOfferForm);
  }
  // Dropped at shutdown too, where the phase itself is not called.
  m_MenuPhase = nullptr;
}

void WeaponOfferForm::ShowGun() {
  const auto* guns = FindModule<data::GunDataModule>();
  const data::GunLoadout* loadout = guns != nullptr ? guns->GetGunLoadout(m_GunId) : nullptr;
  engine::ui::Widget* panelWidget = FieldWidget("m_GunInfo");
  // A non-null loadout implies a non-null guns, so dereferencing guns here needs no check of its
  // own.
  if (loadout != nullptr && panelWidget != nullptr) {
    GunInfoPanel(*panelWidget).ShowGun(*guns, *loadout);
  }
  if (guns::GunShowcaseComponent* showcase = core::GameManager::GunShowcase(); showcase != nullptr && loadout != nullptr) {
    showcase->ShowNewGunOfferGun(m_GunId);
  }
}

// False while the entry or the store is missing. An equal balance is enough: 500 coins cover a
// price of 500.
bool WeaponOfferForm::CanAfford() const {
  const data::PlayerDataCenter* store = Store();
  return m_Entry != nullptr && store != nullptr && store->GetCoinsOrZero() >= static_cast<double>(m_Entry->CostCount);
}

void WeaponOfferForm::RefreshCost() {
  // Any cost type other than ShowAds is treated as a coin price.
  const bool byAd = m_Entry != nullptr && m_Entry->CostType == data::UnlockCostType::ShowAds;
  SetActive(Field("m_CoinGroup"), m_Entry != nullptr && !byAd);
  SetActive(Field("m_AdGroup"), byAd);
  if (m_Entry == nullptr || byAd) {
    return;
  }
  const bool affordable = CanAfford();
  SetText(Field("m_CoinText"),
          core::GameUtility::FormatText(
              Fields().Text("priceFormat", "{0} {1}"),
              {Fields().Text(affordable ? "affordText" : "shortText", affordable ? "Unlock" : "Not enough"),
               core::GameUtility::FormatLargeNumber(static_cast<float>(m_Entry->CostCount))}));
  // The outline marks a price the player cannot pay, so it is off while the coins suffice.
  if (auto* outline = Get<engine::ui::Outline>(Field("m_CoinTextOutline"))) {
    outline->SetEnabled(!affordable);
  }
}

// ShowGun put the offered gun in the showroom, so the player's current gun has to be put back
// before the form goes.
void WeaponOfferForm::OnCloseClicked() {
  const auto* guns = FindModule<data::GunDataModule>();
  if (guns::GunShowcaseComponent* showcase = core::GameManager::GunShowcase(); showcase != nullptr && guns != nullptr) {
    showcase->ShowMainMenuGun(guns->GetCurrentGunId());
  }
  if (IsAvailable()) {
    Close();
  }
}

void WeaponOfferForm::OnAdClicked() {
  // Once the gun is granted, further presses do nothing, so it cannot be granted twice.
  if (m_Entry == nullptr || m_Granted) {
    return;
  }
  WatchVideo([this](bool watched) { OnAdResult(watched); });
}

void WeaponOfferForm::OnAdResult(bool watched) {
  ReportVideo(watched);
  if (watched) {
    GrantGun();
  } else {
    ShowNoAdsToast();
  }
}

void WeaponOfferForm::OnCoinClicked() {
  if (m_Entry == nullptr || m_Granted) {
    return;
  }
  // The coins and the unlock go together; the unlock screen then shows the gun as the player's.
  const auto* unlocks = FindModule<data::UnlockDataModule>();
  // The checks run left to right, so TryBuyUnlock is reached only with enough coins. A refused
  // purchase takes the same route as a shortage.
  if (CanAfford() && unlocks != nullptr && unlocks->TryBuyUnlock(core::ItemKind::Gun, m_GunId)) {
    GrantGun();
    return;
  }
  // OnClose sets m_MenuPhase to null, so the pointer is copied before OnCloseClicked closes the
  // form.
  core::ports::IMenuPhase* phase = m_MenuPhase;
  OnCloseClicked();
  if (phase != nullptr) {
    // Opens the coin reward screen and reports the shortage.
    phase->GetNavigator().OpenCoinShop(kShortageSource);
  } else {
    core::GameLog::Error("WeaponOfferForm: opened without the menu phase; the coin screen cannot open");
  }
}

void WeaponOfferForm::GrantGun() {
  // Set before the hand-off, so a press that arrives while the form is closing is already turned
  // away.
  m_Granted = true;
  UnlockHandOff::UnlockGun(m_GunId, kUnlockSource);
  RewardScreenServices::Analytics().ReportGunUnlockFormOpened(m_GunId, kUnlockSource);
  if (IsAvailable()) {
    Close();
  }
}

}  // namespace sniper::screens
