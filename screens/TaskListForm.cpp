/*
 * Shows a list of tasks as cloned rows and pays out finished ones, either through a reward panel
 * or, for the final row, directly after a rewarded video. An ordinary claim does not pay at once:
 * ClaimRow fires a claim event, the form's own handler stores the amount and task id as pending
 * and opens the panel, and the panel's buttons lead to GrantTaskReward. That marks the task
 * claimed in the task module and fires the list-changed event, which brings control back to
 * RefreshRows. Rows are made once in OnInit, while the event handlers live from OnOpen to OnClose.
 */
#include "screens/TaskListForm.h"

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
#include "data/modules/DataComponent.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTree.h"
#include "framework/event/EventBus.h"
#include "level/battle/HudTweens.h"
#include "screens/RewardScreenServices.h"

namespace sniper::screens {
namespace {

using enum core::ScreenFields::FieldKind;
// The names read through Field, FieldWidget and Fields().Text below need a rule here. Path entries
// are looked up as widgets, Text entries as plain strings.
constexpr core::ScreenFields::FieldRule kFields[] = {
    {"m_CountdownText", Path},  {"m_CloseButton", Path},      {"m_RowParent", Path},
    {"m_RowTemplate", Path},    {"m_RewardPanel", Path},      {"m_PanelAmountText", Path},
    {"m_PanelAdButton", Path},  {"m_PanelAdTransform", Path}, {"m_SkipButton", Path},
    {"m_MultiplierText", Path}, {"m_RewardIcon", Path},       {"sceneTag", Text},
    {"flightKey", Text},        {"progressFormat", Text},     {"doneFormat", Text},
    {"normalSprite", Text},     {"finalSprite", Text},        {"rewardedVideoNode", Text},
};

// Paired with the form's address these values identify its two subscriptions, so Subscribe and
// Unsubscribe must use the same slot for the same event.
enum Slot : std::intptr_t { kListSlot = 1, kClaimSlot = 2 };

std::string Format(std::string_view format, const std::vector<std::string>& args) {
  return core::GameUtility::FormatText(format, args);
}

}  // namespace

void TaskListForm::RegisterTypes() {
  core::ScreenFields::RegisterComponentType(kTypeName, kFields);
}

// The handlers capture this, so they must be gone from the bus before the form is, even if OnClose
// did not run.
TaskListForm::~TaskListForm() { UnsubscribeEvents(); }

// Gold wins when both are set: gold 200 with diamonds 5 gives 200, gold 0 with diamonds 5 gives 5.
int TaskListForm::RewardOf(const data::TaskProgressRecord& record) {
  return record.GoldReward != 0 ? record.GoldReward : record.DiamondReward;
}

void TaskListForm::OnInit(const framework::UserData& userData) {
  RewardForm::OnInit(userData);
  if (data::DataComponent* modules = core::GameManager::DataModules()) {
    m_Tasks = modules->TryGetData<data::TaskDataModule>();
  }
  if (m_Tasks == nullptr) {
    core::GameLog::Error("TaskListForm: no task module; the list stays empty");
  }
  // The member's current value is the fallback, so a field left out keeps the default from the
  // class.
  m_FlightKey = Fields().Text("flightKey", m_FlightKey);
  m_ProgressFormat = Fields().Text("progressFormat", m_ProgressFormat);
  m_DoneFormat = Fields().Text("doneFormat", m_DoneFormat);
  // These have no default: with an empty name BindRow leaves the picture the row copied from the
  // template.
  m_NormalSprite = Fields().Text("normalSprite");
  m_FinalSprite = Fields().Text("finalSprite");
  Bind(
      Field("m_CloseButton"), [this] { CloseAndNotify(); }, core::UISoundId::ui_viewClose);
  Bind(
      Field("m_SkipButton"), [this] { ClaimSingle(); }, core::UISoundId::ui_viewClose);
  Bind(Field("m_PanelAdButton"), [this] { ClaimWithAd(); });
  ShowMultiplier(kAdMultiplier);
  BuildRows();
}

void TaskListForm::BuildRows() {
  engine::ui::Widget* templateRow = FieldWidget("m_RowTemplate");
  engine::ui::Widget* parent = FieldWidget("m_RowParent");
  if (m_Tasks == nullptr || templateRow == nullptr || parent == nullptr) {
    return;
  }
  // The number of rows is fixed here. RefreshRows later walks only as far as both the rows and the
  // task list reach.
  const std::size_t count = m_Tasks->GetTasks().size();
  for (std::size_t i = 0; i < count; ++i) {
    engine::ui::Widget& copy = GetTree().Clone(*templateRow, parent);
    copy.SetName("Task" + std::to_string(i + 1));
    copy.SetActive(true);
    // Stacked down from the template's place: the list has no layout component of its own.
    const glm::vec3 top = templateRow->Rect().GetLocalPosition();
    // A template 100 high with the spacing of 20 gives a step of 120, so the third row (i = 2)
    // sits 240 below the template's place.
    const float step = templateRow->Rect().GetSize().y + kRowSpacing;
    copy.Rect().SetLocalPosition({top.x, top.y - step * static_cast<float>(i), 0.0f});
    copy.Rect().SetLocalScale(glm::vec3(1.0f));
    const Handle root = copy.Handle();
    // The values are matched to the Row members by position, so a child added or moved here needs
    // the same change in the struct.
    Row row{root,
            Child(root, "TaskText"),
            Child(root, "ProgressText"),
            Child(root, "RewardText"),
            Child(root, "RewardBackground"),
            Child(root, "TaskBackground"),
            Child(root, "ButtonArea"),
            Child(root, "ButtonArea/ClaimButton"),
            Child(root, "ButtonArea/AdClaimObject"),
            Child(root, "ButtonArea/AdClaimObject/AdClaimButton"),
            Child(root, "UnfinishedMark"),
            Child(root, "AdDisabledMark"),
            Child(root, "ClaimedMark"),
            {},
            false};
    // The index is captured rather than a reference to the row, because m_Rows may move its
    // elements while it grows.
    const int index = static_cast<int>(i);
    // Both buttons are bound on each row, whatever its task; ClaimRow and ClaimFinalRowWithAd turn
    // away the kind that is not theirs.
    Bind(row.claimButton, [this, index] { ClaimRow(index); });
    Bind(row.adClaimButton, [this, index] { ClaimFinalRowWithAd(index); });
    m_Rows.push_back(std::move(row));
  }
  templateRow->SetActive(false);
}

void TaskListForm::OnOpen(const framework::UserData& userData) {
  RewardForm::OnOpen(userData);
  SubscribeEvents();
  // Read before ShowCountdown, which only prints the stored number.
  m_SecondsToReset = m_Tasks != nullptr ? m_Tasks->GetSecondsToDailyReset() : 0;
  m_CountdownClock = 0.0f;
  ShowCountdown();
  RefreshRows();
  SetActive(Field("m_RewardPanel"), false);
}

void TaskListForm::OnClose(bool isShutdown, const framework::UserData& userData) {
  RewardForm::OnClose(isShutdown, userData);
  UnsubscribeEvents();
  // The delayed step would otherwise still slide the panel's buttons after closing.
  m_IntroDelay.Kill();
}

void TaskListForm::OnUpdate(float elapsedSeconds, float realElapsedSeconds) {
  RewardForm::OnUpdate(elapsedSeconds, realElapsedSeconds);
  // Counted down in game time from the opening, not read from the clock again.
  m_CountdownClock += elapsedSeconds;
  // A loop, since one long frame can span several seconds: 2.5 s on the clock takes off two
  // seconds and carries 0.5 over to the next frame.
  while (m_CountdownClock >= 1.0f) {
    m_CountdownClock -= 1.0f;
    --m_SecondsToReset;
    ShowCountdown();
  }
}

void TaskListForm::ShowCountdown() {
  SetText(Field("m_CountdownText"), core::GameUtility::FormatHoursMinutesSeconds(m_SecondsToReset));
}

void TaskListForm::SubscribeEvents() {
  framework::EventBus* bus = core::GameManager::Event();
  // A second call while subscribed does nothing, so a handler is not registered twice.
  if (bus == nullptr || m_SubscribedBus != nullptr) {
    return;
  }
  m_SubscribedBus = bus;
  bus->Subscribe(core::TaskListChangedEventArgs::EventId(), {this, kListSlot},
                 [this](const void*, const framework::GameEventArgs&) { RefreshRows(); });
  bus->Subscribe(core::TaskRewardClaimedEventArgs::EventId(), {this, kClaimSlot},
                 [this](const void*, const framework::GameEventArgs& e) {
                   // The cast holds because this handler is registered under that event type's own
                   // id.
                   const auto& claimed = static_cast<const core::TaskRewardClaimedEventArgs&>(e);
                   OnTaskRewardClaimed(claimed.GetAmount(), claimed.GetTaskId());
                 });
}

void TaskListForm::UnsubscribeEvents() {
  framework::EventBus* bus = m_SubscribedBus;
  // Cleared before the check, so that the destructor's call after OnClose finds nothing left to
  // do.
  m_SubscribedBus = nullptr;
  // The remembered bus is used only while it is still the current one; a bus that was replaced or
  // is gone is not touched.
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
    // Each row works on its own copy of the record. The reward is recomputed in that copy, which
    // is also what ClaimRow later announces, so the shown and the claimed amount agree.
    m_Rows[i].record = tasks[i];
    m_Tasks->RecomputeTaskReward(m_Rows[i].record);
    BindRow(m_Rows[i]);
  }
}

