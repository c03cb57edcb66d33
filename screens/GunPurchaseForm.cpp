/*
 * Runs a dialog that sells one gun for coins or for a watched video, on top of a base that handles
 * closing, price refreshes and videos that pay out coins. Opening stores the gun id, RefreshView
 * looks up its unlock rule into m_Entry, and RefreshPrices chooses the offer from that entry and
 * the coin balance. A coin video ends in a coin flight whose landing leads back to RefreshPrices.
 * Both ways of buying end in GrantGun, which hands over the gun and closes the dialog.
 */
#include "screens/GunPurchaseForm.h"

#include <any>
#include <string>
#include <vector>

#include "core/GameManager.h"
#include "core/events/EconomyEvents.h"
#include "core/ids/TextId.h"
#include "core/ids/UIFormId.h"
#include "core/ids/UISoundId.h"
#include "core/ports/IMenuNavigator.h"
#include "core/ports/IMenuPhase.h"
#include "core/screens/UIHelper.h"
#include "core/utility/GameLog.h"
#include "core/utility/GameUtility.h"
#include "data/daily/AddCoinDataModule.h"
#include "data/gunmodel/GunLoadout.h"
#include "data/gunmodel/GunTuningState.h"
#include "data/modules/DataComponent.h"
#include "data/modules/GunDataModule.h"
#include "data/modules/ItemState.h"
#include "data/modules/UnlockDataModule.h"
#include "data/modules/UnlockEntry.h"
#include "data/progress/GamePrefsDataModule.h"
#include "data/progress/PlayerDataCenter.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "framework/event/EventBus.h"
#include "screens/RewardScreenServices.h"
#include "screens/UnlockHandOff.h"

