#include "screens/TaskListForm.h"

#include <array>
#include <functional>
#include <utility>

#include "core/GameManager.h"
#include "core/events/EconomyEvents.h"
#include "core/events/MenuEvents.h"
#include "core/ids/TextId.h"
#include "core/ids/UISoundId.h"
#include "core/screens/UIHelper.h"
#include "core/utility/GameLog.h"
#include "core/utility/GameUtility.h"
#include "data/daily/TaskDataModule.h"
#include "data/daily/TaskKind.h"
#include "data/localization/LocalizationHelper.h"
#include "data/modules/DataComponent.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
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

constexpr std::array<std::string_view, 18> kFieldNames = {
    "m_CountdownText", "m_CloseButton",    "m_RowParent",     "m_RowTemplate",   "m_RewardPanel",
    "m_PanelAmountText", "m_PanelAdButton", "m_PanelAdTransform", "m_SkipButton", "m_MultiplierText",
    "m_RewardIcon",    "sceneTag",         "flightKey",       "progressFormat",  "doneFormat",
    "normalSprite",    "finalSprite",      "rewardedVideoNode"};

enum Slot : std::intptr_t { kListSlot = 1, kClaimSlot = 2 };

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

std::string Format(std::string_view format, std::vector<std::string> args) {
  return level::BattleHudForm::FormatText(format, args);
}

}  // namespace

void TaskListForm::RegisterTypes() { FormFields::RegisterType(kTypeName, kFieldNames); }

TaskListForm::~TaskListForm() { UnsubscribeEvents(); }

engine::ui::Widget* TaskListForm::W(Handle handle) const {
  return handle.IsNull() || GetRoot() == nullptr ? nullptr : GetTree().Get(handle);
}

void TaskListForm::SetActive(Handle handle, bool active) const {
  if (engine::ui::Widget* widget = W(handle)) {
    widget->SetActive(active);
  }
}

void TaskListForm::SetText(Handle handle, std::string text) const {
  engine::ui::Widget* widget = W(handle);
  if (auto* label = widget != nullptr ? widget->GetComponent<engine::ui::Text>() : nullptr) {
    label->SetText(std::move(text));
  }
}

engine::ui::Widget* TaskListForm::FieldWidget(std::string_view field) const {
  return m_Fields != nullptr && GetRoot() != nullptr ? m_Fields->Resolve(*GetRoot(), field) : nullptr;
}

int TaskListForm::RewardOf(const data::TaskProgressRecord& record) {
  return record.GoldReward != 0 ? record.GoldReward : record.DiamondReward;
}

