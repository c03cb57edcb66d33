/*
 * Checks when a coin drop is scheduled, how its drone flies and how the reward step moves through
 * its cycle. Most tests seed progress, launch a DailyWorld and then move the clock they need:
 * clock.AdvanceMs for the gap between drops, Run for timers and flight. Random draws are queued
 * with Script before the call that uses them.
 */
#include <gtest/gtest.h>

#include "tests/data/DailyFixture.h"
#include "tests/support/Assets.h"
#include "tests/support/LogCapture.h"

namespace sniper::data {
namespace {

using test::DailyWorld;
using test::LocalMs;

const std::int64_t kNoon = LocalMs(2026, 5, 10, 12);

TEST(AirdropDataModuleTest, ADropIsDueOnOddWinOrEvenFailStreaksUpToTenAndNinetySecondsApart) {
  struct Case {
    int wins, fails;
    bool due;
  };
  const Case cases[] = {{1, 0, true},  {3, 0, true},  {9, 0, true},  {2, 0, false}, {11, 0, false},
                        {0, 2, true},  {0, 10, true}, {0, 12, false}, {0, 3, false}, {0, 0, false}};
  // A fresh folder and world per case keep one streak or start from touching the next. 11 is odd
  // and 12 is even, yet both lie past ten and give no drop.
  for (const Case& c : cases) {
    sniper::test::TempDir dir;
    DailyWorld world(dir.Path(), kNoon);
    world.Seed().SetLevelValueD(c.wins);
    world.Seed().SetLevelValueC(c.fails);
    world.Launch();
    world.Airdrop().TryScheduleAirdrop();
    EXPECT_EQ(world.Airdrop().HasLaunchTimer(), c.due) << c.wins << "/" << c.fails;
  }

  sniper::test::TempDir dir;
  DailyWorld world(dir.Path(), kNoon);
  world.Seed().SetLevelValueD(3);
  world.Launch();
  world.playerLevel = ServerSettings::kAirdropLevel - 1;
  world.Airdrop().TryScheduleAirdrop();
  EXPECT_FALSE(world.Airdrop().HasLaunchTimer());
  world.playerLevel = ServerSettings::kAirdropLevel;
  world.Airdrop().TryScheduleAirdrop();
  ASSERT_TRUE(world.Airdrop().HasLaunchTimer());
  // Cancelling removes the timer but not the memory of the start: 89 s later a new try is refused,
  // and at 89 + 1 = 90 s it is accepted. No timer runs in this test, so the final count of 2 shows
  // that starts are reported on scheduling.
  world.Airdrop().CancelAirdropTimer();
  world.clock.AdvanceMs(89'000);
  world.Airdrop().TryScheduleAirdrop();
  EXPECT_FALSE(world.Airdrop().HasLaunchTimer());
  world.clock.AdvanceMs(1'000);
  world.Airdrop().TryScheduleAirdrop();
  EXPECT_TRUE(world.Airdrop().HasLaunchTimer());
  EXPECT_EQ(world.outside.airdropStarts, 2);
}

TEST(AirdropDataModuleTest, ALaunchedDroneFliesAcrossForFortyFourSecondsCarryingItsCoins) {
  sniper::test::TempDir dir;
  DailyWorld world(dir.Path(), kNoon);
  world.Seed().SetLevelValueD(1);
  world.Launch();
  AirdropDataModule& drop = world.Airdrop();
  world.Script({60});
  drop.TryScheduleAirdrop();
  // One frame is enough for the launch timer to fire; the ready event waits on the bus until
  // Deliver.
  world.Run(0.125);
  world.Deliver();
  EXPECT_EQ(world.airdropsReady, 1);
  EXPECT_TRUE(drop.IsAirdropActive);
  EXPECT_FALSE(drop.HasLaunchTimer());
  // Coin unit 100: 100 x 0.25 / 30 per second, times the draw.
  EXPECT_NEAR(drop.BaseReward, 100.0f * 0.25f / 30.0f * 60.0f, 1e-3f);
  EXPECT_FLOAT_EQ(drop.DroneX, -840.0f);
  world.Run(12.0);
  EXPECT_NEAR(drop.DroneX, 440.0f, 1e-3f);
  EXPECT_NEAR(drop.FlightSecondsLeft, 32.0f, 1e-3f);
  // 12 of the 44 seconds are used, so 32 remain; the extra 0.125 s frame carries the flight past
  // its end.
  world.Run(32.125);
  EXPECT_FALSE(drop.IsAirdropActive);
  EXPECT_EQ(drop.FlightSecondsLeft, 0.0f);
}

TEST(AirdropDataModuleTest, ALaunchCancelledWithTheMenusTimersIsStartedAfreshNextTime) {
  sniper::test::TempDir dir;
  DailyWorld world(dir.Path(), kNoon);
  world.Seed().SetLevelValueD(1);
  world.Launch();
  world.Airdrop().TryScheduleAirdrop();
  ASSERT_TRUE(world.Airdrop().HasLaunchTimer());
  world.timers.UpdateTimers();
  // The timer component drops the launch here, not the module's own CancelAirdropTimer, so the
  // next try must not take the old launch as still pending.
  world.timers.CancelAll();
  world.clock.AdvanceMs(90'000);
  world.Airdrop().TryScheduleAirdrop();
  world.Run(0.125);
  EXPECT_TRUE(world.Airdrop().IsAirdropActive);
  EXPECT_EQ(world.outside.airdropStarts, 2);
}

TEST(AirdropDataModuleTest, TheDronePathSwingsOnceBetweenItsTurningPoints) {
  const std::pair<float, float> cases[] = {{0.0f, -840.0f},  {6.0f, -200.0f}, {12.0f, 440.0f}, {22.0f, -440.0f},
                                           {32.0f, 440.0f},  {44.0f, -840.0f}, {60.0f, -840.0f}};
  for (const auto& [seconds, x] : cases) {
    EXPECT_FLOAT_EQ(AirdropDataModule::DroneXAt(seconds, 540.0f), x) << seconds;
  }
}

TEST(AirdropDataModuleTest, TheStepSetsTheMultiplierChanceAndTakingTheLastStepEndsTheFlightToo) {
  sniper::test::TempDir dir;
  DailyWorld world(dir.Path(), kNoon);
  world.Seed().SetAirdropCount(3);
  world.Launch();
  AirdropDataModule& drop = world.Airdrop();
  ASSERT_EQ(drop.AirdropStep, 3);
  drop.AirdropStep = 0;
  world.Script({0});
  EXPECT_FALSE(drop.RollAirdropChance());
  drop.AirdropStep = 1;
  world.Script({99});
  EXPECT_TRUE(drop.RollAirdropChance());
  drop.BaseReward = 10.0f;
  world.Script({5});
  EXPECT_FLOAT_EQ(drop.RollAirdropReward(), 50.0f);
  EXPECT_EQ(drop.Multiplier, 5);

  // Step 4 is the last of the cycle, so advancing wraps to 0, and the save must then hold 0 in
  // place of the seeded 3.
  drop.AirdropStep = 4;
  drop.LaunchAirdrop();
  ASSERT_TRUE(drop.IsAirdropActive);
  drop.AdvanceAirdropStep();
  EXPECT_EQ(drop.AirdropStep, 0);
  EXPECT_EQ(drop.Multiplier, 0);
  EXPECT_FALSE(drop.IsAirdropActive);
  ASSERT_TRUE(world.Save());
  EXPECT_EQ(world.Store().GetAirdropCount(), 0);
}

TEST(AirdropDataModuleTest, AStoredStepOutsideTheCycleStartsItAgain) {
  const std::pair<int, int> cases[] = {{5, 0}, {9, 0}, {-2, 1}};
  for (const auto& [stored, errors] : cases) {
    sniper::test::TempDir dir;
    DailyWorld world(dir.Path(), kNoon);
    world.Seed().SetAirdropCount(stored);
    // Capturing starts after the world is built, so the count covers the launch alone: a step past
    // the end restarts silently, a negative one with one error.
    sniper::test::LogCapture log;
    world.Launch();
    EXPECT_EQ(world.Airdrop().AirdropStep, 0) << stored;
    EXPECT_EQ(log.ErrorCount(), errors) << stored;
  }
}

}  // namespace
}  // namespace sniper::data
