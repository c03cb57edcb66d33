/*
 * Shows the coins from one box and pays them when the claim button is pressed. Open packs the two
 * arguments that ArgsOf unpacks in OnOpen, which asks the online-box module either for an ad
 * reward or for a pending box. The result is held in m_HasReward and m_Amount until OnClaim sends
 * it off as a coin flight. If no reward could be obtained, the screen still opens, shows 0 and can
 * be closed with the same button.
 */
#include "screens/CrateRewardForm.h"

#include <any>
#include <optional>
#include <string>
#include <vector>

#include "core/GameManager.h"
#include "core/ids/TextId.h"
#include "core/ids/UIFormId.h"
#include "core/ids/UISoundId.h"
#include "core/screens/UIHelper.h"
#include "core/utility/GameLog.h"
#include "core/utility/GameUtility.h"
#include "data/daily/OnlineBoxDataModule.h"
#include "data/modules/DataComponent.h"
#include "screens/RewardScreenServices.h"

namespace sniper::screens {
namespace {

using enum core::ScreenFields::FieldKind;
constexpr core::ScreenFields::FieldRule kFields[] = {
    {"m_AmountText", Path}, {"m_ClaimButton", Path}, {"m_CoinGroup", Path},        {"sceneTag", Text},
    {"rewardFormat", Text}, {"flightKey", Text},     {"rewardedVideoNode", Text},
};

// [fromAdOffer, pendingIndex]; none for anything else.
std::optional<std::pair<bool, int>> ArgsOf(const framework::UserData& userData) {
  const auto* args = std::any_cast<std::vector<std::any>>(&userData);
  // Size is checked before the two elements are read; further elements would be ignored.
  if (args == nullptr || args->size() < 2) {
    return std::nullopt;
  }
  // Both types must match exactly: an index stored as an unsigned or 64-bit value is rejected like
  // a missing one.
  const auto* fromAd = std::any_cast<bool>(&(*args)[0]);
  const auto* index = std::any_cast<int>(&(*args)[1]);
  if (fromAd == nullptr || index == nullptr) {
    return std::nullopt;
  }
  return std::make_pair(*fromAd, *index);
}

}  // namespace

void CrateRewardForm::RegisterTypes() { core::ScreenFields::RegisterComponentType(kTypeName, kFields); }

void CrateRewardForm::Open(bool fromAdOffer, int pendingIndex) {
  // Order and types form the contract with ArgsOf: the bool first, then the int.
  core::UIHelper::OpenFormWithArgs(core::GameManager::UI(), core::UIFormId::UIGetBoxRewardForm,
                                   {std::any(fromAdOffer), std::any(pendingIndex)});
}

void CrateRewardForm::OnInit(const framework::UserData& userData) {
  RewardForm::OnInit(userData);
  if (data::DataComponent* modules = core::GameManager::DataModules()) {
    m_Boxes = modules->TryGetData<data::OnlineBoxDataModule>();
  }
  Bind(Field("m_ClaimButton"), [this] { OnClaim(); });
}

void CrateRewardForm::OnOpen(const framework::UserData& userData) {
  RewardForm::OnOpen(userData);
  // Clears what an earlier opening left behind, so a failed one cannot offer the old reward.
  m_HasReward = false;
  m_Amount = 0;
  const std::optional<std::pair<bool, int>> args = ArgsOf(userData);
  std::optional<data::BoxReward> reward;
  // The checks run in this order so that args and m_Boxes are known to be set before the two
  // reward calls use them. Each error branch leaves reward empty.
  if (!args) {
    core::GameLog::Error("CrateRewardForm: opened without [fromAdOffer, pendingIndex]; there is nothing to claim");
  } else if (m_Boxes == nullptr) {
    core::GameLog::Error("CrateRewardForm: no online-box module; there is nothing to claim");
  } else if (args->first) {
    reward = m_Boxes->RollAdBoxReward();
  } else {
    reward = m_Boxes->ClaimPendingBox(args->second);
    if (!reward) {
      core::GameLog::Error("CrateRewardForm: no pending box {} to open; there is nothing to claim", args->second);
    }
  }
  m_HasReward = reward.has_value();
  ShowReward(reward ? reward->Amount : 0);
  ReportVideoOffer();
}

void CrateRewardForm::ShowReward(int amount) {
  SetActive(Field("m_CoinGroup"), true);
  m_Amount = amount;
  // The label is placeholder 0 and the amount placeholder 1, so a screen file may reorder them.
  // With the fallback texts, 50 coins read "You earned 50".
  SetText(Field("m_AmountText"),
          core::GameUtility::FormatText(Fields().Text("rewardFormat", "{0} {1}"),
                                        {Localized(core::TextId::CongratsEarned, "You earned"), std::to_string(amount)}));
}

void CrateRewardForm::OnClaim() {
  // A press on a form that is no longer available neither pays nor reports.
  if (!IsAvailable()) {
    return;
  }
  // One claim per opening: the reward is forgotten as it flies.
  if (m_HasReward && m_Amount > 0) {
    FlyCoins(m_Amount, WorldCenter(), Fields().Text("flightKey", "online_box"));
  }
  // Cleared before Close, so a further press finds nothing left to pay.
  m_HasReward = false;
  m_Amount = 0;
  Close();
  RewardScreenServices::Ads().ReportAdOfferClosed();
}

}  // namespace sniper::screens
