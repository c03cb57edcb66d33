#include "screens/AirdropRewardForm.h"

#include <array>
#include <cmath>
#include <utility>

#include "core/GameManager.h"
#include "core/events/EconomyEvents.h"
#include "core/events/MenuEvents.h"
#include "core/ids/TextId.h"
#include "core/ids/UISoundId.h"
#include "core/screens/UIHelper.h"
#include "core/sound/SoundHelper.h"
#include "core/utility/GameLog.h"
#include "core/utility/GameUtility.h"
#include "data/daily/AirdropDataModule.h"
#include "data/localization/LocalizationHelper.h"
#include "data/modules/DataComponent.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "engine/ui/WidgetTree.h"
#include "framework/datanode/DataNodeManager.h"
#include "framework/event/EventBus.h"
#include "level/battle/BattleHudForm.h"
#include "level/battle/HudTweens.h"
#include "screens/FormFields.h"
#include "screens/RewardScreenServices.h"

namespace sniper::screens {
namespace {

constexpr std::array<std::string_view, 14> kFieldNames = {
    "m_RewardText",    "m_ChoicePlainButton", "m_ChoicePlainObject", "m_AdButton",    "m_AdHolder",
    "m_MultiplierText", "m_SinglePlainButton", "m_SinglePlainObject", "sceneTag",      "rewardFormat",
    "plainFlightKey",  "adFlightKey",          "rewardedVideoNode",  "m_Background"};

std::string Localized(core::TextId id, std::string_view fallback) {
  framework::LocalizationManager* localization = core::GameManager::Localization();
  if (localization == nullptr) {
    return std::string(fallback);
  }
  std::string text = data::LocalizationHelper::GetText(*localization, id);
  return text.empty() ? std::string(fallback) : text;
}

void Fire(framework::GameEventArgs* e) {
  if (framework::EventBus* bus = core::GameManager::Event()) {
    bus->Fire(nullptr, e);
  } else {
    framework::ReferencePool::Release(e);
  }
}

}  // namespace

void AirdropRewardForm::RegisterTypes() { FormFields::RegisterType(kTypeName, kFieldNames); }

engine::ui::Widget* AirdropRewardForm::W(Handle handle) const {
  return handle.IsNull() || GetRoot() == nullptr ? nullptr : GetTree().Get(handle);
}

engine::ui::Widget* AirdropRewardForm::FieldWidget(std::string_view field) const {
  return m_Fields != nullptr && GetRoot() != nullptr ? m_Fields->Resolve(*GetRoot(), field) : nullptr;
}

void AirdropRewardForm::OnInit(const framework::UserData& userData) {
  core::ScreenFormBase::OnInit(userData);
  if (data::DataComponent* modules = core::GameManager::DataModules()) {
    m_Airdrop = modules->TryGetData<data::AirdropDataModule>();
  }
  if (m_Airdrop == nullptr) {
    core::GameLog::Error("AirdropRewardForm: no air-drop module; the drop pays nothing");
  }
  engine::ui::Widget* root = GetRoot();
  m_Fields = FormFields::Of(root, kTypeName);
  if (m_Fields == nullptr) {
    return;
  }
  const auto one = [this, root](std::string_view field) {
    engine::ui::Widget* widget = m_Fields->Resolve(*root, field);
    return widget != nullptr ? widget->Handle() : Handle{};
  };
  m_RewardText = one("m_RewardText");
  m_ChoicePlainButton = one("m_ChoicePlainButton");
  m_ChoicePlainObject = one("m_ChoicePlainObject");
  m_AdButton = one("m_AdButton");
  m_AdHolder = one("m_AdHolder");
  m_MultiplierText = one("m_MultiplierText");
  m_SinglePlainButton = one("m_SinglePlainButton");
  m_SinglePlainObject = one("m_SinglePlainObject");
  m_SceneTag = m_Fields->Text("sceneTag", m_SceneTag);
  m_RewardFormat = m_Fields->Text("rewardFormat", m_RewardFormat);
  m_PlainFlightKey = m_Fields->Text("plainFlightKey", m_PlainFlightKey);
  m_AdFlightKey = m_Fields->Text("adFlightKey", m_AdFlightKey);
  m_RewardedVideoNode = m_Fields->Text("rewardedVideoNode", m_RewardedVideoNode);
  const auto bind = [this](Handle handle, core::UIHelper::ScreenAction action) {
    engine::ui::Widget* widget = W(handle);
    if (auto* button = widget != nullptr ? widget->GetComponent<engine::ui::Button>() : nullptr) {
      core::UIHelper::BindButton(*button, std::move(action));
    }
  };
  bind(m_ChoicePlainButton, [this] { OnPlainClaim(); });
  bind(m_SinglePlainButton, [this] { OnPlainClaim(); });
  bind(m_AdButton, [this] { OnWatchAd(); });
}

void AirdropRewardForm::OnOpen(const framework::UserData& userData) {
  core::ScreenFormBase::OnOpen(userData);
  m_Opening = std::make_unique<framework::LifeToken>();
  m_Claimed = false;
  m_VideoShowing = false;
  RewardScreenServices::Analytics().ReportDroneFormOpened();
  core::SoundHelper::PlayUiSound(core::GameManager::Sound(), core::UISoundId::ui_popupView);
  m_AdOffered = m_Airdrop != nullptr && m_Airdrop->RollAirdropChance();
  ShowChoiceButtons(m_AdOffered);
  m_BaseAmount = m_Airdrop != nullptr ? m_Airdrop->BaseReward : 0.0f;
  m_AdAmount = 0.0f;
  if (m_AdOffered) {
    m_AdAmount = m_Airdrop->RollAirdropReward();
    StartButtonIntro();
    engine::ui::Widget* label = W(m_MultiplierText);
    if (auto* text = label != nullptr ? label->GetComponent<engine::ui::Text>() : nullptr) {
      text->SetText(level::BattleHudForm::FormatText(Localized(core::TextId::Mul, "x{0}"),
                                                     {std::to_string(m_Airdrop->Multiplier)}));
    }
  }
  engine::ui::Widget* reward = W(m_RewardText);
  if (auto* text = reward != nullptr ? reward->GetComponent<engine::ui::Text>() : nullptr) {
    text->SetText(level::BattleHudForm::FormatText(
        m_RewardFormat, {Localized(core::TextId::CongratsEarned, "You earned"),
                         core::GameUtility::FormatLargeNumber(m_BaseAmount)}));
  }
  const framework::DataNodeManager* nodes = core::GameManager::DataNode();
  RewardScreenServices::Ads().ReportAdOffer(nodes != nullptr ? nodes->GetText(m_RewardedVideoNode) : std::string(),
                                            m_SceneTag);
}

void AirdropRewardForm::OnClose(bool isShutdown, const framework::UserData& userData) {
  core::ScreenFormBase::OnClose(isShutdown, userData);
  m_Opening = std::make_unique<framework::LifeToken>();
  m_IntroDelay.Kill();
  m_IntroPending = false;
  m_VideoShowing = false;
}

void AirdropRewardForm::ShowChoiceButtons(bool adOffered) {
  for (const auto& [handle, shown] : {std::pair{m_AdHolder, adOffered}, std::pair{m_ChoicePlainObject, adOffered},
                                      std::pair{m_SinglePlainObject, !adOffered}}) {
    if (engine::ui::Widget* widget = W(handle)) {
      widget->SetActive(shown);
    }
  }
}

void AirdropRewardForm::StartButtonIntro() {
  engine::ui::Widget* holder = W(m_AdHolder);
  engine::ui::Widget* plain = W(m_ChoicePlainObject);
  if (holder != nullptr) {
    level::hud_tweens::KillTransformTweens(*holder);
    holder->Rect().SetLocalPosition(glm::vec3(0.0f));
  }
  if (plain != nullptr) {
    level::hud_tweens::KillTransformTweens(*plain);
    plain->Rect().SetLocalPosition(glm::vec3(0.0f));
    plain->Rect().SetLocalScale(glm::vec3(0.0f));
  }
  m_IntroDelay.Kill();
  m_IntroPending = true;
  m_IntroDelay = level::hud_tweens::Delay(kIntroSeconds, [this] { SlideButtonsApart(); }, m_Opening->Watch());
}

void AirdropRewardForm::SlideButtonsApart() {
  m_IntroPending = false;
  if (engine::ui::Widget* holder = W(m_AdHolder)) {
    level::hud_tweens::MoveLocalX(*holder, kAdHolderX, kSlideSeconds);
  }
  if (engine::ui::Widget* plain = W(m_ChoicePlainObject)) {
    level::hud_tweens::MoveLocalX(*plain, kPlainButtonX, kSlideSeconds);
    level::hud_tweens::ScaleTo(*plain, 1.0f, kSlideSeconds);
  }
}

glm::vec3 AirdropRewardForm::WorldPosition() const {
  engine::ui::Widget* root = GetRoot();
  return root != nullptr ? glm::vec3(root->Rect().GetWorldRect().Center(), 0.0f) : glm::vec3(0.0f);
}

void AirdropRewardForm::AdvanceAndClose() {
  m_Claimed = true;
  if (m_Airdrop != nullptr) {
    m_Airdrop->AdvanceAirdropStep();
  }
  if (IsAvailable()) {
    Close();
  }
  RewardScreenServices::Ads().ReportAdOfferClosed();
}

void AirdropRewardForm::OnPlainClaim() {
  // One drop, one claim: a second tap before the screen has gone pays nothing.
  if (m_Claimed || m_VideoShowing) {
    return;
  }
  const float amount = m_BaseAmount;
  const glm::vec3 from = WorldPosition();
  AdvanceAndClose();
  RewardScreenServices::Analytics().ReportDroneReward(false, 1);
  Fire(core::CoinFlyEventArgs::Create(amount, from, m_PlainFlightKey, nullptr));
}

void AirdropRewardForm::OnWatchAd() {
  if (m_Claimed || m_VideoShowing) {
    return;
  }
  framework::DataNodeManager* nodes = core::GameManager::DataNode();
  const std::string placement = nodes != nullptr ? nodes->GetText(m_RewardedVideoNode) : std::string();
  core::ports::IRewardedVideoService& ads = RewardScreenServices::Ads();
  if (!ads.IsRewardedVideoReady(placement, m_SceneTag)) {
    Fire(core::ShowToastEventArgs::Create(Localized(core::TextId::NoAds, "No video available right now."),
                                          kToastSeconds, kToastPosition));
    return;
  }
  m_VideoShowing = true;
  const framework::AliveCheck opening = m_Opening->Watch();
  ads.ShowRewardedVideo(placement, m_SceneTag, [this, opening](bool shown) {
    if (opening()) {
      m_VideoShowing = false;
      OnAdResult(shown);
    }
  });
}

void AirdropRewardForm::OnAdResult(bool shown) {
  if (shown && !m_Claimed) {
    const float amount = m_AdAmount;
    const glm::vec3 from = WorldPosition();
    RewardScreenServices::Analytics().ReportDroneReward(true, m_Airdrop != nullptr ? m_Airdrop->Multiplier : 1);
    AdvanceAndClose();
    Fire(core::CoinFlyEventArgs::Create(amount, from, m_AdFlightKey, nullptr));
  }
  RewardScreenServices::Analytics().DisplayRV(m_SceneTag, shown);
}

}  // namespace sniper::screens
