/*
 * Exercises the daily sign-in: which day a claim counts as, what it pays and when the next one
 * opens. A test builds a DailyWorld over its own temporary folder, seeds stored values before
 * Launch where it needs them, then moves the world's clock to stand for other days. A claim
 * returns its day number or -1, and the tests call Deliver before they compare the coins in
 * coinFlies.
 */
#include <gtest/gtest.h>

#include "tests/data/DailyFixture.h"
#include "tests/support/Assets.h"
#include "tests/support/LogCapture.h"

namespace sniper::data {
namespace {

using test::DailyWorld;
using test::LocalMs;

constexpr glm::vec3 kButton{1.0f, 2.0f, 0.0f};

TEST(SignInDataModuleTest, OneClaimPerDayPaysTheDaysCoinsAndStoresTheCountAtOnce) {
  sniper::test::TempDir dir;
  DailyWorld world(dir.Path(), LocalMs(2026, 5, 10, 12));
  world.Launch();
  SignInDataModule& signIn = world.SignIn();
  EXPECT_FALSE(signIn.IsSignedToday());
  EXPECT_EQ(signIn.ClaimSignIn(1, kButton), 1);
  EXPECT_EQ(signIn.ClaimSignIn(1, kButton), -1);
  world.Deliver();
  EXPECT_EQ(world.coinFlies, (std::vector<double>{100.0}));
  EXPECT_TRUE(signIn.IsSignedToday());
  EXPECT_EQ(world.Store().GetSignInDaysOrZero(), 1);
  EXPECT_DOUBLE_EQ(world.Store().GetSignInTimeOrOne(), world.clock.LocalEpochSecondsPrecise());

  // Only twelve hours and a second have passed since the claim: the local calendar date decides,
  // not a full 24 hours.
  world.clock.Set(LocalMs(2026, 5, 11, 0, 0, 1));
  EXPECT_EQ(signIn.ClaimSignIn(3, kButton), 2);
  world.Deliver();
  EXPECT_EQ(world.coinFlies, (std::vector<double>{100.0, 300.0}));
  EXPECT_EQ(world.outside.signIns, (std::vector<std::pair<int, bool>>{{1, false}, {2, true}}));
}

TEST(SignInDataModuleTest, TheWeekRestartsOnTheFirstQuestionOfADayAfterDaySevenAndSkippedDaysAreSkipped) {
  sniper::test::TempDir dir;
  DailyWorld world(dir.Path(), LocalMs(2026, 5, 10, 12));
  world.Seed().SetSignInDays(6);
  world.Launch();
  SignInDataModule& signIn = world.SignIn();
  EXPECT_EQ(signIn.ClaimSignIn(1, kButton), 7);
  EXPECT_TRUE(signIn.IsSignedToday());
  world.clock.Set(LocalMs(2026, 5, 11, 9));
  // This question does the restart: on the new day the stored count becomes 0, so the claim below
  // is day 1 again.
  EXPECT_FALSE(signIn.IsSignedToday());
  EXPECT_EQ(world.Store().GetSignInDaysOrZero(), 0);
  EXPECT_EQ(signIn.ClaimSignIn(1, kButton), 1);
  EXPECT_EQ(signIn.ClaimSignIn(1, kButton), -1);
  world.clock.Set(LocalMs(2026, 5, 12, 9));
  EXPECT_EQ(signIn.ClaimSignIn(1, kButton), 2);
  // The dates 13 to 15 May pass without a claim and neither count nor reset: day 2 is followed by
  // day 3.
  world.clock.Set(LocalMs(2026, 5, 16, 9));
  EXPECT_EQ(signIn.ClaimSignIn(1, kButton), 3);
}

TEST(SignInDataModuleTest, AClockSetBeforeTheLastClaimCountsAsSignedUntilItPassesThatTime) {
  sniper::test::TempDir dir;
  DailyWorld world(dir.Path(), LocalMs(2026, 5, 10, 12));
  world.Launch();
  ASSERT_EQ(world.SignIn().ClaimSignIn(1, kButton), 1);
  world.clock.Set(LocalMs(2026, 5, 2, 12));
  EXPECT_TRUE(world.SignIn().IsSignedToday());
  EXPECT_EQ(world.SignIn().ClaimSignIn(1, kButton), -1);
  world.clock.Set(LocalMs(2026, 5, 10, 12, 0, 1));
  EXPECT_TRUE(world.SignIn().IsSignedToday());
  // Midnight after the stored claim time opens the next claim, and the spell in the past has cost
  // no day.
  world.clock.Set(LocalMs(2026, 5, 11, 0));
  EXPECT_EQ(world.SignIn().ClaimSignIn(1, kButton), 2);
}

TEST(SignInDataModuleTest, RewardsScaleWithTheCoinUnitAndADayWithoutARowPaysNothing) {
  sniper::test::TempDir dir;
  DailyWorld world(dir.Path());
  world.Seed().SetLevelProgress(3);
  world.Launch();
  // Day 1 pays 30 here against 100 in the first test, which seeds no level progress.
  EXPECT_EQ(world.SignIn().GetSignInReward(1), 30);
  EXPECT_EQ(world.SignIn().GetSignInReward(7), 150);
  EXPECT_EQ(world.SignIn().GetSignInReward(8), 0);
}

TEST(SignInDataModuleTest, TheCountdownRunsToTheNextLocalMidnight) {
  // The clock starts at 23:59:30 in the local time of each offset, so 30 seconds remain in each
  // zone.
  const std::pair<std::int32_t, int> cases[] = {{0, 30}, {8 * 3600, 30}, {-11 * 3600, 30}};
  for (const auto& [offset, expected] : cases) {
    sniper::test::TempDir dir;
    DailyWorld world(dir.Path(), LocalMs(2026, 5, 10, 23, 59, 30, offset), offset);
    world.Launch();
    EXPECT_EQ(world.SignIn().GetSecondsToMidnight(), expected) << offset;
  }
}

TEST(SignInDataModuleTest, AStoredDayCountOutsideTheWeekIsOneErrorAndReadsAsTheNearestDay) {
  // 12 reads as 7 and, as the last claim is dated the day before, the week restarts at day 1. -4
  // reads as 0, which also makes the next claim day 1.
  const std::pair<int, int> cases[] = {{12, 1}, {-4, 1}};
  for (const auto& [stored, next] : cases) {
    sniper::test::TempDir dir;
    DailyWorld world(dir.Path(), LocalMs(2026, 5, 10, 12));
    world.Seed().SetSignInDays(stored);
    world.Seed().SetSignInTime(static_cast<double>(LocalMs(2026, 5, 9, 12) / 1000));
    sniper::test::LogCapture log;
    world.Launch();
    EXPECT_EQ(log.ErrorCount(), 1) << stored;
    EXPECT_EQ(world.SignIn().ClaimSignIn(1, kButton), next) << stored;
  }
}

}  // namespace
}  // namespace sniper::data