namespace sniper::screens {
namespace {

using enum core::ScreenFields::FieldKind;
constexpr core::ScreenFields::FieldRule kFields[] = {
    {"m_CloseButton", Path},       {"m_NameText", Path},           {"m_NameBackground", Path},
    {"m_Picture", Path},           {"m_BuyGroup", Path},           {"m_AdBuyObject", Path},
    {"m_AdBuyButton", Path},       {"m_CoinBuyObject", Path},      {"m_CoinBuyButton", Path},
    {"m_PriceText", Path},         {"m_WatchForCoinsObject", Path}, {"m_WatchForCoinsButton", Path},
    {"m_ShortageGroup", Path},     {"m_ShortageText", Path},       {"m_ShortageWatchButton", Path},
    {"shortageFormat", Text},      {"coinsSceneTag", Text},        {"flightKey", Text},
    {"sceneTag", Text},            {"rewardedVideoNode", Text},
};

// Coins paid for a watched video when the AddCoinDataModule cannot be reached.
constexpr int kDefaultCoinUnit = 300;

// Null when there is no data component or it does not hold this module, so callers check the
// result before using it.
template <typename T>
T* Module() {
  const data::DataComponent* modules = core::GameManager::DataModules();
  return modules != nullptr ? modules->TryGetData<T>() : nullptr;
}

// A missing module or store counts as zero coins, which makes a gun with a positive coin price
// show as unaffordable instead of failing.
double Coins() {
  auto* prefs = Module<data::GamePrefsDataModule>();
  const data::PlayerDataCenter* store = prefs != nullptr ? prefs->Store() : nullptr;
  return store != nullptr ? store->GetCoinsOrZero() : 0.0;
}

}  // namespace

// ---- The dialog base ----

void PurchaseFormBase::OnInit(const framework::UserData& userData) {
  RewardForm::OnInit(userData);
  Bind(Field("m_CloseButton"), [this] { OnCloseClicked(); }, core::UISoundId::ui_button);
}

void PurchaseFormBase::OnOpen(const framework::UserData& userData) {
  RewardForm::OnOpen(userData);
  ListenWhileOpen(core::CoinsRefreshEventArgs::EventId(), [this] { RefreshPrices(); });
  // RefreshView goes first because it sets the m_Entry that RefreshPrices reads. Later coin events
  // refresh the prices alone and reuse that entry.
  RefreshView();
  RefreshPrices();
}

void PurchaseFormBase::OnClose(bool isShutdown, const framework::UserData& userData) {
  RewardForm::OnClose(isShutdown, userData);
  // Cleared last, so a derived OnClose that needs the menu phase has to use it before calling this
  // one.
  m_MenuPhase = nullptr;
}

void PurchaseFormBase::OnCloseClicked() { CloseDialog(); }

void PurchaseFormBase::CloseDialog() {
  if (IsAvailable()) {
    Close();
  }
}

bool PurchaseFormBase::HasEnoughCoins() const {
  // No unlock rule counts as not enough; a balance exactly equal to the cost is enough.
  return m_Entry != nullptr && Coins() >= static_cast<double>(m_Entry->CostCount);
}

void PurchaseFormBase::WatchAdForReward() {
  // The tag passed here must stay the same as the one OnRewardedVideoResult reports, or the
  // request and its result would go under different names.
  WatchVideo(Fields().Text("coinsSceneTag", "coin_offer"), [this](bool watched) { OnRewardedVideoResult(watched); });
}

void PurchaseFormBase::OnRewardedVideoResult(bool watched) {
  ReportVideo(Fields().Text("coinsSceneTag", "coin_offer"), watched);
  if (!watched) {
    // An unfinished video pays nothing, and the dialog stays open for another try.
    ShowNoAdsToast();
    return;
  }
  const auto* addCoins = Module<data::AddCoinDataModule>();
  const int amount = addCoins != nullptr ? addCoins->GetCoinUnit() : kDefaultCoinUnit;
  // The landing raises the coins; the coin event then refreshes the prices.
  FlyCoins(amount, WorldCenter(), Fields().Text("flightKey", "purchase_coins"));
}

// ---- The gun dialog ----

void GunPurchaseForm::RegisterTypes() { core::ScreenFields::RegisterComponentType(kTypeName, kFields); }

void GunPurchaseForm::OnInit(const framework::UserData& userData) {
  PurchaseFormBase::OnInit(userData);
  Bind(Field("m_AdBuyButton"), [this] { OnAdBuyClicked(); }, core::UISoundId::ui_button);
  Bind(Field("m_CoinBuyButton"), [this] { OnCoinBuyClicked(); }, core::UISoundId::ui_button);
  Bind(Field("m_WatchForCoinsButton"), [this] { WatchAdForReward(); }, core::UISoundId::ui_button);
  // Both watch buttons start the same coin video; RefreshPrices shows their groups in opposite
  // cases, enough coins or too few.
  Bind(Field("m_ShortageWatchButton"), [this] { WatchAdForReward(); }, core::UISoundId::ui_button);
}

void GunPurchaseForm::OnOpen(const framework::UserData& userData) {
  // Reset first, so a form opened again without arguments does not keep the previous gun or menu
  // phase.
  m_GunId = 0;
  m_MenuPhase = nullptr;
  // Expects a list holding the gun id as an int32 and, optionally, an IMenuPhase pointer. The
  // casts need the exact type, so a pointer to a derived phase class would be ignored and
  // m_MenuPhase would stay null.
  if (const auto* args = std::any_cast<std::vector<std::any>>(&userData); args != nullptr && !args->empty()) {
    if (const auto* gunId = std::any_cast<std::int32_t>(&(*args)[0])) {
      m_GunId = *gunId;
    }
    if (const auto* phase = args->size() > 1 ? std::any_cast<core::ports::IMenuPhase*>(&(*args)[1]) : nullptr) {
      m_MenuPhase = *phase;
    }
  }
  // Has to follow the argument parsing: the base calls RefreshView, which looks the gun up by
  // m_GunId.
  PurchaseFormBase::OnOpen(userData);
  SetActive(Field("m_NameBackground"), true);
}

void GunPurchaseForm::OnClose(bool isShutdown, const framework::UserData& userData) {
  // The navigator drops its record of the form on a normal close, not on shutdown. This comes
  // before the base call, which clears m_MenuPhase.
  if (!isShutdown && m_MenuPhase != nullptr) {
    m_MenuPhase->GetNavigator().ForgetForm(core::UIFormId::UIWeaponOfferForm);
  }
  PurchaseFormBase::OnClose(isShutdown, userData);
}

void GunPurchaseForm::RefreshView() { RefreshGun(); }

void GunPurchaseForm::RefreshGun() {
  const auto* guns = Module<data::GunDataModule>();
  const data::GunLoadout* loadout = guns != nullptr ? guns->GetGunLoadout(m_GunId) : nullptr;
  const auto* unlocks = Module<data::UnlockDataModule>();
  // Borrowed from the unlock module and looked up again at each RefreshGun, so it follows m_GunId.
  m_Entry = unlocks != nullptr ? unlocks->GetGunUnlockEntry(m_GunId) : nullptr;
  if (loadout == nullptr || m_Entry == nullptr) {
    core::GameLog::Error("GunPurchaseForm: gun {} has no loadout or unlock rule; nothing can be bought", m_GunId);
  }
  SetActive(Field("m_Picture"), false);
  SetText(Field("m_NameText"), loadout != nullptr ? loadout->GetGunName() : std::string());
  if (const auto* name = Get<engine::ui::Text>(Field("m_NameText"))) {
    // Measured after the text is set, so the width fits this gun's name. Background and text get
    // the same width and keep their own heights.
    const float width = core::UIHelper::GetPreferredTextWidth(*name) + kNamePadding;
    for (engine::ui::Widget* widget : {W(Field("m_NameBackground")), W(Field("m_NameText"))}) {
      if (widget != nullptr) {
        widget->Rect().SetSizeDelta({width, widget->Rect().GetSizeDelta().y});
      }
    }
  }
  // Needs a loadout, an unlock rule and a gun state other than NoGet; otherwise the whole buy
  // group is hidden.
  const bool buyable = loadout != nullptr && m_Entry != nullptr &&
                       loadout->GetPartState().GetGunState() != data::ItemState::NoGet;
  SetActive(Field("m_BuyGroup"), buyable);
}

void GunPurchaseForm::RefreshPrices() {
  // Leads to one of three layouts. A ShowAds gun shows the ad offer whatever the balance. For a
  // coin gun costing 500, a balance of 450 shows the shortage group, and 500 shows the coin
  // purchase together with the watch-for-coins offer. Without an entry the shortage case applies,
  // with a price of 0.
  const bool byAd = m_Entry != nullptr && m_Entry->CostType == data::UnlockCostType::ShowAds;
  const bool enough = HasEnoughCoins();
  SetActive(Field("m_CoinBuyObject"), enough && !byAd);
  SetActive(Field("m_AdBuyObject"), byAd);
  SetActive(Field("m_ShortageGroup"), !enough && !byAd);
  SetActive(Field("m_WatchForCoinsObject"), enough && !byAd);
  const float cost = m_Entry != nullptr ? static_cast<float>(m_Entry->CostCount) : 0.0f;
  const std::string price = core::GameUtility::FormatLargeNumber(cost);
  SetText(Field("m_ShortageText"),
          core::GameUtility::FormatText(
              Localized(core::TextId::BuyGun_UnlockGunNeedCoin1, Fields().Text("shortageFormat", "{0} coins needed")),
              {price}));
  SetText(Field("m_PriceText"), price);
}

void GunPurchaseForm::OnAdBuyClicked() {
  // Checked again at the click, so a coin-priced gun cannot be had for a video through this
  // button.
  if (m_Entry == nullptr || m_Entry->CostType != data::UnlockCostType::ShowAds) {
    return;
  }
  // This video uses the form's default tag instead of coinsSceneTag, and its reward is the gun
  // itself, not coins.
  WatchVideo([this](bool watched) {
    ReportVideo(watched);
    if (watched) {
      GrantGun();
    } else {
      ShowNoAdsToast();
    }
  });
}

void GunPurchaseForm::OnCoinBuyClicked() {
  const auto* unlocks = Module<data::UnlockDataModule>();
  // The coins and the unlock go together, so a failed spend leaves the gun locked and paid coins
  // never leave it so.
  const bool byAd = m_Entry != nullptr && m_Entry->CostType == data::UnlockCostType::ShowAds;
  // The checks run left to right, so TryBuyUnlock, which spends the coins, is not reached for an
  // ad gun or a short balance.
  if (!byAd && HasEnoughCoins() && unlocks != nullptr && unlocks->TryBuyUnlock(core::ItemKind::Gun, m_GunId)) {
    GrantGun();
  }
}

void GunPurchaseForm::GrantGun() {
  // The video result can arrive after the click has long returned, so the form's state is checked
  // before the gun is handed over.
  if (!IsAvailable()) {
    return;
  }
  UnlockHandOff::UnlockGun(m_GunId, kUnlockSource);
  RewardScreenServices::Analytics().ReportGunUnlockFormOpened(m_GunId, kUnlockSource);
  // Closing comes last, after the hand-off and the analytics report have used m_GunId.
  CloseDialog();
}

}  // namespace sniper::screens
