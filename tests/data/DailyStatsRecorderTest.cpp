/*
 * Runs the daily statistics recorder against a clock that the tests move by hand, so day
 * boundaries are exact. One test steps across local midnights and checks the day index and per-day
 * counts; the other saves a recorder into the player data store and loads a second one from it.
 * Both set the clock before the first count or load, because the stamps and the first date are
 * taken from it.
 */
#include <gtest/gtest.h>

#include "data/progress/DailyStatsRecorder.h"
#include "data/progress/PlayerDataCenter.h"
#include "engine/time/WallClock.h"
#include "framework/datanode/DataNodeManager.h"
#include "tests/data/DailyFixture.h"

namespace sniper::data {
namespace {

using test::LocalMs;

TEST(DailyStatsRecorderTest, VideosCountOnTheirCalendarDayForSevenDaysFromTheFirst) {
  constexpr std::int32_t kEast = 9 * 3600;
  engine::FixedWallClock clock(LocalMs(2026, 5, 10, 23, 0, 0, kEast), kEast);
  DailyStatsRecorder stats;
  stats.SetClock(&clock);
  EXPECT_EQ(stats.CountVideoDay(), 0);
  EXPECT_EQ(stats.VideoStamp, static_cast<double>(clock.UnixSeconds()));
  EXPECT_EQ(stats.GetVideoDayCount(0), 1);
  struct Case {
    int day, hour;
    int expected;
  };
  // Local dates decide: 00:30 on 11 May is day 1 although UTC is still on 10 May.
  const Case cases[] = {{11, 0, 1}, {16, 12, 6}, {17, 1, 7}, {1, 12, 0}};
  for (const Case& c : cases) {
    // The last case moves the clock back to 1 May, before the stamp, and expects day 0 rather than
    // a negative index.
    clock.Set(LocalMs(2026, 5, c.day, c.hour, 30, 0, kEast));
    EXPECT_EQ(stats.CountVideoDay(), c.expected) << c.day;
  }
  // Day 0 holds 2: the opening call and the 1 May case. The 17 May call returned 7, past the seven
  // slots, so it added to none of them.
  EXPECT_EQ(stats.VideoDays, (DailyStatsRecorder::DayCounts{2, 1, 0, 0, 0, 0, 1}));
  EXPECT_EQ(stats.GetVideoDayCount(7), 0);
  EXPECT_EQ(stats.InterstitialStamp, 0.0);
  EXPECT_EQ(stats.CountInterstitialDay(), 0);
  EXPECT_EQ(stats.GetInterstitialDayCount(0), 1);
}

TEST(DailyStatsRecorderTest, TheDailyResetKeepsTheTotalsAndAReloadKeepsAllButTheLastAdTime) {
  engine::FixedWallClock clock(LocalMs(2026, 5, 10, 12));
  framework::DataNodeManager nodes;
  PlayerDataCenter store(nodes, nullptr, &clock);
  DailyStatsRecorder stats;
  stats.SetClock(&clock);
  stats.Load(store);
  EXPECT_EQ(stats.FirstDate, "20260510");
  stats.RewardedTotal = 4;
  stats.RewardedToday = 2;
  stats.InterstitialTotal = 3;
  stats.InterstitialToday = 1;
  stats.CountVideoDay();
  stats.MarkAdTime();
  EXPECT_EQ(stats.LastAdTime, static_cast<double>(clock.UnixSeconds()));
  stats.ResetDailyCounts();
  EXPECT_EQ(stats.RewardedToday, 0);
  EXPECT_EQ(stats.InterstitialToday, 0);
  stats.Save(store);

  // Only 44 hours after the first count, yet the count below gives day 2, because calendar dates
  // are compared and not elapsed time.
  clock.Set(LocalMs(2026, 5, 12, 8));
  DailyStatsRecorder later;
  later.SetClock(&clock);
  later.Load(store);
  EXPECT_EQ(later.FirstDate, "20260510");
  EXPECT_EQ(later.RewardedTotal, 4);
  EXPECT_EQ(later.InterstitialTotal, 3);
  EXPECT_EQ(later.VideoStamp, stats.VideoStamp);
  EXPECT_EQ(later.VideoDays, stats.VideoDays);
  EXPECT_EQ(later.LastAdTime, 0.0);
  EXPECT_EQ(later.CountVideoDay(), 2);
}

}  // namespace
}  // namespace sniper::data
