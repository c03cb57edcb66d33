/*
 * Checks the daily reset at five o'clock local time and the separate restart of the day counts on
 * a new calendar day. Most tests play several launches over one folder, so the stored reset moment
 * and the win count travel through the save as they would between real sessions. Moments are given
 * as local time with an offset from UTC, which shows that the zone is respected.
 */
#include <gtest/gtest.h>

#include "data/progress/DailyStatsRecorder.h"
#include "tests/data/DailyFixture.h"
#include "tests/support/Assets.h"
#include "tests/support/LogCapture.h"

namespace sniper::data {
namespace {

using test::DailyWorld;
using test::LocalMs;

constexpr std::int32_t kEast = 8 * 3600;

// One launch at the given local time over the folder: check, then save, as the game does.
struct LaunchResult {
  // Taken after the reset check but before the launch adds its own win.
  bool reset;
  std::int64_t lastReset;
  int todayWins;
};

LaunchResult LaunchAt(const std::filesystem::path& folder, std::int64_t unixMs, std::int32_t offset = 0) {
  DailyWorld world(folder, unixMs, offset);
  world.Launch();
  const bool reset = world.ClockTask().CheckDailyReset();
  const LaunchResult result{reset, world.ClockTask().LastResetTime, world.Levels().GetTodayWinCount()};
  // Leaves a mark for the next launch: it reads 1 if the day counts carried over and 0 if they
  // restarted.
  world.Levels().CountWin();
  EXPECT_TRUE(world.Save());
  return result;
}

TEST(DailyResetClockTest, TheFirstLaunchSetsTheLatestFiveOClockWithoutAResetButClearsTheDayCounts) {
  sniper::test::TempDir dir;
  DailyWorld world(dir.Path(), LocalMs(2026, 5, 10, 3));
  world.Seed().SetLevelValueB(4);
  world.Launch();
  // Proves the seeded 4 was loaded, so the 0 below comes from the check. At 03:00 on the 10th the
  // latest five o'clock is that of the 9th.
  ASSERT_EQ(world.Levels().GetTodayWinCount(), 4);
  EXPECT_FALSE(world.ClockTask().CheckDailyReset());
  EXPECT_EQ(world.ClockTask().LastResetTime, LocalMs(2026, 5, 9, 5));
  EXPECT_EQ(world.Levels().GetTodayWinCount(), 0);
}

TEST(DailyResetClockTest, ALaterLaunchResetsOnceFiveOClockHasPassedInTheLocalZone) {
  struct Case {
    const char* name;
    int day, hour, minute;
    std::int32_t offset;
    bool reset;
    std::int64_t lastReset;
  };
  const Case cases[] = {
      {"04:59 the next day", 10, 4, 59, 0, false, LocalMs(2026, 5, 9, 5)},
      {"05:00 the next day", 10, 5, 0, 0, true, LocalMs(2026, 5, 10, 5)},
      {"23:00 the next day", 10, 23, 0, 0, true, LocalMs(2026, 5, 10, 5)},
      {"04:59 east of UTC", 10, 4, 59, kEast, false, LocalMs(2026, 5, 9, 5, 0, 0, kEast)},
      {"05:00 east of UTC", 10, 5, 0, kEast, true, LocalMs(2026, 5, 10, 5, 0, 0, kEast)},
  };
  for (const Case& c : cases) {
    sniper::test::TempDir dir;
    // The first launch at 08:00 on the 9th stores 05:00 of the 9th. The next reset is due at
    // exactly 05:00 on the 10th: 04:59 is too early. East of UTC that moment is 21:00 UTC on the
    // 9th.
    ASSERT_FALSE(LaunchAt(dir.Path(), LocalMs(2026, 5, 9, 8, 0, 0, c.offset), c.offset).reset);
    const LaunchResult next = LaunchAt(dir.Path(), LocalMs(2026, 5, c.day, c.hour, c.minute, 0, c.offset), c.offset);
    EXPECT_EQ(next.reset, c.reset) << c.name;
    EXPECT_EQ(next.lastReset, c.lastReset) << c.name;
  }
}

TEST(DailyResetClockTest, AnAbsenceOfDaysResetsOnceAndARelaunchThatDayResetsNothing) {
  sniper::test::TempDir dir;
  LaunchAt(dir.Path(), LocalMs(2026, 5, 10, 6));
  // Three five o'clocks have passed, yet there is one reset, and the stored moment jumps straight
  // to the 13th instead of moving on by one day.
  const LaunchResult back = LaunchAt(dir.Path(), LocalMs(2026, 5, 13, 7));
  EXPECT_TRUE(back.reset);
  EXPECT_EQ(back.lastReset, LocalMs(2026, 5, 13, 5));
  const LaunchResult again = LaunchAt(dir.Path(), LocalMs(2026, 5, 13, 9));
  EXPECT_FALSE(again.reset);
  EXPECT_EQ(again.lastReset, LocalMs(2026, 5, 13, 5));
}

TEST(DailyResetClockTest, AClockSetBackNeverResetsAndAMomentFarAheadIsBroughtBack) {
  sniper::test::TempDir dir;
  LaunchAt(dir.Path(), LocalMs(2026, 5, 10, 6));
  sniper::test::LogCapture log;
  // The stored moment is 7 hours ahead of this launch and is kept, so noon on the 10th does not
  // reset a second time.
  const LaunchResult hoursBack = LaunchAt(dir.Path(), LocalMs(2026, 5, 9, 22));
  EXPECT_FALSE(hoursBack.reset);
  EXPECT_EQ(hoursBack.lastReset, LocalMs(2026, 5, 10, 5));
  const LaunchResult sameDayAgain = LaunchAt(dir.Path(), LocalMs(2026, 5, 10, 12));
  EXPECT_FALSE(sameDayAgain.reset);

  // Now the stored moment lies more than six days ahead. It is pulled back to 05:00 of the 3rd
  // with a warning, since otherwise no reset would come until the clock had caught up.
  const LaunchResult weekBack = LaunchAt(dir.Path(), LocalMs(2026, 5, 3, 12));
  EXPECT_FALSE(weekBack.reset);
  EXPECT_EQ(weekBack.lastReset, LocalMs(2026, 5, 3, 5));
  // The capture spans the three launches above, so the single warning also shows that being a few
  // hours ahead is not reported.
  EXPECT_EQ(log.Count(engine::log::Level::Warn), 1);
  EXPECT_EQ(log.ErrorCount(), 0);
  EXPECT_TRUE(LaunchAt(dir.Path(), LocalMs(2026, 5, 4, 5)).reset);
}

TEST(DailyResetClockTest, AResetReopensTasksZeroesTheOfferCountAndTheDailyAdCountsOnly) {
  sniper::test::TempDir dir;
  LaunchAt(dir.Path(), LocalMs(2026, 5, 10, 6));
  DailyWorld world(dir.Path(), LocalMs(2026, 5, 11, 6));
  world.Seed().SetTaskState("1:2:100:0:0:1:1:1");
  world.Seed().SetAddCoinCount(4);
  DailyStatsRecorder stats;
  world.Prefs().AttachDailyStats(&stats);
  world.Launch();
  // Set after the launch so that these are the numbers the check works on; the total must survive
  // it.
  stats.RewardedTotal = 9;
  stats.RewardedToday = 3;
  stats.InterstitialToday = 2;
  ASSERT_TRUE(world.ClockTask().CheckDailyReset());
  EXPECT_EQ(world.Tasks().GetTasks()[0].State, TaskProgressRecord::kOpen);
  EXPECT_EQ(world.Tasks().GetTasks()[0].Progress, 0);
  EXPECT_EQ(world.Get<AddCoinDataModule>().GetOfferCount(), 0);
  // Checked in the store as well as in the module, as the store is what a save writes.
  EXPECT_EQ(world.Store().GetAddCoinCount(), 0);
  EXPECT_EQ(stats.RewardedToday, 0);
  EXPECT_EQ(stats.InterstitialToday, 0);
  EXPECT_EQ(stats.RewardedTotal, 9);
  // stats is declared after world and so destroyed first; detaching keeps the preferences module
  // from holding a dead pointer.
  world.Prefs().AttachDailyStats(nullptr);
}

TEST(DailyResetClockTest, TheDayCountsRestartOnANewCalendarDayEvenBeforeFiveOClock) {
  struct Case {
    const char* name;
    std::int64_t second;
    std::int32_t offset;
    int todayWins;
  };
  const Case cases[] = {
      {"next day 03:00", LocalMs(2026, 5, 11, 3), 0, 0},
      {"same day later", LocalMs(2026, 5, 10, 23), 0, 1},
      // 23:30 local east of UTC is still the save's local day though UTC has moved on.
      {"same local day east of UTC", LocalMs(2026, 5, 10, 23, 30, 0, kEast), kEast, 1},
  };
  // The first launch counts one win after its own check. East of UTC, its 06:00 is 22:00 UTC on
  // the 9th and 23:30 is 15:30 UTC on the 10th, so comparing UTC days would wrongly clear that
  // win.
  for (const Case& c : cases) {
    sniper::test::TempDir dir;
    LaunchAt(dir.Path(), LocalMs(2026, 5, 10, 6, 0, 0, c.offset), c.offset);
    EXPECT_EQ(LaunchAt(dir.Path(), c.second, c.offset).todayWins, c.todayWins) << c.name;
  }
}

TEST(DailyResetClockTest, AnUnreadableStoredMomentIsOneErrorAndStartsTheClockAfresh) {
  sniper::test::TempDir dir;
  DailyWorld world(dir.Path(), LocalMs(2026, 5, 10, 12));
  world.Seed().SetString(PlayerDataCenter::kUpdateTimeName, "tomorrow");
  sniper::test::LogCapture log;
  world.Launch();
  // Handled like a first launch: the latest five o'clock is stored and no reset is reported.
  EXPECT_FALSE(world.ClockTask().CheckDailyReset());
  EXPECT_EQ(world.ClockTask().LastResetTime, LocalMs(2026, 5, 10, 5));
  EXPECT_EQ(log.ErrorCount(), 1);
}

}  // namespace
}  // namespace sniper::data
