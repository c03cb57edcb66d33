/*
 * Checks when a timed reward box is offered, how an accepted box counts down, what its reward
 * texts are worth and how saved boxes come back. A test seeds the saved state before Launch, so
 * that the launch finds it, then scripts the random draws or moves the clock by hand, which keeps
 * the outcomes independent of chance.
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

TEST(OnlineBoxDataModuleTest, AnOfferNeedsTheFeatureAnOddWinStreakAGoodDrawAndEightySecondsSinceTheLast) {
  struct Case {
    const char* name;
    std::int32_t playerLevel;
    int winStreak;
    int draw;
    bool offered;
  };
  // With the level and streak in order, the first draw decides: 70 still passes and 71 fails. The
  // second scripted draw, 10, then picks type 1.
  const Case cases[] = {
      {"feature closed", ServerSettings::kOnlineBoxLevel - 1, 3, 0, false},
      {"even streak", 5, 2, 0, false},
      {"odd streak, draw 70", 5, 3, 70, true},
      {"odd streak, draw 71", 5, 1, 71, false},
  };
  for (const Case& c : cases) {
    sniper::test::TempDir dir;
    DailyWorld world(dir.Path(), kNoon);
    world.Seed().SetLevelValueD(c.winStreak);
    world.Launch();
    world.playerLevel = c.playerLevel;
    world.Script({c.draw, 10});
    EXPECT_EQ(world.Boxes().TryOfferBox(), c.offered) << c.name;
    EXPECT_EQ(world.Boxes().OfferedType, c.offered ? 1 : 0) << c.name;
  }

  sniper::test::TempDir dir;
  DailyWorld world(dir.Path(), kNoon);
  world.Seed().SetLevelValueD(1);
  world.Launch();
  world.Script({0, 90});
  ASSERT_TRUE(world.Boxes().TryOfferBox());
  EXPECT_EQ(world.Boxes().OfferedType, 2);
  // The attempt at 79 seconds clears OfferedType but does not restart the wait: one second later,
  // 80 after the accepted offer, the next attempt succeeds.
  world.clock.AdvanceMs(79'000);
  EXPECT_FALSE(world.Boxes().TryOfferBox());
  EXPECT_EQ(world.Boxes().OfferedType, 0);
  world.clock.AdvanceMs(1'000);
  EXPECT_TRUE(world.Boxes().TryOfferBox());
}

TEST(OnlineBoxDataModuleTest, WithACrateWaitingTheOfferIsACoinBoxAndOneBoxAtMostIsPending) {
  sniper::test::TempDir dir;
  DailyWorld world(dir.Path(), kNoon);
  world.Seed().SetLevelValueD(1);
  world.Seed().SetOnlineBoxState("4:2:600:1|150~250:2|1");
  world.Launch();
  ASSERT_EQ(world.Boxes().GetPendingBoxes().size(), 1u);
  // A second draw of 90 gave type 2 in the test above; with a type 2 box pending even 99 gives
  // type 1.
  world.Script({0, 99});
  ASSERT_TRUE(world.Boxes().TryOfferBox());
  EXPECT_EQ(world.Boxes().OfferedType, 1);
  EXPECT_EQ(world.Boxes().LastOfferTime, 0.0);
  // The refused add keeps the offer, so the same offer can be added once the claim has emptied the
  // list.
  EXPECT_FALSE(world.Boxes().TryAddOfferedBox());
  ASSERT_TRUE(world.Boxes().ClaimPendingBox(0).has_value());
  EXPECT_FALSE(world.Boxes().ClaimPendingBox(0).has_value());
  EXPECT_TRUE(world.Boxes().TryAddOfferedBox());
  // The weight-0 row is never picked.
  EXPECT_EQ(world.Boxes().GetPendingBoxes()[0].ToText(), "1:1:300:1|100~200:1|300~500");
}

TEST(OnlineBoxDataModuleTest, RewardTextsGiveCoinsScaledByTheTargetRewardOrOtherKindsAsTheyAre) {
  sniper::test::TempDir dir;
  DailyWorld world(dir.Path(), kNoon);
  world.Launch();
  // Level 1 pays 100 for four pass targets: 25 per target.
  struct Case {
    const char* text;
    int draw;
    int kind;
    int amount;
  };
  // Kind 1 multiplies the draw by 25, so 150 gives 3750, while kind 2 keeps its 5. An unreadable
  // kind zeroes both fields; an unreadable amount keeps the kind.
  const Case cases[] = {
      {"1|100~200", 150, 1, 3750}, {"1|100~200", 199, 1, 4975}, {"2|5", 0, 2, 5},
      {"2|5~5", 0, 2, 5},          {"x|5", 0, 0, 0},            {"1|lots", 0, 1, 0},
      {"1|1~2~3", 0, 1, 0},
  };
  sniper::test::LogCapture log;
  for (const Case& c : cases) {
    world.Script({c.draw});
    const BoxReward reward = world.Boxes().ParseBoxReward(c.text);
    EXPECT_EQ(reward.Kind, c.kind) << c.text;
    EXPECT_EQ(reward.Amount, c.amount) << c.text;
  }
  EXPECT_EQ(log.ErrorCount(), 3);
}

TEST(OnlineBoxDataModuleTest, TimeAwayFromTheMenuCountsAndAClockSetBackAddsNoTime) {
  struct Case {
    const char* name;
    std::int64_t awayMs;
    int remaining;
  };
  // Resuming costs a running box one more second: 100 - 30 - 1 = 69, and 100 - 0 - 1 = 99 for the
  // clock set back. A box already past zero loses just the time away: 100 - 500 = -400.
  const Case cases[] = {{"30 s away", 30'000, 69}, {"clock set back", -3'600'000, 99}, {"long away", 500'000, -400}};
  for (const Case& c : cases) {
    sniper::test::TempDir dir;
    DailyWorld world(dir.Path(), kNoon);
    world.Seed().SetOnlineBoxState("1:1:100:1|100~200:1|300~500");
    world.Launch();
    world.Boxes().PauseBoxCountdowns();
    world.clock.AdvanceMs(c.awayMs);
    world.Boxes().ResumeBoxCountdowns();
    EXPECT_EQ(world.Boxes().GetPendingBoxes()[0].RemainingSeconds, c.remaining) << c.name;
    EXPECT_EQ(OnlineBoxDataModule::IsBoxReady(world.Boxes().GetPendingBoxes()[0]), c.remaining <= 0) << c.name;
  }
}

TEST(OnlineBoxDataModuleTest, TheCountdownTicksOnRealTimeInTheMenuAndStopsWhenSaved) {
  sniper::test::TempDir dir;
  {
    DailyWorld world(dir.Path(), kNoon);
    world.Seed().SetOnlineBoxState("3:1:600:1|150:1|300~400");
    world.Launch();
    world.time.SetTimeScale(0.0f);
    world.Boxes().StartBoxCountdown();
    world.Run(3.0);
    EXPECT_EQ(world.Boxes().GetPendingBoxes()[0].RemainingSeconds, 597);
    world.Boxes().PauseBoxCountdowns();
    ASSERT_TRUE(world.Save());
    world.Run(3.0);
    EXPECT_EQ(world.Boxes().GetPendingBoxes()[0].RemainingSeconds, 597);
  }
  // A minute passes between the two launches, yet the box still has 597 seconds: time with the
  // game closed does not count, and the pause mark is not restored.
  DailyWorld later(dir.Path(), kNoon + 60'000);
  later.Launch();
  ASSERT_EQ(later.Boxes().GetPendingBoxes().size(), 1u);
  EXPECT_EQ(later.Boxes().GetPendingBoxes()[0].ToText(), "3:1:597:1|150:1|300~400");
  EXPECT_EQ(later.Boxes().GetPendingBoxes()[0].PausedAt, -1.0);
}

TEST(OnlineBoxDataModuleTest, UnreadableSavedBoxesAreDroppedWithOneErrorAndTheOthersKept) {
  sniper::test::TempDir dir;
  DailyWorld world(dir.Path(), kNoon);
  // The second and third entries are unreadable; they share one error, and box 4 moves up to index
  // 1.
  world.Seed().SetOnlineBoxState("3:1:600:1|150:1|300~400,3:1,x:1:5:a:b,4:2:60:1|150~250:2|1");
  sniper::test::LogCapture log;
  world.Launch();
  EXPECT_EQ(log.ErrorCount(), 1);
  ASSERT_EQ(world.Boxes().GetPendingBoxes().size(), 2u);
  EXPECT_EQ(world.Boxes().GetPendingBoxes()[1].GetBoxId(), 4);
}

}  // namespace
}  // namespace sniper::data
