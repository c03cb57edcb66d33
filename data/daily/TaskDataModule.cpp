/*
 * Merges saved task progress with the mission table, counts reported actions and moves tasks from
 * open to complete to claimed. Progress enters through AddTaskProgress, passes to AdvanceTask and,
 * at the target count, to CompleteTask, which also feeds the finish-all task and may announce
 * results. The mission rows have to be loaded before the task list is built, as saved records are
 * checked against them. A writer registered on load turns the list back into text for the store.
 */
#include "data/daily/TaskDataModule.h"

#include <algorithm>
#include <cmath>

#include "core/events/MenuEvents.h"
#include "core/utility/GameLog.h"
#include "data/localization/LocalizationHelper.h"
#include "data/modules/ModuleLookup.h"
#include "data/progress/PlayerDataCenter.h"
#include "data/progress/ProgressText.h"
#include "data/server/ServerSettings.h"
#include "engine/time/WallClock.h"
#include "framework/datatable/DataTableManager.h"
#include "framework/localization/LocalizationManager.h"

namespace sniper::data {
namespace {

// Replaces the first "{0}" only; a format without one comes back unchanged. "Kill {0} foes" with
// "5" gives "Kill 5 foes".
std::string FillPlaceholder(std::string format, std::string_view value) {
  const size_t at = format.find("{0}");
  if (at != std::string::npos) {
    format.replace(at, 3, value);
  }
  return format;
}

std::int32_t Truncate(double value) {
  if (!std::isfinite(value)) {
    return 0;
  }
  // Clamped to the 32-bit range first, because casting a double outside it is undefined behaviour.
  // 112.9 becomes 112 and 3000000000 becomes 2147483647.
  return static_cast<std::int32_t>(std::clamp(std::trunc(value), -2147483648.0, 2147483647.0));
}

}  // namespace

void TaskDataModule::OnLoad() {
  const PlayerDataCenter* store = Store();
  const std::string saved = store != nullptr ? store->GetTaskState() : std::string();
  m_MissionRows.clear();
  m_RowOrder.clear();
  const framework::DataTableManager* tables = GameTables();
  const framework::DataTable<MissionRow>* missions = tables != nullptr ? tables->GetDataTable<MissionRow>() : nullptr;
  if (missions == nullptr) {
    core::GameLog::Error("TaskDataModule: the mission table is not loaded; there are no daily tasks");
  } else {
    for (const MissionRow& row : *missions) {
      // The first row of a repeated id wins, and its id enters the order list once. The separate
      // list is needed because the map sorts by id and would lose the table's order.
      if (m_MissionRows.emplace(row.Id(), row).second) {
        m_RowOrder.push_back(row.Id());
      }
    }
  }
  // Needs both row containers filled. With no store the saved text is empty, so each mission row
  // gets a new record.
  BuildTasks(saved);
  SetWriter(ProgressWriterSlot::Tasks, [this](PlayerDataCenter& target) { SaveTasks(target); });
}

// The writer holds a pointer to this module and must not outlive its loaded state.
void TaskDataModule::OnUnload() { RemoveWriter(ProgressWriterSlot::Tasks); }

// State, progress and the notified flag keep their zero defaults, so the task starts open. The
// gold is fixed at the level coin unit of this moment; RecomputeTaskReward refreshes it later.
TaskProgressRecord TaskDataModule::NewRecord(const MissionRow& row) const {
  TaskProgressRecord record;
  record.TaskId = row.Id();
  record.GoldReward = Truncate(LevelCoinUnit() * static_cast<double>(row.GFGoldReward()));
  record.DiamondReward = Truncate(row.GFDiamondReward());
  record.IsFinishAll = row.GFLastMission();
  record.TargetCount = row.GFMissionCount();
  return record;
}

// Saved records come first, in their saved order and with their saved numbers; rows without a
// record are then appended in table order. With rows 1, 2, 3 and saved records for 3 and 1, the
// list becomes 3, 1, 2.
void TaskDataModule::BuildTasks(const std::string& savedText) {
  m_Tasks.clear();
  if (!progress_text::IsBlank(savedText)) {
    int unreadable = 0;
    size_t start = 0;
    // The bound includes the end of the text, so a trailing comma yields one empty piece, which
    // counts as unreadable.
    while (start <= savedText.size()) {
      const size_t comma = savedText.find(',', start);
      const std::string_view piece =
          std::string_view(savedText).substr(start, comma == std::string::npos ? std::string::npos : comma - start);
      const std::optional<TaskProgressRecord> record = TaskProgressRecord::Parse(piece);
      // A record whose mission row no longer exists is dropped, so later lookups by task id find a
      // row.
      const bool known = record.has_value() && m_MissionRows.contains(record->TaskId);
      // Only the first record of an id is kept; FindTask would never reach a second one.
      const bool repeated = known && std::any_of(m_Tasks.begin(), m_Tasks.end(), [&](const TaskProgressRecord& r) {
                              return r.TaskId == record->TaskId;
                            });
      if (known && !repeated) {
        m_Tasks.push_back(*record);
      } else {
        ++unreadable;
      }
      if (comma == std::string::npos) {
        break;
      }
      start = comma + 1;
    }
    if (unreadable > 0) {
      core::GameLog::Error("TaskDataModule: the saved tasks '{}' hold {} unreadable record(s); those tasks start afresh",
                           savedText, unreadable);
    }
  }
  for (int id : m_RowOrder) {
    const bool present =
        std::any_of(m_Tasks.begin(), m_Tasks.end(), [id](const TaskProgressRecord& r) { return r.TaskId == id; });
    if (!present) {
      m_Tasks.push_back(NewRecord(m_MissionRows.at(id)));
    }
  }
}

// The pointer goes into the task vector and is valid only until that list is rebuilt.
TaskProgressRecord* TaskDataModule::FindTask(TaskKind kind) {
  for (TaskProgressRecord& record : m_Tasks) {
    if (record.TaskId == static_cast<std::int32_t>(kind)) {
      return &record;
    }
  }
  return nullptr;
}

void TaskDataModule::AddTaskProgress(TaskKind kind) {
  if (!ServerSettings::GetInstance().IsTaskUnlocked()) {
    return;
  }
  AdvanceTask(kind);
}

void TaskDataModule::AddTaskProgressByName(std::string_view name) {
  TaskKind kind = TaskKind::None;
  // "None" is a valid name for FromName but not a task, so it is refused here as well.
  if (!FromName(name, kind) || kind == TaskKind::None) {
    core::GameLog::Error("TaskDataModule: no task named '{}'", name);
    return;
  }
  AddTaskProgress(kind);
}

void TaskDataModule::AdvanceTask(TaskKind kind) {
  TaskProgressRecord* record = FindTask(kind);
  // A complete or claimed task stops counting, so its progress stays where it was when the task
  // left the open state.
  if (record == nullptr || record->State != TaskProgressRecord::kOpen) {
    return;
  }
  ++record->Progress;
  if (record->Progress >= record->TargetCount) {
    CompleteTask(kind);
  }
}

// Completes the matching task, reports one step to the finish-all task, then checks whether that
// task is due because no ordinary task is left open. The finish-all task can therefore complete in
// two ways: by its own count or by this last check.
void TaskDataModule::CompleteTask(TaskKind kind) {
  const auto id = static_cast<std::int32_t>(kind);
  int finishAll = -1;
  // Indexes, not iterators: the finish-all progress below changes records of this list.
  for (size_t i = 0; i < m_Tasks.size(); ++i) {
    if (m_Tasks[i].TaskId == id) {
      Outside().ReportTaskCompleted(id);
      // Must be set before the progress call below. When the finish-all task reaches its target,
      // that call re-enters this method for it, and the inner progress call stops only because the
      // task is no longer open.
      m_Tasks[i].State = TaskProgressRecord::kComplete;
      AddTaskProgress(TaskKind::FinishAllTask);
      // Outside the menu the records stay unflagged, so a later NotifyCompletedTasks can still
      // announce them.
      if (Outside().IsMenuProcedureCurrent()) {
        NotifyCompletedTasksIn(m_Tasks);
      }
    }
    if (m_Tasks[i].IsFinishAll == 1) {
      finishAll = static_cast<int>(i);
    }
  }
  // Claimed tasks count as done: with two tasks complete, one claimed and none open, the
  // finish-all task is due. It is left out of the test itself, or it would block its own
  // completion.
  const bool anyOpen = std::any_of(m_Tasks.begin(), m_Tasks.end(), [](const TaskProgressRecord& r) {
    return r.IsFinishAll == 0 && r.State == TaskProgressRecord::kOpen;
  });
  // Only an open finish-all task completes here: a claimed one stays claimed, so its reward is
  // never paid twice in one day.
  if (anyOpen || finishAll < 0 || m_Tasks[static_cast<size_t>(finishAll)].State != TaskProgressRecord::kOpen) {
    return;
  }
  m_Tasks[static_cast<size_t>(finishAll)].State = TaskProgressRecord::kComplete;
  Outside().ReportTaskCompleted(id);
}

// Only changes the state: it pays nothing and does not look at the earlier state, so the caller
// has to check IsTaskComplete and pay the reward.
void TaskDataModule::ClaimTask(TaskKind kind) {
  if (TaskProgressRecord* record = FindTask(kind)) {
    record->State = TaskProgressRecord::kClaimed;
  }
}

// Answers whether a reward is waiting, so a claimed task gives false, as does an id without a
// record.
bool TaskDataModule::IsTaskComplete(TaskKind kind) const {
  for (auto it = m_Tasks.rbegin(); it != m_Tasks.rend(); ++it) {
    if (it->TaskId == static_cast<std::int32_t>(kind)) {
      return it->State == TaskProgressRecord::kComplete;
    }
  }
  return false;
}

bool TaskDataModule::HasClaimableTask() const {
  return std::any_of(m_Tasks.begin(), m_Tasks.end(),
                     [](const TaskProgressRecord& r) { return r.State == TaskProgressRecord::kComplete; });
}

std::string TaskDataModule::GetTaskName(TaskKind kind) const {
  const auto it = m_MissionRows.find(static_cast<int>(kind));
  if (it == m_MissionRows.end()) {
    core::GameLog::Error("TaskDataModule: no mission row for task {}", static_cast<int>(kind));
    return {};
  }
  const framework::LocalizationManager* texts = GameLocalization();
  // Without a localization manager the row's text key itself is returned. Any "{0}" is still
  // unfilled; the caller puts the target count in.
  return texts != nullptr ? texts->GetString(it->second.ShowTaskName()) : it->second.ShowTaskName();
}

// Refreshes the gold from the current level coin unit; the diamond reward does not depend on that
// unit and is left alone.
void TaskDataModule::RecomputeTaskReward(TaskProgressRecord& record) const {
  const auto it = m_MissionRows.find(record.TaskId);
  if (it == m_MissionRows.end()) {
    core::GameLog::Error("TaskDataModule: no mission row for task {}; its reward stays {}", record.TaskId,
                         record.GoldReward);
    return;
  }
  record.GoldReward = Truncate(LevelCoinUnit() * static_cast<double>(it->second.GFGoldReward()));
}

void TaskDataModule::NotifyCompletedTasksIn(std::vector<TaskProgressRecord>& records) {
  for (TaskProgressRecord& record : records) {
    if (record.IsFlagged() || record.State != TaskProgressRecord::kComplete) {
      continue;
    }
    // Flagged before the toast fires, so each completion is announced once even if a handler calls
    // back in. The flag is part of the saved text and holds after a reload.
    record.Notified = 1;
    const std::string name =
        FillPlaceholder(GetTaskName(static_cast<TaskKind>(record.TaskId)), std::to_string(record.TargetCount));
    const framework::LocalizationManager* texts = GameLocalization();
    // Two fills are nested: the target count goes into the task name, then the name into the tip.
    // The fallback "{0}" shows the name alone.
    const std::string format =
        texts != nullptr ? LocalizationHelper::GetText(*texts, core::TextId::TaskFinishTip) : std::string("{0}");
    FireEvent(core::ShowToastEventArgs::Create(FillPlaceholder(format, name), kTipDurationSeconds,
                                               kTipVerticalPosition));
  }
}

// Reopens claimed tasks too and clears the notified flag, so they can be completed, announced and
// claimed again.
void TaskDataModule::ResetDailyTasks() {
  for (TaskProgressRecord& record : m_Tasks) {
    record.State = TaskProgressRecord::kOpen;
    record.Progress = 0;
    record.Notified = 0;
    RecomputeTaskReward(record);
  }
}

int TaskDataModule::GetSecondsToDailyReset() const {
  const double local = Clock().LocalEpochSecondsPrecise();
  const double dayStart = std::floor(local / 86400.0) * 86400.0;
  // The reset is at 05:00 local time, 18000 seconds into the day. At 04:00 the result is 3600; at
  // 06:00 today's reset has passed, so tomorrow's is used and 82800 remain. Exactly at 05:00 it is
  // a full day.
  double target = dayStart + kResetHour * 3600.0;
  if (local >= target) {
    target += 86400.0;
  }
  return static_cast<int>(target - local);
}

std::string TaskDataModule::ToText() const {
  std::string text;
  for (size_t i = 0; i < m_Tasks.size(); ++i) {
    if (i != 0) {
      text += ',';
    }
    text += m_Tasks[i].ToText();
  }
  return text;
}

void TaskDataModule::SaveTasks(PlayerDataCenter& store) const { store.SetTaskState(ToText()); }

}  // namespace sniper::data