void TaskListForm::BindRow(Row& row) {
  const data::TaskProgressRecord& record = row.record;
  const auto kind = static_cast<data::TaskKind>(record.TaskId);
  // The task name is itself a format: a name like "Finish {0} levels" with a target of 10 reads
  // "Finish 10 levels".
  SetText(row.taskText, Format(m_Tasks->GetTaskName(kind), {std::to_string(record.TargetCount)}));
  SetText(row.rewardText, core::GameUtility::FormatLargeNumber(static_cast<float>(RewardOf(record))));
  row.isFinal = kind == data::TaskKind::FinishAllTask;
  const std::string& sprite = row.isFinal ? m_FinalSprite : m_NormalSprite;
  if (auto* image = Get<engine::ui::Image>(row.taskBackground); image != nullptr && !sprite.empty()) {
    image->SetSprite(sprite);
  }
  engine::ui::Widget* rewardBackground = W(row.rewardBackground);
  if (auto* text = Get<engine::ui::Text>(row.rewardText); text != nullptr && rewardBackground != nullptr) {
    // The background follows the text plus 60 units of room: a text 90 wide makes both 150 wide.
    const float width = core::UIHelper::GetPreferredTextWidth(*text) + 60.0f;
    rewardBackground->Rect().SetWidth(width);
    text->GetWidget().Rect().SetWidth(width);
  }
  // With the default formats 3 of 5 reads "3/5"; from 5 on, m_DoneFormat is used in place of
  // m_ProgressFormat.
  SetText(row.progressText, Format(record.Progress < record.TargetCount ? m_ProgressFormat : m_DoneFormat,
                                   {std::to_string(record.Progress), std::to_string(record.TargetCount)}));
  const bool claimed = record.State == data::TaskProgressRecord::kClaimed;
  SetActive(row.claimedMark, claimed);
  SetActive(row.buttonArea, !claimed);
  SetActive(row.progressText, !claimed);
  // The claim buttons need no change here, because their parent, the button area, is already
  // hidden.
  if (claimed) {
    SetActive(row.unfinishedMark, false);
    SetActive(row.adDisabledMark, false);
    return;
  }
  const bool complete = record.State == data::TaskProgressRecord::kComplete;
  // For an unclaimed row exactly one of these four is on: unfinished or claim for an ordinary
  // task, ad-disabled or ad-claim for the final one, depending on whether it is complete.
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
    // Asks for the whole chain of parents: a claim button may still be active itself while its
    // button area is hidden.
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
  const Handle row =
      index >= 0 && index < GetRowCount() ? m_Rows[static_cast<std::size_t>(index)].root : Handle{};
  auto* text = Get<engine::ui::Text>(Child(row, child));
  return text != nullptr ? text->GetText() : std::string();
}

