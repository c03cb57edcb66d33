/*
 * Tests the daily task list: how it is built from the mission rows or a saved text, how progress
 * leads to completion, tip and claim, and when the day resets. Each test launches a DailyWorld on
 * a temporary folder and drives its task module, while the world records toasts and completed
 * tasks. List positions are one less than the task ids in a freshly built list, so GetTasks()[1]
 * is task 2, KillFoeTask1. Saved lists are seeded before Launch, which reads them.
 */
#include <gtest/gtest.h>

#include "tests/data/DailyFixture.h"
#include "tests/support/Assets.h"
#include "tests/support/LogCapture.h"

namespace sniper::data {
namespace {

using test::DailyWorld;
using test::LocalMs;

TEST(TaskDataModuleTest, AFirstStartBuildsOneOpenTaskPerMissionRowWithRewardsInCoinUnits) {
  sniper::test::TempDir dir;
  DailyWorld world(dir.Path());
  sniper::test::LogCapture log;
  world.Launch();
  const std::vector<TaskProgressRecord>& tasks = world.Tasks().GetTasks();
  ASSERT_EQ(tasks.size(), 6u);
  const std::vector<TaskProgressRecord> expected{
      {1, 0, 100, 0, 0, 0, 1, 0}, {2, 0, 200, 0, 0, 0, 3, 0}, {3, 0, 120, 0, 0, 0, 1, 0},
      {4, 0, 300, 0, 0, 0, 2, 0}, {5, 0, 150, 0, 0, 0, 1, 0}, {6, 0, 500, 0, 1, 0, 5, 0},
  };
  EXPECT_EQ(tasks, expected);
  EXPECT_FALSE(world.Tasks().HasClaimableTask());
  EXPECT_EQ(log.ErrorCount(), 0);
}

TEST(TaskDataModuleTest, ProgressStopsAtTheTargetAndIsDroppedWhileTheFeatureIsClosed) {
  sniper::test::TempDir dir;
  DailyWorld world(dir.Path());
  world.Launch();
  TaskDataModule& tasks = world.Tasks();
  // One level short of the feature, progress is dropped rather than kept for later.
  world.playerLevel = ServerSettings::kTaskLevel - 1;
  tasks.AddTaskProgress(TaskKind::KillFoeTask1);
  EXPECT_EQ(tasks.GetTasks()[1].Progress, 0);

  world.playerLevel = ServerSettings::kTaskLevel;
  // A human target's death counts for both kill tasks.
  for (int kill = 0; kill < 5; ++kill) {
    tasks.AddTaskProgress(TaskKind::KillFoeTask1);
    tasks.AddTaskProgress(TaskKind::KillFoeTask2);
  }
  // The targets are 3 and 2, so five kills overshoot both and progress stops at each target. Task
  // 4 completes on the second kill and task 2 on the third, hence the order {4, 2} below. Each
  // completion adds one to the finish-all task, which stands at 2.
  EXPECT_EQ(tasks.GetTasks()[1].Progress, 3);
  EXPECT_EQ(tasks.GetTasks()[3].Progress, 2);
  EXPECT_TRUE(tasks.IsTaskComplete(TaskKind::KillFoeTask1));
  EXPECT_TRUE(tasks.IsTaskComplete(TaskKind::KillFoeTask2));
  EXPECT_EQ(tasks.GetTasks()[5].Progress, 2);
  EXPECT_EQ(world.outside.completedTasks, (std::vector<int>{4, 2}));
  tasks.ClaimTask(TaskKind::KillFoeTask1);
  // A claimed task ignores further progress: state and count stay as they were.
  tasks.AddTaskProgress(TaskKind::KillFoeTask1);
  EXPECT_EQ(tasks.GetTasks()[1].State, TaskProgressRecord::kClaimed);
  EXPECT_EQ(tasks.GetTasks()[1].Progress, 3);
}

TEST(TaskDataModuleTest, ACompletionInTheMenuShowsItsTipAtOnceAndOneDuringALevelWaitsForTheMenu) {
  sniper::test::TempDir dir;
  DailyWorld world(dir.Path());
  world.Launch();
  world.outside.menuCurrent = true;
  // With the menu current, the completion shows its tip without a call to NotifyCompletedTasks.
  world.Tasks().AddTaskProgressByName("LoginTask");
  world.Deliver();
  EXPECT_EQ(world.toasts, (std::vector<std::string>{"Done: Log in 1 time"}));

  world.toasts.clear();
  world.outside.menuCurrent = false;
  world.Tasks().AddTaskProgress(TaskKind::PassLevelTask);
  world.Deliver();
  EXPECT_TRUE(world.toasts.empty());
  world.Tasks().NotifyCompletedTasks();
  // The repeated call shows nothing more, because the first one flagged the task as notified; one
  // toast is expected.
  world.Tasks().NotifyCompletedTasks();
  world.Deliver();
  EXPECT_EQ(world.toasts, (std::vector<std::string>{"Done: Clear 1 level"}));
  EXPECT_TRUE(world.Tasks().GetTasks()[2].IsFlagged());
}

TEST(TaskDataModuleTest, TheFinishAllTaskCompletesOnTheLastOtherCompletionAndAClaimedOneStaysClaimed) {
  struct Case {
    const char* name;
    int finishAllTarget;
    bool claimEarly;
    int expectedState;
  };
  const Case cases[] = {
      {"target five", 5, false, TaskProgressRecord::kComplete},
      {"target three, claimed before the fifth", 3, true, TaskProgressRecord::kClaimed},
  };
  for (const Case& c : cases) {
    sniper::test::TempDir dir;
    DailyWorld world(dir.Path());
    // Every ordinary task gets target 1, so a single progress call completes it and adds one to
    // task 6.
    world.Seed().SetTaskState("1:0:100:0:0:0:1:0,2:0:200:0:0:0:1:0,3:0:120:0:0:0:1:0,4:0:300:0:0:0:1:0,"
                              "5:0:150:0:0:0:1:0,6:0:500:0:1:0:" +
                              std::to_string(c.finishAllTarget) + ":0");
    world.Launch();
    TaskDataModule& tasks = world.Tasks();
    for (TaskKind kind : {TaskKind::LoginTask, TaskKind::KillFoeTask1, TaskKind::PassLevelTask,
                          TaskKind::KillFoeTask2}) {
      tasks.AddTaskProgress(kind);
      if (c.claimEarly && tasks.IsTaskComplete(TaskKind::FinishAllTask)) {
        tasks.ClaimTask(TaskKind::FinishAllTask);
      }
    }
    // Four of five tasks are done. With target 5 the finish-all task is still open at 4; with
    // target 3 it completed on the third task and was claimed inside the loop.
    EXPECT_EQ(tasks.GetTasks()[5].State, c.claimEarly ? TaskProgressRecord::kClaimed : TaskProgressRecord::kOpen)
        << c.name;
    tasks.AddTaskProgress(TaskKind::ResurgenceTask);
    // The fifth completion takes the target-five task to complete, but must not turn the claimed
    // one back into a claimable one.
    EXPECT_EQ(tasks.GetTasks()[5].State, c.expectedState) << c.name;
  }
}

TEST(TaskDataModuleTest, RecordTextsParseOnlyWhenTheyHoldEightIntegersAndAKnownState) {
  const std::optional<TaskProgressRecord> pass = TaskProgressRecord::Parse("3:1:120:0:0:1:1:1");
  ASSERT_TRUE(pass.has_value());
  EXPECT_EQ(*pass, (TaskProgressRecord{3, 1, 120, 0, 0, 1, 1, 1}));
  EXPECT_TRUE(pass->IsFlagged());
  EXPECT_EQ(pass->ToText(), "3:1:120:0:0:1:1:1");
  // In order: empty, too few fields, nine fields, a letter for a number, state 7, and empty
  // fields.
  for (const char* bad : {"", "3:1:120", "3:1:120:0:0:1:1:1:9", "3:x:120:0:0:1:1:1", "3:7:120:0:0:1:1:1", "3::::::::"}) {
    EXPECT_FALSE(TaskProgressRecord::Parse(bad).has_value()) << bad;
  }
}

TEST(TaskDataModuleTest, ADamagedSavedListKeepsItsReadableTasksAndRebuildsTheOthersWithOneError) {
  sniper::test::TempDir dir;
  DailyWorld world(dir.Path());
  // Tasks 3 and 2 are readable, "garbage" is not a record, and 9 is well formed but has no mission
  // row. The result keeps 3 and 2 in their saved order and appends 1, 4, 5 and 6 as new tasks; the
  // whole list costs one error, not one per entry.
  world.Seed().SetTaskState("3:1:120:0:0:1:1:1,garbage,9:0:1:0:0:0:1:0,2:0:200:0:0:2:3:0");
  sniper::test::LogCapture log;
  world.Launch();
  EXPECT_EQ(log.CountContaining(engine::log::Level::Error, "TaskDataModule"), 1);
  EXPECT_EQ(world.Tasks().ToText(),
            "3:1:120:0:0:1:1:1,2:0:200:0:0:2:3:0,1:0:100:0:0:0:1:0,4:0:300:0:0:0:2:0,5:0:150:0:0:0:1:0,"
            "6:0:500:0:1:0:5:0");
  // Task 2 was kept with progress 2 of 3, so a single kill completes it.
  world.Tasks().AddTaskProgress(TaskKind::KillFoeTask1);
  EXPECT_TRUE(world.Tasks().IsTaskComplete(TaskKind::KillFoeTask1));
}

TEST(TaskDataModuleTest, TheListSurvivesASaveAndTheDailyResetReopensItAtTheCurrentCoinUnit) {
  sniper::test::TempDir dir;
  std::string saved;
  {
    // The inner scope ends the first world before a second one opens the same folder.
    DailyWorld world(dir.Path());
    world.Launch();
    world.Tasks().AddTaskProgress(TaskKind::LoginTask);
    world.Tasks().AddTaskProgress(TaskKind::KillFoeTask1);
    world.Tasks().ClaimTask(TaskKind::LoginTask);
    saved = world.Tasks().ToText();
    ASSERT_TRUE(world.Save());
  }
  DailyWorld later(dir.Path());
  later.Launch();
  EXPECT_EQ(later.Tasks().ToText(), saved);
  // The reset reads the progress anew: rewards saved as 100 and 500 become 30 and 150, while
  // target counts stay.
  later.Store().SetLevelProgress(3);
  later.Tasks().ResetDailyTasks();
  for (const TaskProgressRecord& r : later.Tasks().GetTasks()) {
    EXPECT_EQ(r.State, TaskProgressRecord::kOpen);
    EXPECT_EQ(r.Progress, 0);
    EXPECT_EQ(r.Notified, 0);
  }
  EXPECT_EQ(later.Tasks().GetTasks()[0].GoldReward, 30);
  EXPECT_EQ(later.Tasks().GetTasks()[5].GoldReward, 150);
  EXPECT_EQ(later.Tasks().GetTasks()[5].TargetCount, 5);
}

TEST(TaskDataModuleTest, TheCountdownRunsToTheNextFiveOClockLocalTime) {
  struct Case {
    int hour, minute, second;
    std::int32_t offset;
    int expected;
  };
  // From 23:00 it is six hours, 21,600 seconds, and from 00:30 four and a half, 16,200. At exactly
  // 5:00 the answer is a whole day, not 0. The offset changes nothing, since hours are local.
  const Case cases[] = {
      {23, 0, 0, 0, 21'600},     {4, 59, 59, 0, 1},         {5, 0, 0, 0, 86'400},
      {23, 0, 0, 8 * 3600, 21'600}, {0, 30, 0, -5 * 3600, 16'200},
  };
  for (const Case& c : cases) {
    sniper::test::TempDir dir;
    DailyWorld world(dir.Path(), LocalMs(2026, 5, 10, c.hour, c.minute, c.second, c.offset), c.offset);
    world.Launch();
    EXPECT_EQ(world.Tasks().GetSecondsToDailyReset(), c.expected) << c.hour << ":" << c.minute << " " << c.offset;
  }
}

}  // namespace
}  // namespace sniper::data
