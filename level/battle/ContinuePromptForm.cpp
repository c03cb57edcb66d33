#include "level/battle/ContinuePromptForm.h"

#include <cmath>
#include <optional>

#include <fmt/format.h>

#include "core/GameManager.h"
#include "core/events/LevelFlowEvents.h"
#include "core/events/MenuEvents.h"
#include "core/ids/TextId.h"
#include "core/ids/UISoundId.h"
#include "core/screens/UIHelper.h"
#include "core/utility/GameLog.h"
#include "data/level/LevelDataModule.h"
#include "data/level/LevelInfo.h"
#include "data/localization/LocalizationHelper.h"
#include "data/modules/DataComponent.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "engine/ui/WidgetTree.h"
#include "framework/datanode/DataNodeManager.h"
#include "framework/event/EventBus.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/tween/Ease.h"
#include "framework/tween/TweenManager.h"

namespace sniper::level {
namespace {

core::ports::NoRewardedVideoStandIn s_NoVideos;
core::ports::DebugLogAnalytics s_DebugAnalytics;

void Fire(const void* sender, framework::GameEventArgs* e) {
  if (framework::EventBus* bus = core::GameManager::Event()) {
    bus->Fire(sender, e);
  } else {
    framework::ReferencePool::Release(e);
  }
}

std::string NoVideoText() {
  if (const framework::LocalizationManager* texts = core::GameManager::Localization()) {
    return data::LocalizationHelper::GetText(*texts, core::TextId::NoAds);
  }
  return core::ToString(core::TextId::NoAds);
}

}  // namespace

core::ports::IRewardedVideoService& ContinuePromptForm::Videos() {
  return s_Videos != nullptr ? *s_Videos : s_NoVideos;
}

core::ports::IRewardAnalytics& ContinuePromptForm::Analytics() {
  return s_Analytics != nullptr ? *s_Analytics : s_DebugAnalytics;
}

engine::ui::Widget* ContinuePromptForm::W(Handle handle) const {
  if (handle.IsNull() || GetRoot() == nullptr) {
    return nullptr;
  }
  return GetTree().Get(handle);
}

engine::ui::Widget* ContinuePromptForm::FieldWidget(std::string_view field) const {
  engine::ui::Widget* root = GetRoot();
  const ScreenFields* fields = root != nullptr ? root->GetComponent<ScreenFields>() : nullptr;
  return fields != nullptr ? fields->Resolve(*root, field, "ContinuePromptForm") : nullptr;
}

void ContinuePromptForm::ResolveFields() {
  engine::ui::Widget* root = GetRoot();
  const ScreenFields* fields = root != nullptr ? root->GetComponent<ScreenFields>() : nullptr;
  if (fields == nullptr) {
    core::GameLog::Error("ContinuePromptForm: the screen file has no ContinuePromptForm fields; only the countdown runs");
    return;
  }
  const auto resolve = [&](std::string_view field) {
    engine::ui::Widget* widget = fields->Resolve(*root, field, "ContinuePromptForm");
    return widget != nullptr ? widget->Handle() : Handle{};
  };
  m_SecondsLeftText = resolve("m_SecondsLeftText");
  m_SecondsLeftRing = resolve("m_SecondsLeftRing");
  m_WatchVideoButton = resolve("m_WatchVideoButton");
  m_ReviveAmmoText = resolve("m_ReviveAmmoText");
  m_SecondsLeftColor = fields->Color("m_SecondsLeftColor", m_SecondsLeftColor);
  m_SecondsLeftLateColor = fields->Color("m_SecondsLeftLateColor", m_SecondsLeftLateColor);
  m_DeclineButton = resolve("m_DeclineButton");
  m_DeclineGroup = resolve("m_DeclineGroup");
  const float tick = fields->Number("m_TickInterval", kDefaultTickSeconds);
  if (tick > 0.0f && std::isfinite(tick)) {
    m_TickInterval = tick;
  } else {
    // A step of 0 would never count down, and the prompt would never give up.
    core::GameLog::Error("ContinuePromptForm: m_TickInterval {} is not a positive number; {} s is used", tick,
                         kDefaultTickSeconds);
  }
  m_ReviveAmmoPrefix = fields->Text("reviveAmmoPrefix", m_ReviveAmmoPrefix);
  m_SceneTag = fields->Text("sceneTag", m_SceneTag);
}

void ContinuePromptForm::OnInit(const framework::UserData& userData) {
  core::ScreenFormBase::OnInit(userData);
  data::DataComponent* modules = core::GameManager::DataModules();
  m_LevelModule = modules != nullptr ? modules->TryGetData<data::LevelDataModule>() : nullptr;
  ResolveFields();
  if (engine::ui::Widget* widget = W(m_WatchVideoButton)) {
    if (auto* button = widget->GetComponent<engine::ui::Button>()) {
      core::UIHelper::BindClickWithSound(button->OnClick(), [this] { OnReviveWithAd(); }, core::UISoundId::ui_button);
    }
  }
  if (engine::ui::Widget* widget = W(m_DeclineButton)) {
    if (auto* button = widget->GetComponent<engine::ui::Button>()) {
      button->OnClick().AddListener([this] { GiveUp(); });
    }
  }
}

void ContinuePromptForm::OnOpen(const framework::UserData& userData) {
  core::ScreenFormBase::OnOpen(userData);
  ++m_Opening;
  m_Open = true;
  m_TickTime = 0.0f;
  m_SecondsLeft = m_CountdownLength;
  m_DeclineFade.Kill();
  if (engine::ui::Widget* group = W(m_DeclineGroup)) {
    group->SetActive(false);
    if (auto* canvasGroup = group->GetComponent<engine::ui::CanvasGroup>()) {
      canvasGroup->SetAlpha(0.0f);
    }
  }
  int reviveBullets = 0;
  if (m_LevelModule != nullptr) {
    if (const data::LevelInfo* info = m_LevelModule->GetLevelInfo(m_LevelModule->GetRunningLevelId())) {
      reviveBullets = info->GetReliveBulletCount();
    }
  }
  if (engine::ui::Widget* widget = W(m_ReviveAmmoText)) {
    if (auto* text = widget->GetComponent<engine::ui::Text>()) {
      text->SetText(m_ReviveAmmoPrefix + std::to_string(reviveBullets));
    }
  }
  if (engine::ui::Widget* widget = W(m_SecondsLeftRing)) {
    if (auto* ring = widget->GetComponent<engine::ui::Image>()) {
      ring->SetFillAmount(1.0f);
    }
  }
  SetSecondsText(fmt::format("{}", static_cast<int>(m_CountdownLength)));
  if (engine::ui::Widget* widget = W(m_SecondsLeftText)) {
    if (auto* text = widget->GetComponent<engine::ui::Text>()) {
      text->SetColor(m_SecondsLeftColor);
    }
  }
}

void ContinuePromptForm::OnClose(bool isShutdown, const framework::UserData& userData) {
  m_Open = false;
  m_DeclineFade.Kill();
  core::ScreenFormBase::OnClose(isShutdown, userData);
}

void ContinuePromptForm::SetSecondsText(const std::string& value) {
  if (engine::ui::Widget* widget = W(m_SecondsLeftText)) {
    if (auto* text = widget->GetComponent<engine::ui::Text>()) {
      text->SetText(value);
    }
  }
}

void ContinuePromptForm::OnUpdate(float elapsedSeconds, float realElapsedSeconds) {
  core::ScreenFormBase::OnUpdate(elapsedSeconds, realElapsedSeconds);
  // The step is taken off, not the clock reset: a reset drops each step's overshoot, and the
  // countdown would last a frame longer per step.
  m_TickTime += elapsedSeconds;
  if (m_TickTime >= m_TickInterval && m_SecondsLeft >= 0.0) {
    m_TickTime -= m_TickInterval;
    m_SecondsLeft -= m_TickInterval;
    OnCountdownTick(m_SecondsLeft);
  }
}

void ContinuePromptForm::OnCountdownTick(double secondsLeft) {
  if (engine::ui::Widget* widget = W(m_SecondsLeftRing)) {
    if (auto* ring = widget->GetComponent<engine::ui::Image>()) {
      ring->SetFillAmount(static_cast<float>(secondsLeft / m_CountdownLength));
    }
  }
  SetSecondsText(fmt::format("{}", static_cast<long long>(std::ceil(secondsLeft))));
  if (m_CountdownLength - secondsLeft > m_DeclineDelay) {
    ShowDecline();
  }
  if (secondsLeft <= 0.0) {
    GiveUp();
  }
}

void ContinuePromptForm::ShowDecline() {
  engine::ui::Widget* button = W(m_DeclineButton);
  if (button != nullptr && button->IsActiveInHierarchy()) {
    return;
  }
  engine::ui::Widget* group = W(m_DeclineGroup);
  if (group != nullptr) {
    group->SetActive(true);
    if (auto* canvasGroup = group->GetComponent<engine::ui::CanvasGroup>()) {
      m_DeclineFade.Kill();
      if (framework::TweenManager* tweens = core::GameManager::Tween()) {
        m_DeclineFade = tweens->DoFade(canvasGroup, [canvasGroup] { return canvasGroup->GetAlpha(); },
                                       [canvasGroup](const float& alpha) { canvasGroup->SetAlpha(alpha); }, 1.0f,
                                       kDeclineFadeSeconds);
        m_DeclineFade.SetEase(framework::Ease::Linear).SetUnscaled(true).SetLink(m_Life.Watch());
      } else {
        canvasGroup->SetAlpha(1.0f);
      }
    }
  }
  if (engine::ui::Widget* widget = W(m_SecondsLeftText)) {
    if (auto* text = widget->GetComponent<engine::ui::Text>()) {
      text->SetColor(m_SecondsLeftLateColor);
    }
  }
}

void ContinuePromptForm::GiveUp() {
  if (!m_Open) {
    return;
  }
  Close();
  // What the level data module fires on a fail without a continue.
  Fire(this, core::LevelFinishedEventArgs::Create(core::LevelResult::Fail, 0));
}

void ContinuePromptForm::OnReviveWithAd() {
  const framework::DataNodeManager* nodes = core::GameManager::DataNode();
  const std::string placement = nodes != nullptr ? nodes->GetText(kRewardedPlacementNode) : std::string();
  core::ports::IRewardedVideoService& ads = Videos();
  if (!ads.IsRewardedVideoReady(placement, m_SceneTag)) {
    // The countdown goes on under the toast.
    Fire(this, core::ShowToastEventArgs::Create(NoVideoText(), kNoVideoToastSeconds, kNoVideoToastHeight));
    return;
  }
  const std::uint32_t opening = m_Opening;
  framework::AliveCheck alive = m_Life.Watch();
  ads.ShowRewardedVideo(placement, m_SceneTag, [this, opening, alive](bool rewarded) {
    if (!alive() || !m_Open || opening != m_Opening) {
      return;
    }
    OnRevivePlayed(rewarded);
  });
}

void ContinuePromptForm::OnRevivePlayed(bool rewarded) {
  if (rewarded && m_Open) {
    if (m_LevelModule != nullptr) {
      m_LevelModule->Revive();
    } else {
      core::GameLog::Error("ContinuePromptForm: no level data module; the video's revive is lost");
    }
    Close();
  }
  Analytics().DisplayRV(m_SceneTag, rewarded);
}

}  // namespace sniper::level