bool TaskListForm::IsRewardPanelShown() const {
  engine::ui::Widget* panel = FieldWidget("m_RewardPanel");
  return panel != nullptr && panel->IsActiveSelf();
}

void TaskListForm::ClaimRow(int index) {
  // Only one reward can be pending at a time, so nothing more is claimed while the panel is up.
  if (index < 0 || index >= GetRowCount() || IsRewardPanelShown()) {
    return;
  }
  const Row& row = m_Rows[static_cast<std::size_t>(index)];
  if (row.isFinal || row.record.State != data::TaskProgressRecord::kComplete) {
    return;
  }
  // Nothing is paid or marked here. The event carries the amount, whether it is gold, and the task
  // id to OnTaskRewardClaimed.
  Fire(core::TaskRewardClaimedEventArgs::Create(RewardOf(row.record), row.record.GoldReward != 0, {},
                                                row.record.TaskId));
}

void TaskListForm::OnTaskRewardClaimed(int amount, int taskId) {
  SetActive(Field("m_RewardPanel"), true);
  // GrantTaskReward reads these two, so whichever panel button is pressed pays for this task.
  m_PendingAmount = static_cast<float>(amount);
  m_PendingTaskId = taskId;
  SetText(Field("m_PanelAmountText"),
          Format(Localized(core::TextId::TaskReward, "{0}"),
                 {core::GameUtility::FormatLargeNumber(static_cast<float>(amount))}));
  PlayRewardPanelIntro();
  ReportVideoOffer();
}

