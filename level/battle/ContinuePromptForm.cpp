/*
 * Runs a countdown that ends either in a revive after a rewarded video or in a failed level
 * result. OnInit reads the settings and binds the two buttons, OnOpen resets what a former opening
 * left behind, and OnUpdate turns frame time into ticks. A tick redraws the number and ring, later
 * brings up the decline button, and at zero calls GiveUp, as that button does too. The video
 * answers through a callback, so m_Open, m_Opening and m_Life decide together whether its result
 * still counts.
 */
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

// Used while SetServices has installed nothing, so Videos and Analytics have an object to return.
core::ports::NoRewardedVideoStandIn s_NoVideos;
core::ports::DebugLogAnalytics s_DebugAnalytics;

// Takes over arguments fresh from Create. With no event bus to hand them to, they go back to the
// reference pool, or they would be lost to it.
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

using enum core::ScreenFields::FieldKind;
// The names must match the strings given to Field, FieldWidget and the Fields() readers below, and
// the kind must fit how each is read.
constexpr core::ScreenFields::FieldRule kFields[] = {
    {"m_SecondsLeftText", Path},
    {"m_SecondsLeftRing", Path},
    {"m_WatchVideoButton", Path},
    {"m_ReviveAmmoText", Path},
    {"m_SecondsLeftColor", Color},
    {"m_SecondsLeftLateColor", Color},
    {"m_DeclineButton", Path},
    {"m_DeclineGroup", Path},
    {"m_TickInterval", Number},
    // Configuration of this screen.
    {"reviveAmmoPrefix", Text},
    {"sceneTag", Text},
};

}  // namespace

void ContinuePromptForm::RegisterFields() {
  core::ScreenFields::RegisterComponentType(kFieldsType, kFields);
}

core::ports::IRewardedVideoService& ContinuePromptForm::Videos() {
  return s_Videos != nullptr ? *s_Videos : s_NoVideos;
}

core::ports::IRewardAnalytics& ContinuePromptForm::Analytics() {
  return s_Analytics != nullptr ? *s_Analytics : s_DebugAnalytics;
}

void ContinuePromptForm::ReadSettings() {
  const core::ScreenFields& fields = Fields();
  m_SecondsLeftColor = fields.Color("m_SecondsLeftColor", m_SecondsLeftColor);
  m_SecondsLeftLateColor = fields.Color("m_SecondsLeftLateColor", m_SecondsLeftLateColor);
  const float tick = fields.Number("m_TickInterval", kDefaultTickSeconds);
  // NaN fails the comparison and infinity fails isfinite; with an infinite step no tick would ever
  // come. On refusal the member keeps its initial 1 s.
  if (tick > 0.0f && std::isfinite(tick)) {
    m_TickInterval = tick;
  } else {
    // A step of 0 would never count down, and the prompt would never give up.
    core::GameLog::Error("ContinuePromptForm: m_TickInterval {} is not a positive number; {} s is used", tick,
                         kDefaultTickSeconds);
  }
  m_ReviveAmmoPrefix = fields.Text("reviveAmmoPrefix", m_ReviveAmmoPrefix);
  m_SceneTag = fields.Text("sceneTag", m_SceneTag);
}

void ContinuePromptForm::OnInit(const framework::UserData& userData) {
  core::AuthoredForm::OnInit(userData);
  data::DataComponent* modules = core::GameManager::DataModules();
  m_LevelModule = modules != nullptr ? modules->TryGetData<data::LevelDataModule>() : nullptr;
  ReadSettings();
  Bind(Field("m_WatchVideoButton"), [this] { OnReviveWithAd(); });
  Bind(
      Field("m_DeclineButton"), [this] { GiveUp(); }, core::UISoundId::None);
}

