/*
 * Offers a gun for one level and then starts that level whichever way the player leaves. OnOpen
 * reads the offer and the menu phase from the arguments, fills the panel and the showcase and
 * counts the showing. A trial button leads through a rewarded video to AcceptTrial, the close
 * button goes straight on, and both paths meet in FinishAndStartLevel. m_Leaving, set there,
 * blocks further taps until the next open.
 */
#include "screens/TrialOfferForm.h"

#include <any>
#include <vector>

#include "core/GameManager.h"
#include "core/ids/UIFormId.h"
#include "core/ids/UISoundId.h"
#include "core/ports/IMenuNavigator.h"
#include "core/ports/IMenuPhase.h"
#include "core/utility/GameLog.h"
#include "data/level/LevelDataModule.h"
#include "data/modules/DataComponent.h"
#include "data/modules/GunDataModule.h"
#include "guns/GunShowcaseComponent.h"
#include "screens/GunInfoPanel.h"
#include "screens/RewardScreenServices.h"

namespace sniper::screens {
namespace {

using enum core::ScreenFields::FieldKind;
constexpr core::ScreenFields::FieldRule kFields[] = {
    {"m_CloseButton", Path}, {"m_AdTrialRoot", Path},   {"m_AdTrialButton", Path}, {"m_TrialButton", Path},
    {"m_GunInfo", Path},     {"m_TrialNameRect", Path}, {"sceneTag", Text},        {"rewardedVideoNode", Text},
};

const data::GunDataModule* Guns() {
  const data::DataComponent* modules = core::GameManager::DataModules();
  return modules != nullptr ? modules->TryGetData<data::GunDataModule>() : nullptr;
}

}  // namespace

void TrialOfferForm::RegisterTypes() { core::ScreenFields::RegisterComponentType(kTypeName, kFields); }

void TrialOfferForm::OnInit(const framework::UserData& userData) {
  RewardForm::OnInit(userData);
  Bind(Field("m_TrialButton"), [this] { OnTrialClicked(); }, core::UISoundId::start);
  Bind(Field("m_AdTrialButton"), [this] { OnTrialClicked(); }, core::UISoundId::start);
  Bind(Field("m_CloseButton"), [this] { OnCloseClicked(); }, core::UISoundId::start);
}

void TrialOfferForm::OnOpen(const framework::UserData& userData) {
  RewardForm::OnOpen(userData);
  // The form object can be opened again, so the last visit's offer and leaving flag are cleared; a
  // flag left true would keep the buttons dead.
  m_Offer.reset();
  m_MenuPhase = nullptr;
  m_Leaving = false;
  // The pointer form of any_cast gives null on a type mismatch instead of throwing. With fewer
  // than two arguments neither is read; with two, a bad entry leaves just its own member empty.
  if (const auto* args = std::any_cast<std::vector<std::any>>(&userData); args != nullptr && args->size() >= 2) {
    if (const auto* offer = std::any_cast<core::ports::TrialGunOffer>(&(*args)[0])) {
      m_Offer = *offer;
    }
    if (const auto* phase = std::any_cast<core::ports::IMenuPhase*>(&(*args)[1])) {
      m_MenuPhase = *phase;
    }
  }
  if (!m_Offer) {
    core::GameLog::Error("TrialOfferForm: opened without a trial gun; the trial buttons do nothing");
  }
  engine::ui::Widget* panelWidget = FieldWidget("m_GunInfo");
  const data::GunDataModule* guns = Guns();
  if (panelWidget != nullptr) {
    const GunInfoPanel panel(*panelWidget);
    // Cleared even without an offer, so the panel does not show values from an earlier open.
    panel.ClearAttributes();
    if (m_Offer && guns != nullptr) {
      panel.ShowGunConfig(*guns, m_Offer->gunId, 0.0f);
    }
  }
  SetActive(Field("m_AdTrialRoot"), true);
  if (guns::GunShowcaseComponent* showcase = core::GameManager::GunShowcase(); showcase != nullptr && m_Offer) {
    showcase->ShowTryGunConfig(showcase->ConfigOfOffer(*m_Offer), false);
  }
  if (m_Offer) {
    RewardScreenServices::TrialOffers().CountShow(core::ports::ITrialGunOffers::kMenuPlace);
  }
  ReportVideoOffer();
}

void TrialOfferForm::OnClose(bool isShutdown, const framework::UserData& userData) {
  RewardForm::OnClose(isShutdown, userData);
  if (guns::GunShowcaseComponent* showcase = core::GameManager::GunShowcase()) {
    // Assets are released during play but not at shut-down; hiding runs in both cases.
    if (!isShutdown) {
      showcase->ReleaseUnusedAssets();
    }
    showcase->HideShowcase();
  }
  // At shut-down the phases may be gone already.
  if (!isShutdown && m_MenuPhase != nullptr) {
    m_MenuPhase->GetNavigator().ForgetForm(core::UIFormId::UITryUseForm);
  }
  m_MenuPhase = nullptr;
}

std::string TrialOfferForm::OfferKey() const {
  return m_Offer ? RewardScreenServices::GunDisplay().OfferKey(*m_Offer) : std::string();
}

void TrialOfferForm::OnTrialClicked() {
  // AcceptTrial dereferences m_Offer without a check of its own and relies on this one.
  if (!m_Offer || m_Leaving) {
    return;
  }
  WatchVideo([this](bool watched) { OnTrialAdResult(watched); });
}

void TrialOfferForm::OnTrialAdResult(bool watched) {
  ReportVideo(watched);
  if (watched) {
    AcceptTrial();
  }
}

void TrialOfferForm::AcceptTrial() {
  const core::ports::TrialGunOffer offer = *m_Offer;
  // The key is read up front because its report goes out after FinishAndStartLevel, which may
  // repick the offer and close the form.
  const std::string key = OfferKey();
  RewardScreenServices::TrialOffers().UseTryGun(offer, core::ports::ITrialGunOffers::kMenuPlace);
  FinishAndStartLevel();
  RewardScreenServices::Analytics().ReportTrialGunOffer(true, true, key, core::ports::ITrialGunOffers::kMenuPlace);
}

void TrialOfferForm::OnCloseClicked() {
  // Declining needs no offer: OfferKey is then empty, and the level still starts.
  if (m_Leaving) {
    return;
  }
  RewardScreenServices::Analytics().ReportTrialGunOffer(false, false, OfferKey(),
                                                         core::ports::ITrialGunOffers::kMenuPlace);
  FinishAndStartLevel();
}

void TrialOfferForm::FinishAndStartLevel() {
  // One way out: a second tap in the same frame starts nothing twice.
  m_Leaving = true;
  RewardScreenServices::Ads().ReportAdOfferClosed();
  core::ports::ITrialGunOffers& offers = RewardScreenServices::TrialOffers();
  // Repick first, so that the model refresh works with the offer that is now current.
  offers.RepickIfOffered();
  offers.RefreshOfferModel();
  // A form that is no longer available is not closed again, but the level is loaded all the same.
  if (IsAvailable()) {
    Close();
  }
  const data::DataComponent* modules = core::GameManager::DataModules();
  data::LevelDataModule* levels = modules != nullptr ? modules->TryGetData<data::LevelDataModule>() : nullptr;
  if (levels == nullptr) {
    core::GameLog::Error("TrialOfferForm: no level data module; the level cannot start");
    return;
  }
  levels->LoadCurrentLevel();
}

}  // namespace sniper::screens
