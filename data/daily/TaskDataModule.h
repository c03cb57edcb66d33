#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "data/daily/DailyDataModule.h"
#include "data/daily/TaskKind.h"
#include "data/daily/TaskProgressRecord.h"
#include "data/tables/MissionRow.h"

namespace sniper::data {

// The daily tasks: one record per mission row, counted as the game reports actions, completed
// by progress or by the finish-all rule, announced with a toast tip in the main menu, claimed by
// the task screen and saved as one text ("TaskInfo") when progress is saved.
//
// Records are found by their task id, not by position, so a saved list in another order or a
// mission table that skips a kind still counts the right task.
class TaskDataModule final : public DailyDataModule {
 public:
  static constexpr float kTipDurationSeconds = 2.0f;
  static constexpr float kTipVerticalPosition = 185.0f;
  static constexpr int kResetHour = 5;

  // Dropped unless the task feature is open.
  void AddTaskProgress(TaskKind kind);
  // The level module names its tasks; an unknown name logs one error.
  void AddTaskProgressByName(std::string_view name);
  void ClaimTask(TaskKind kind);
  bool IsTaskComplete(TaskKind kind) const;
  bool HasClaimableTask() const;
  const std::vector<TaskProgressRecord>& GetTasks() const { return m_Tasks; }
  // The name format of the kind's mission row; empty, with one error, for a kind without a row.
  std::string GetTaskName(TaskKind kind) const;
  void RecomputeTaskReward(TaskProgressRecord& record) const;
  void NotifyCompletedTasks() { NotifyCompletedTasksIn(m_Tasks); }
  void NotifyCompletedTasksIn(std::vector<TaskProgressRecord>& records);
  void ResetDailyTasks();
  int GetSecondsToDailyReset() const;
  std::string ToText() const;
  void SaveTasks(PlayerDataCenter& store) const;

 protected:
  void OnLoad() override;
  void OnUnload() override;

 private:
  void BuildTasks(const std::string& savedText);
  TaskProgressRecord NewRecord(const MissionRow& row) const;
  TaskProgressRecord* FindTask(TaskKind kind);
  void AdvanceTask(TaskKind kind);
  void CompleteTask(TaskKind kind);

  std::vector<TaskProgressRecord> m_Tasks;
  std::map<int, MissionRow> m_MissionRows;
  std::vector<int> m_RowOrder;
};

}  // namespace sniper::data