void TaskListForm::PlayRewardPanelIntro() {
  engine::ui::Widget* skip = FieldWidget("m_SkipButton");
  engine::ui::Widget* ad = FieldWidget("m_PanelAdTransform");
  // Left true by an earlier panel, the flag would let ClaimSingle through before the skip button
  // has appeared.
  m_SkipReady = false;
  m_IntroDelay.Kill();
  if (skip != nullptr) {
    // A slide or growth left from the last panel would go on moving the button after it is put
    // back to the centre.
    level::hud_tweens::KillTransformTweens(*skip);
    skip->Rect().SetLocalPosition({0.0f, skip->Rect().GetLocalPosition().y, 0.0f});
    skip->Rect().SetLocalScale(glm::vec3(0.0f));
  }
  if (ad != nullptr) {
    level::hud_tweens::KillTransformTweens(*ad);
    ad->Rect().SetLocalPosition({0.0f, ad->Rect().GetLocalPosition().y, 0.0f});
    level::hud_tweens::ScaleTo(*ad, 1.0f, kSkipDelaySeconds);
  }
  // The ad button stands alone in the centre for 3 s; then it slides right to 147 while the skip
  // button grows and slides left to -171, both in place after 3.4 s.
  m_IntroDelay = level::hud_tweens::Delay(
      kSkipDelaySeconds,
      [this] {
        m_SkipReady = true;
        if (engine::ui::Widget* adButton = FieldWidget("m_PanelAdTransform")) {
          level::hud_tweens::MoveLocalX(*adButton, kAdButtonX, kSlideSeconds);
        }
        if (engine::ui::Widget* skipButton = FieldWidget("m_SkipButton")) {
          level::hud_tweens::MoveLocalX(*skipButton, kSkipButtonX, kSlideSeconds);
          level::hud_tweens::ScaleTo(*skipButton, 1.0f, kSlideSeconds);
        }
      },
      Opening());
}

void TaskListForm::ClaimSingle() {
  // The skip button only becomes usable once the intro has brought it in.
  if (!m_SkipReady || !IsRewardPanelShown() || IsVideoShowing()) {
    return;
  }
  GrantTaskReward(1);
  SetActive(Field("m_RewardPanel"), false);
  RewardScreenServices::Ads().ReportAdOfferClosed();
}

void TaskListForm::ClaimWithAd() {
  if (IsRewardPanelShown()) {
    WatchVideo([this](bool shown) { OnAdRewardResult(shown); });
  }
}

void TaskListForm::OnAdRewardResult(bool shown) {
  ReportVideo(shown);
  // A video that was not shown leaves the panel open, so the reward can still be taken. A panel
  // closed meanwhile means the reward was already granted.
  if (!shown || !IsRewardPanelShown()) {
    return;
  }
  GrantTaskReward(kAdMultiplier);
  SetActive(Field("m_RewardPanel"), false);
  RewardScreenServices::Ads().ReportAdOfferClosed();
}

void TaskListForm::GrantTaskReward(int multiplier) {
  // A pending 100 flies as 100 from the skip button and as 300 after a video.
  FlyCoins(static_cast<double>(m_PendingAmount) * multiplier, WorldCenter(), m_FlightKey);
  if (m_Tasks != nullptr) {
    // Must come before the list-changed event, whose handler reads the task states from the module
    // again.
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
  // No panel and no pending values here: the index alone carries the row to the result.
  WatchVideo([this, index](bool shown) { OnFinalAdResult(index, shown); });
}

void TaskListForm::OnFinalAdResult(int index, bool shown) {
  const Row& row = m_Rows[static_cast<std::size_t>(index)];
  // The state is tested again, since the row may have been refreshed as claimed while the video
  // ran.
  if (shown && row.record.State == data::TaskProgressRecord::kComplete) {
    FlyCoins(static_cast<double>(row.record.GoldReward), WorldCenter(row.root), m_FlightKey);
    if (m_Tasks != nullptr) {
      m_Tasks->ClaimTask(static_cast<data::TaskKind>(row.record.TaskId));
    }
    RewardScreenServices::Analytics().ReportTaskRewardClaimed(row.record.TaskId, true);
    Fire(core::TaskListChangedEventArgs::Create());
  }
  ReportVideo(shown);
}

void TaskListForm::CloseAndNotify() {
  // The notice dot tells whether something is still left to claim; the event goes out even if the
  // form was not available to close.
  const bool dot = m_Tasks != nullptr && m_Tasks->HasClaimableTask();
  if (IsAvailable()) {
    Close();
  }
  Fire(core::NoticeDotChangedEventArgs::Create(dot, core::NoticeKind::DailyMissionEnum));
}

}  // namespace sniper::screens