void ContinuePromptForm::OnOpen(const framework::UserData& userData) {
  core::AuthoredForm::OnOpen(userData);
  ++m_Opening;
  m_Open = true;
  m_TickTime = 0.0f;
  m_SecondsLeft = m_CountdownLength;
  // A fade still running would raise the alpha again after it is set to 0 below.
  m_DeclineFade.Kill();
  if (engine::ui::Widget* group = FieldWidget("m_DeclineGroup")) {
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
  // With the default prefix, 5 bullets read "x5"; without a level module or level info the count
  // stays 0 and the text is "x0".
  SetText(Field("m_ReviveAmmoText"), m_ReviveAmmoPrefix + std::to_string(reviveBullets));
  if (auto* ring = Get<engine::ui::Image>(Field("m_SecondsLeftRing"))) {
    ring->SetFillAmount(1.0f);
  }
  SetSecondsText(fmt::format("{}", static_cast<int>(m_CountdownLength)));
  if (auto* text = Get<engine::ui::Text>(Field("m_SecondsLeftText"))) {
    text->SetColor(m_SecondsLeftColor);
  }
}

void ContinuePromptForm::OnClose(bool isShutdown, const framework::UserData& userData) {
  m_Open = false;
  m_DeclineFade.Kill();
  core::AuthoredForm::OnClose(isShutdown, userData);
}

void ContinuePromptForm::SetSecondsText(const std::string& value) {
  SetText(Field("m_SecondsLeftText"), value);
}

void ContinuePromptForm::OnUpdate(float elapsedSeconds, float realElapsedSeconds) {
  core::AuthoredForm::OnUpdate(elapsedSeconds, realElapsedSeconds);
  // The step is taken off, not the clock reset: a reset drops each step's overshoot, and the
  // countdown would last a frame longer per step.
  m_TickTime += elapsedSeconds;
  // At most one tick per update: with a 1 s step, a 2.5 s frame counted from zero gives one tick
  // and leaves 1.5 s, so the next update ticks again. Once the count is below zero no more ticks
  // come.
  if (m_TickTime >= m_TickInterval && m_SecondsLeft >= 0.0) {
    m_TickTime -= m_TickInterval;
    m_SecondsLeft -= m_TickInterval;
    OnCountdownTick(m_SecondsLeft);
  }
}

void ContinuePromptForm::OnCountdownTick(double secondsLeft) {
  if (auto* ring = Get<engine::ui::Image>(Field("m_SecondsLeftRing"))) {
    ring->SetFillAmount(static_cast<float>(secondsLeft / m_CountdownLength));
  }
  // Rounding up matters for steps below a second: 7.5 s left still shows 8, and 0 appears only
  // when the time is up.
  SetSecondsText(fmt::format("{}", static_cast<long long>(std::ceil(secondsLeft))));
  // Strictly greater: with the defaults, 5 s left gives 3 > 3, which is false, so the decline
  // button first shows at 4 s left.
  if (m_CountdownLength - secondsLeft > m_DeclineDelay) {
    ShowDecline();
  }
  if (secondsLeft <= 0.0) {
    GiveUp();
  }
}

void ContinuePromptForm::ShowDecline() {
  engine::ui::Widget* button = FieldWidget("m_DeclineButton");
  // Each later tick calls this again; leaving early once the button is visible keeps the fade from
  // starting over.
  if (button != nullptr && button->IsActiveInHierarchy()) {
    return;
  }
  engine::ui::Widget* group = FieldWidget("m_DeclineGroup");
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
  if (auto* text = Get<engine::ui::Text>(Field("m_SecondsLeftText"))) {
    text->SetColor(m_SecondsLeftLateColor);
  }
}

void ContinuePromptForm::GiveUp() {
  // The countdown and the decline button can both get here; after OnClose has cleared m_Open, a
  // second call must not report the fail again.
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
    // The alive check must come first: the form may be gone by now, and the other two tests read
    // its members. The number catches a reopened prompt: a video started in opening 1 that answers
    // during opening 2 finds m_Open true, but 1 differs from 2 and the result is dropped.
    if (!alive() || !m_Open || opening != m_Opening) {
      return;
    }
    OnRevivePlayed(rewarded);
  });
}

void ContinuePromptForm::OnRevivePlayed(bool rewarded) {
  // An unrewarded video leaves the prompt open and the countdown going, so the player can still
  // try again or decline. The report below is sent in both cases.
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