void TaskListForm::OnInit(const framework::UserData& userData) {
  core::ScreenFormBase::OnInit(userData);
  if (data::DataComponent* modules = core::GameManager::DataModules()) {
    m_Tasks = modules->TryGetData<data::TaskDataModule>();
  }
  if (m_Tasks == nullptr) {
    core::GameLog::Error("TaskListForm: no task module; the list stays empty");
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
  m_CountdownText = one("m_CountdownText");
  m_CloseButton = one("m_CloseButton");
  m_RowParent = one("m_RowParent");
  m_RowTemplate = one("m_RowTemplate");
  m_RewardPanel = one("m_RewardPanel");
  m_PanelAmountText = one("m_PanelAmountText");
  m_PanelAdButton = one("m_PanelAdButton");
  m_PanelAdTransform = one("m_PanelAdTransform");
  m_SkipButton = one("m_SkipButton");
  m_MultiplierText = one("m_MultiplierText");
  m_SceneTag = m_Fields->Text("sceneTag", m_SceneTag);
  m_FlightKey = m_Fields->Text("flightKey", m_FlightKey);
  m_ProgressFormat = m_Fields->Text("progressFormat", m_ProgressFormat);
  m_DoneFormat = m_Fields->Text("doneFormat", m_DoneFormat);
  m_NormalSprite = m_Fields->Text("normalSprite");
  m_FinalSprite = m_Fields->Text("finalSprite");
  m_RewardedVideoNode = m_Fields->Text("rewardedVideoNode", m_RewardedVideoNode);

  const auto bind = [this](Handle handle, core::UIHelper::ScreenAction action, core::UISoundId sound) {
    engine::ui::Widget* widget = W(handle);
    if (auto* button = widget != nullptr ? widget->GetComponent<engine::ui::Button>() : nullptr) {
      core::UIHelper::BindButtonWithSound(*button, std::move(action), sound);
    }
  };
  bind(m_CloseButton, [this] { CloseAndNotify(); }, core::UISoundId::ui_viewClose);
  bind(m_SkipButton, [this] { ClaimSingle(); }, core::UISoundId::ui_viewClose);
  bind(m_PanelAdButton, [this] { ClaimWithAd(); }, core::UISoundId::ui_button);
  SetText(m_MultiplierText, Format(Localized(core::TextId::Mul, "x{0}"), {std::to_string(kAdMultiplier)}));
  BuildRows();
}

void TaskListForm::BuildRows() {
  engine::ui::Widget* templateRow = W(m_RowTemplate);
  engine::ui::Widget* parent = W(m_RowParent);
  if (m_Tasks == nullptr || templateRow == nullptr || parent == nullptr) {
    return;
  }
  const std::size_t count = m_Tasks->GetTasks().size();
  for (std::size_t i = 0; i < count; ++i) {
    engine::ui::Widget& copy = GetTree().Clone(*templateRow, parent);
    copy.SetName("Task" + std::to_string(i + 1));
    copy.SetActive(true);
    // Stacked down from the template's place: the list has no layout component of its own.
    const glm::vec3 top = templateRow->Rect().GetLocalPosition();
    const float step = templateRow->Rect().GetSize().y + kRowSpacing;
    copy.Rect().SetLocalPosition({top.x, top.y - step * static_cast<float>(i), 0.0f});
    copy.Rect().SetLocalScale(glm::vec3(1.0f));
    const auto child = [&copy](std::string_view path) {
      engine::ui::Widget* widget = copy.Find(path);
      return widget != nullptr ? widget->Handle() : Handle{};
    };
    Row row;
    row.root = copy.Handle();
    row.taskText = child("TaskText");
    row.progressText = child("ProgressText");
    row.rewardText = child("RewardText");
    row.rewardBackground = child("RewardBackground");
    row.taskBackground = child("TaskBackground");
    row.buttonArea = child("ButtonArea");
    row.claimButton = child("ButtonArea/ClaimButton");
    row.adClaimObject = child("ButtonArea/AdClaimObject");
    row.adClaimButton = child("ButtonArea/AdClaimObject/AdClaimButton");
    row.unfinishedMark = child("UnfinishedMark");
    row.adDisabledMark = child("AdDisabledMark");
    row.claimedMark = child("ClaimedMark");
    const int index = static_cast<int>(i);
    const auto bind = [this](Handle handle, core::UIHelper::ScreenAction action) {
      engine::ui::Widget* widget = W(handle);
      if (auto* button = widget != nullptr ? widget->GetComponent<engine::ui::Button>() : nullptr) {
        core::UIHelper::BindButtonWithSound(*button, std::move(action), core::UISoundId::ui_button);
      }
    };
    bind(row.claimButton, [this, index] { ClaimRow(index); });
    bind(row.adClaimButton, [this, index] { ClaimFinalRowWithAd(index); });
    m_Rows.push_back(std::move(row));
  }
  templateRow->SetActive(false);
}

void TaskListForm::OnOpen(const framework::UserData& userData) {
  core::ScreenFormBase::OnOpen(userData);
  m_Opening = std::make_unique<framework::LifeToken>();
  m_VideoShowing = false;
  SubscribeEvents();
  m_SecondsToReset = m_Tasks != nullptr ? m_Tasks->GetSecondsToDailyReset() : 0;
  m_CountdownClock = 0.0f;
  ShowCountdown();
  RefreshRows();
  SetActive(m_RewardPanel, false);
}

void TaskListForm::OnClose(bool isShutdown, const framework::UserData& userData) {
  core::ScreenFormBase::OnClose(isShutdown, userData);
  UnsubscribeEvents();
  m_Opening = std::make_unique<framework::LifeToken>();
  m_IntroDelay.Kill();
  m_VideoShowing = false;
}

void TaskListForm::OnUpdate(float elapsedSeconds, float realElapsedSeconds) {
  core::ScreenFormBase::OnUpdate(elapsedSeconds, realElapsedSeconds);
  // Counted down in game time from the opening, not read from the clock again.
  m_CountdownClock += elapsedSeconds;
  while (m_CountdownClock >= 1.0f) {
    m_CountdownClock -= 1.0f;
    --m_SecondsToReset;
    ShowCountdown();
  }
}

void TaskListForm::ShowCountdown() {
  SetText(m_CountdownText, core::GameUtility::FormatHoursMinutesSeconds(m_SecondsToReset));
}

void TaskListForm::SubscribeEvents() {
  framework::EventBus* bus = core::GameManager::Event();
  if (bus == nullptr || m_SubscribedBus != nullptr) {
    return;
  }
  m_SubscribedBus = bus;
  bus->Subscribe(core::TaskListChangedEventArgs::EventId(), {this, kListSlot},
                 [this](const void*, const framework::GameEventArgs&) { RefreshRows(); });
  bus->Subscribe(core::TaskRewardClaimedEventArgs::EventId(), {this, kClaimSlot},
                 [this](const void*, const framework::GameEventArgs& e) {
                   const auto& claimed = static_cast<const core::TaskRewardClaimedEventArgs&>(e);
                   OnTaskRewardClaimed(claimed.GetAmount(), claimed.GetTaskId());
                 });
}

void TaskListForm::UnsubscribeEvents() {
  framework::EventBus* bus = m_SubscribedBus;
  m_SubscribedBus = nullptr;
  if (bus == nullptr || bus != core::GameManager::Event()) {
    return;
  }
  bus->Unsubscribe(core::TaskListChangedEventArgs::EventId(), {this, kListSlot});
  bus->Unsubscribe(core::TaskRewardClaimedEventArgs::EventId(), {this, kClaimSlot});
}

void TaskListForm::RefreshRows() {
  if (m_Tasks == nullptr) {
    return;
  }
  const std::vector<data::TaskProgressRecord>& tasks = m_Tasks->GetTasks();
  for (std::size_t i = 0; i < m_Rows.size() && i < tasks.size(); ++i) {
    m_Rows[i].record = tasks[i];
    m_Tasks->RecomputeTaskReward(m_Rows[i].record);
    BindRow(m_Rows[i]);
  }
}

void TaskListForm::BindRow(Row& row) {
  const data::TaskProgressRecord& record = row.record;
  const auto kind = static_cast<data::TaskKind>(record.TaskId);
  SetText(row.taskText, Format(m_Tasks->GetTaskName(kind), {std::to_string(record.TargetCount)}));
  SetText(row.rewardText, core::GameUtility::FormatLargeNumber(static_cast<float>(RewardOf(record))));
  row.isFinal = kind == data::TaskKind::FinishAllTask;
  if (engine::ui::Widget* background = W(row.taskBackground)) {
    if (auto* image = background->GetComponent<engine::ui::Image>()) {
      const std::string& sprite = row.isFinal ? m_FinalSprite : m_NormalSprite;
      if (!sprite.empty()) {
        image->SetSprite(sprite);
      }
    }
  }
  engine::ui::Widget* rewardLabel = W(row.rewardText);
  engine::ui::Widget* rewardBackground = W(row.rewardBackground);
  if (auto* text = rewardLabel != nullptr ? rewardLabel->GetComponent<engine::ui::Text>() : nullptr;
      text != nullptr && rewardBackground != nullptr) {
    const float width = core::UIHelper::GetPreferredTextWidth(*text) + 60.0f;
    rewardBackground->Rect().SetWidth(width);
    rewardLabel->Rect().SetWidth(width);
  }
  SetText(row.progressText, Format(record.Progress < record.TargetCount ? m_ProgressFormat : m_DoneFormat,
                                   {std::to_string(record.Progress), std::to_string(record.TargetCount)}));
  const bool claimed = record.State == data::TaskProgressRecord::kClaimed;
  SetActive(row.claimedMark, claimed);
  SetActive(row.buttonArea, !claimed);
  SetActive(row.progressText, !claimed);
  if (claimed) {
    SetActive(row.unfinishedMark, false);
    SetActive(row.adDisabledMark, false);
    return;
  }
  const bool complete = record.State == data::TaskProgressRecord::kComplete;
  SetActive(row.unfinishedMark, !complete && !row.isFinal);
  SetActive(row.adDisabledMark, !complete && row.isFinal);
  SetActive(row.claimButton, !row.isFinal && complete);
  SetActive(row.adClaimObject, row.isFinal && complete);
}

std::string TaskListForm::RowStateOf(int index) const {
  if (index < 0 || index >= GetRowCount()) {
    return "none";
  }
  const Row& row = m_Rows[static_cast<std::size_t>(index)];
  const auto shown = [this](Handle handle) {
    engine::ui::Widget* widget = W(handle);
    return widget != nullptr && widget->IsActiveInHierarchy();
  };
  if (shown(row.claimedMark)) {
    return "claimed";
  }
  if (shown(row.claimButton)) {
    return "claim";
  }
  if (shown(row.adClaimObject)) {
    return "ad";
  }
  if (shown(row.adDisabledMark)) {
    return "ad-disabled";
  }
  return shown(row.unfinishedMark) ? "unfinished" : "nothing";
}

std::string TaskListForm::RowText(int index, std::string_view child) const {
  engine::ui::Widget* root = index >= 0 && index < GetRowCount() ? W(m_Rows[static_cast<std::size_t>(index)].root)
                                                                  : nullptr;
  engine::ui::Widget* widget = root != nullptr ? root->Find(child) : nullptr;
  auto* text = widget != nullptr ? widget->GetComponent<engine::ui::Text>() : nullptr;
  return text != nullptr ? text->GetText() : std::string();
}

bool TaskListForm::IsRewardPanelShown() const {
  engine::ui::Widget* panel = W(m_RewardPanel);
  return panel != nullptr && panel->IsActiveSelf();
}

glm::vec3 TaskListForm::WorldPositionOf(Handle handle) const {
  engine::ui::Widget* widget = W(handle);
  return widget != nullptr ? glm::vec3(widget->Rect().GetWorldRect().Center(), 0.0f) : glm::vec3(0.0f);
}

void TaskListForm::ClaimRow(int index) {
  if (index < 0 || index >= GetRowCount() || IsRewardPanelShown()) {
    return;
  }
  const Row& row = m_Rows[static_cast<std::size_t>(index)];
  if (row.isFinal || row.record.State != data::TaskProgressRecord::kComplete) {
    return;
  }
  Fire(core::TaskRewardClaimedEventArgs::Create(RewardOf(row.record), row.record.GoldReward != 0, {},
                                                row.record.TaskId));
}

void TaskListForm::OnTaskRewardClaimed(int amount, int taskId) {
  SetActive(m_RewardPanel, true);
  m_PendingAmount = static_cast<float>(amount);
  m_PendingTaskId = taskId;
  SetText(m_PanelAmountText, Format(Localized(core::TextId::TaskReward, "{0}"),
                                    {core::GameUtility::FormatLargeNumber(static_cast<float>(amount))}));
  PlayRewardPanelIntro();
  const framework::DataNodeManager* nodes = core::GameManager::DataNode();
  RewardScreenServices::Ads().ReportAdOffer(nodes != nullptr ? nodes->GetText(m_RewardedVideoNode) : std::string(),
                                            m_SceneTag);
}

void TaskListForm::PlayRewardPanelIntro() {
  engine::ui::Widget* skip = W(m_SkipButton);
  engine::ui::Widget* ad = W(m_PanelAdTransform);
  m_SkipReady = false;
  m_IntroDelay.Kill();
  if (skip != nullptr) {
    level::hud_tweens::KillTransformTweens(*skip);
    skip->Rect().SetLocalPosition({0.0f, skip->Rect().GetLocalPosition().y, 0.0f});
    skip->Rect().SetLocalScale(glm::vec3(0.0f));
  }
  if (ad != nullptr) {
    level::hud_tweens::KillTransformTweens(*ad);
    ad->Rect().SetLocalPosition({0.0f, ad->Rect().GetLocalPosition().y, 0.0f});
    level::hud_tweens::ScaleTo(*ad, 1.0f, kSkipDelaySeconds);
  }
  m_IntroDelay = level::hud_tweens::Delay(
      kSkipDelaySeconds,
      [this] {
        m_SkipReady = true;
        if (engine::ui::Widget* adButton = W(m_PanelAdTransform)) {
          level::hud_tweens::MoveLocalX(*adButton, kAdButtonX, kSlideSeconds);
        }
        if (engine::ui::Widget* skipButton = W(m_SkipButton)) {
          level::hud_tweens::MoveLocalX(*skipButton, kSkipButtonX, kSlideSeconds);
          level::hud_tweens::ScaleTo(*skipButton, 1.0f, kSlideSeconds);
        }
      },
      m_Opening->Watch());
}

void TaskListForm::ClaimSingle() {
  // The skip button only becomes usable once the intro has brought it in.
  if (!m_SkipReady || !IsRewardPanelShown() || m_VideoShowing) {
    return;
  }
  GrantTaskReward(1);
  SetActive(m_RewardPanel, false);
  RewardScreenServices::Ads().ReportAdOfferClosed();
}

void TaskListForm::ShowNoAdsToast() const {
  Fire(core::ShowToastEventArgs::Create(Localized(core::TextId::NoAds, "No video available right now."),
                                        kToastSeconds, kToastPosition));
}

bool TaskListForm::ShowVideo(std::function<void(bool)> onClosed) {
  if (m_VideoShowing) {
    return false;
  }
  framework::DataNodeManager* nodes = core::GameManager::DataNode();
  const std::string placement = nodes != nullptr ? nodes->GetText(m_RewardedVideoNode) : std::string();
  core::ports::IRewardedVideoService& ads = RewardScreenServices::Ads();
  if (!ads.IsRewardedVideoReady(placement, m_SceneTag)) {
    ShowNoAdsToast();
    return false;
  }
  m_VideoShowing = true;
  const framework::AliveCheck opening = m_Opening->Watch();
  ads.ShowRewardedVideo(placement, m_SceneTag, [this, opening, onClosed = std::move(onClosed)](bool shown) {
    if (opening()) {
      m_VideoShowing = false;
      onClosed(shown);
    }
  });
  return true;
}

void TaskListForm::ClaimWithAd() {
  if (IsRewardPanelShown()) {
    ShowVideo([this](bool shown) { OnAdRewardResult(shown); });
  }
}

void TaskListForm::OnAdRewardResult(bool shown) {
  RewardScreenServices::Analytics().DisplayRV(m_SceneTag, shown);
  if (!shown || !IsRewardPanelShown()) {
    return;
  }
  GrantTaskReward(kAdMultiplier);
  SetActive(m_RewardPanel, false);
  RewardScreenServices::Ads().ReportAdOfferClosed();
}

void TaskListForm::GrantTaskReward(int multiplier) {
  engine::ui::Widget* root = GetRoot();
  const glm::vec3 from = root != nullptr ? glm::vec3(root->Rect().GetWorldRect().Center(), 0.0f) : glm::vec3(0.0f);
  Fire(core::CoinFlyEventArgs::Create(static_cast<double>(m_PendingAmount) * multiplier, from, m_FlightKey, nullptr));
  if (m_Tasks != nullptr) {
    m_Tasks->ClaimTask(static_cast<data::TaskKind>(m_PendingTaskId));
  }
  RewardScreenServices::Analytics().ReportTaskRewardClaimed(m_PendingTaskId, multiplier > 1);
  Fire(core::TaskListChangedEventArgs::Create());
}

void TaskListForm::ClaimFinalRowWithAd(int index) {
  if (index < 0 || index >= GetRowCount()) {
    return;
  }
  const Row& row = m_Rows[static_cast<std::size_t>(index)];
  if (!row.isFinal || row.record.State != data::TaskProgressRecord::kComplete) {
    return;
  }
  ShowVideo([this, index](bool shown) { OnFinalAdResult(index, shown); });
}

void TaskListForm::OnFinalAdResult(int index, bool shown) {
  const Row& row = m_Rows[static_cast<std::size_t>(index)];
  if (shown && row.record.State == data::TaskProgressRecord::kComplete) {
    Fire(core::CoinFlyEventArgs::Create(static_cast<double>(row.record.GoldReward), WorldPositionOf(row.root),
                                        m_FlightKey, nullptr));
    if (m_Tasks != nullptr) {
      m_Tasks->ClaimTask(static_cast<data::TaskKind>(row.record.TaskId));
    }
    RewardScreenServices::Analytics().ReportTaskRewardClaimed(row.record.TaskId, true);
    Fire(core::TaskListChangedEventArgs::Create());
  }
  RewardScreenServices::Analytics().DisplayRV(m_SceneTag, shown);
}

void TaskListForm::CloseAndNotify() {
  const bool dot = m_Tasks != nullptr && m_Tasks->HasClaimableTask();
  if (IsAvailable()) {
    Close();
  }
  Fire(core::NoticeDotChangedEventArgs::Create(dot, core::NoticeKind::DailyMissionEnum));
}

}  // namespace sniper::screens
