/*
 * Runs the air-drop popup from opening to payout. OnOpen rolls whether this drop has a video offer
 * and settles the amounts, and later taps pay those stored figures. The plain and the video claim
 * meet in ClaimAndClose, and m_Claimed, reset on each opening, lets just one of them through. With
 * an offer, two buttons start at the same spot and slide apart after a delay; without one, a
 * single plain button is shown.
 */
#include "screens/AirdropRewardForm.h"

#include <utility>

#include "core/GameManager.h"
#include "core/ids/TextId.h"
#include "core/ids/UISoundId.h"
#include "core/sound/SoundHelper.h"
#include "core/utility/GameLog.h"
#include "core/utility/GameUtility.h"
#include "data/daily/AirdropDataModule.h"
#include "data/modules/DataComponent.h"
#include "level/battle/HudTweens.h"
#include "screens/RewardScreenServices.h"

namespace sniper::screens {
namespace {

using enum core::ScreenFields::FieldKind;
// These names must match the strings passed to Field, FieldWidget and Fields().Text; Path entries
// refer to widgets, Text entries carry plain strings.
constexpr core::ScreenFields::FieldRule kFields[] = {
    {"m_RewardText", Path},        {"m_ChoicePlainButton", Path}, {"m_ChoicePlainObject", Path},
    {"m_AdButton", Path},          {"m_AdHolder", Path},          {"m_MultiplierText", Path},
    {"m_SinglePlainButton", Path}, {"m_SinglePlainObject", Path}, {"sceneTag", Text},
    {"rewardFormat", Text},        {"plainFlightKey", Text},      {"adFlightKey", Text},
    {"rewardedVideoNode", Text},   {"m_Background", Path},
};

}  // namespace

void AirdropRewardForm::RegisterTypes() {
  core::ScreenFields::RegisterComponentType(kTypeName, kFields);
}

void AirdropRewardForm::OnInit(const framework::UserData& userData) {
  RewardForm::OnInit(userData);
  if (data::DataComponent* modules = core::GameManager::DataModules()) {
    m_Airdrop = modules->TryGetData<data::AirdropDataModule>();
  }
  if (m_Airdrop == nullptr) {
    core::GameLog::Error("AirdropRewardForm: no air-drop module; the drop pays nothing");
  }
  Bind(
      Field("m_ChoicePlainButton"), [this] { OnPlainClaim(); }, core::UISoundId::None);
  Bind(
      Field("m_SinglePlainButton"), [this] { OnPlainClaim(); }, core::UISoundId::None);
  Bind(
      Field("m_AdButton"), [this] { OnWatchAd(); }, core::UISoundId::None);
}

void AirdropRewardForm::OnOpen(const framework::UserData& userData) {
  RewardForm::OnOpen(userData);
  m_Claimed = false;
  RewardScreenServices::Analytics().ReportDroneFormOpened();
  core::SoundHelper::PlayUiSound(core::GameManager::Sound(), core::UISoundId::ui_popupView);
  // Without the module there is no offer and the base amount is 0, so the popup still opens and
  // can be closed by a claim.
  m_AdOffered = m_Airdrop != nullptr && m_Airdrop->RollAirdropChance();
  ShowChoiceButtons(m_AdOffered);
  m_BaseAmount = m_Airdrop != nullptr ? m_Airdrop->BaseReward : 0.0f;
  m_AdAmount = 0.0f;
  if (m_AdOffered) {
    m_AdAmount = m_Airdrop->RollAirdropReward();
    StartButtonIntro();
    ShowMultiplier(m_Airdrop->Multiplier);
  }
  SetText(Field("m_RewardText"),
          core::GameUtility::FormatText(Fields().Text("rewardFormat", "{0} {1}"),
                                        {Localized(core::TextId::CongratsEarned, "You earned"),
                                         core::GameUtility::FormatLargeNumber(m_BaseAmount)}));
  ReportVideoOffer();
}

void AirdropRewardForm::OnClose(bool isShutdown, const framework::UserData& userData) {
  RewardForm::OnClose(isShutdown, userData);
  // Stops a pending intro, so SlideButtonsApart does not run on a closed screen.
  m_IntroDelay.Kill();
  m_IntroPending = false;
}

// The plain button exists twice, once beside the video button and once alone. Just one of the two
// is active, and both lead to OnPlainClaim.
void AirdropRewardForm::ShowChoiceButtons(bool adOffered) {
  SetActive(Field("m_AdHolder"), adOffered);
  SetActive(Field("m_ChoicePlainObject"), adOffered);
  SetActive(Field("m_SinglePlainObject"), !adOffered);
}

void AirdropRewardForm::StartButtonIntro() {
  engine::ui::Widget* holder = FieldWidget("m_AdHolder");
  engine::ui::Widget* plain = FieldWidget("m_ChoicePlainObject");
  if (holder != nullptr) {
    // An earlier opening may have left the buttons apart or still moving. The tweens are killed
    // before the reset, since a running one would overwrite the new position.
    level::hud_tweens::KillTransformTweens(*holder);
    holder->Rect().SetLocalPosition(glm::vec3(0.0f));
  }
  if (plain != nullptr) {
    level::hud_tweens::KillTransformTweens(*plain);
    plain->Rect().SetLocalPosition(glm::vec3(0.0f));
    // At scale 0 the plain button cannot be seen, so the video button stands alone for the 3
    // seconds of kIntroSeconds; then both move for 0.4 seconds while the plain one grows to full
    // size.
    plain->Rect().SetLocalScale(glm::vec3(0.0f));
  }
  m_IntroDelay.Kill();
  m_IntroPending = true;
  m_IntroDelay = level::hud_tweens::Delay(
      kIntroSeconds, [this] { SlideButtonsApart(); }, Opening());
}

void AirdropRewardForm::SlideButtonsApart() {
  m_IntroPending = false;
  if (engine::ui::Widget* holder = FieldWidget("m_AdHolder")) {
    level::hud_tweens::MoveLocalX(*holder, kAdHolderX, kSlideSeconds);
  }
  if (engine::ui::Widget* plain = FieldWidget("m_ChoicePlainObject")) {
    level::hud_tweens::MoveLocalX(*plain, kPlainButtonX, kSlideSeconds);
    level::hud_tweens::ScaleTo(*plain, 1.0f, kSlideSeconds);
  }
}

void AirdropRewardForm::ClaimAndClose(float amount, const std::string& flightKey, bool viaVideo) {
  // Taken before Close, so the coins start from where the popup stood.
  const glm::vec3 from = WorldCenter();
  if (viaVideo) {
    // The multiplier is read before AdvanceAirdropStep, so the report belongs to the drop being
    // claimed.
    RewardScreenServices::Analytics().ReportDroneReward(true, m_Airdrop != nullptr ? m_Airdrop->Multiplier : 1);
  }
  // Set before Close, so a tap or video result that arrives during closing is already refused.
  m_Claimed = true;
  if (m_Airdrop != nullptr) {
    m_Airdrop->AdvanceAirdropStep();
  }
  if (IsAvailable()) {
    Close();
  }
  RewardScreenServices::Ads().ReportAdOfferClosed();
  if (!viaVideo) {
    RewardScreenServices::Analytics().ReportDroneReward(false, 1);
  }
  FlyCoins(amount, from, flightKey);
}

// Refused while a video is showing as well; taking the base amount then would set m_Claimed and
// leave the watched video without a payout.
void AirdropRewardForm::OnPlainClaim() {
  // One drop, one claim: a second tap before the screen has gone pays nothing.
  if (!m_Claimed && !IsVideoShowing()) {
    ClaimAndClose(m_BaseAmount, Fields().Text("plainFlightKey", "airdrop_plain"), false);
  }
}

void AirdropRewardForm::OnWatchAd() {
  if (!m_Claimed) {
    WatchVideo([this](bool watched) { OnAdResult(watched); });
  }
}

void AirdropRewardForm::OnAdResult(bool shown) {
  if (shown && !m_Claimed) {
    ClaimAndClose(m_AdAmount, Fields().Text("adFlightKey", "airdrop_ad"), true);
  }
  // Reported for both outcomes, and after the claim when there is one.
  ReportVideo(shown);
}

}  // namespace sniper::screens
