/*
 * Checks when guns, heroes and parts count as unlocked, how the next unlock level is found, and
 * what buying an unlock does to the coins. A test builds a table set, hands it to a GunWorld and
 * calls Launch, which loads the tables and saves free items as unlocked; only then does it
 * question UnlockDataModule. The module and the player store share state: level, coins and flags
 * set in the store decide what the module answers, and unlocks made through the module appear as
 * flags in the store. Reaching an item's level and owning the item are separate answers.
 */
#include <gtest/gtest.h>

#include "tests/data/GunDataFixture.h"
#include "tests/support/LogCapture.h"

namespace sniper::data {
namespace {

using test::GunWorld;
using test::RuleSpec;
using test::TableSet;

// Target types of a level rule, as numbers in the rule table. A value outside these three, such as
// the 9 used further down, makes the load skip the rule.
constexpr int kHero = 1;
constexpr int kGun = 2;
constexpr int kPart = 3;

// Unlock levels 3, 8 and 12 (a gun, a hero and a part), plus free gun 1 and hero 1.
TableSet ThreeUnlockLevels() {
  // The shop, hero and part rows carry an unlock type and cost of their own, and the rules below
  // repeat that cost for a level. Part 10 has neither a cost nor a rule, so it loads as free,
  // while part 11 waits for level 12.
  TableSet tables = test::MinimalTables();
  tables.guns.push_back({.id = 2});
  tables.shops.push_back({.id = 2, .unlockType = 2, .cost = 500});
  tables.heroes.push_back({.id = 2, .unlockType = 1, .cost = 3});
  tables.parts.push_back({.id = 10, .kind = 2, .guns = "1,2"});
  tables.parts.push_back({.id = 11, .kind = 2, .guns = "1,2", .unlockType = 2, .cost = 300, .rank = 2});
  tables.rules = {
      RuleSpec{.id = 1, .level = 3, .targetType = kGun, .targetId = 2, .costType = 2, .cost = 500},
      RuleSpec{.id = 2, .level = 8, .targetType = kHero, .targetId = 2, .costType = 1, .cost = 3},
      RuleSpec{.id = 3, .level = 12, .targetType = kPart, .targetId = 11, .costType = 2, .cost = 300},
  };
  return tables;
}

TEST(UnlockDataModuleTest, UnlockLevelsGivePreviousNextAndProgress) {
  GunWorld world(ThreeUnlockLevels());
  world.Launch();
  const UnlockDataModule& unlocks = world.Unlocks();

  struct Case {
    int level;
    int previous;
    int next;
    float progress;
  };
  // Progress is the share of the way from the previous unlock level to the next: level 5 lies
  // between 3 and 8, so (5 - 3) / (8 - 3) = 0.4. Standing on an unlock level makes it the previous
  // one and restarts at 0. Before the first unlock the previous level is 1, so level 2 gives (2 -
  // 1) / (3 - 1) = 0.5. After the last one, next is 0 for none and progress is 0.
  const Case cases[] = {
      {5, 3, 8, 0.4f}, {8, 8, 12, 0.0f}, {2, 1, 3, 0.5f}, {12, 12, 0, 0.0f}, {1, 1, 3, 0.0f}, {30, 12, 0, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    EXPECT_EQ(unlocks.GetPreviousUnlockLevel(c.level), c.previous);
    EXPECT_EQ(unlocks.GetNextUnlockLevel(c.level), c.next);
    EXPECT_EQ(unlocks.HasNextUnlockLevel(c.level), c.next != 0);
    // Single-precision quotient widened to double.
    EXPECT_EQ(unlocks.GetUnlockProgress(c.level), static_cast<double>(c.progress));
  }
  EXPECT_TRUE(unlocks.IsUnlockLevel(8));
  EXPECT_FALSE(unlocks.IsUnlockLevel(9));
  const UnlockEntry* atEight = unlocks.GetUnlockEntryAtLevel(8);
  ASSERT_NE(atEight, nullptr);
  EXPECT_EQ(atEight->Kind, ItemKind::Hero);
  EXPECT_EQ(atEight->TargetId, 2);
  EXPECT_EQ(atEight->CostType, UnlockCostType::ShowAds);
}

TEST(UnlockDataModuleTest, FreeItemsAreSavedUnlockedAtTheFirstLoad) {
  TableSet tables = ThreeUnlockLevels();
  // A free hero whose rule comes from the level table: unlocked now, reached only at level 20.
  tables.heroes.push_back({.id = 3, .unlockType = 2, .cost = 8000});
  tables.rules.push_back({.id = 4, .level = 20, .targetType = kHero, .targetId = 3, .costType = 0});
  GunWorld world(tables);
  world.Launch();
  PlayerDataCenter& store = world.Store();

  // Flag A is keyed by gun id, flag B by hero id and flag C by part id, so id 1 can appear under
  // two flags without a clash.
  EXPECT_TRUE(store.GetUnlockFlagAOrFalse(1));
  EXPECT_TRUE(store.GetUnlockFlagBOrFalse(1));
  EXPECT_TRUE(store.GetUnlockFlagCOrFalse(10));
  EXPECT_TRUE(store.GetUnlockFlagBOrFalse(3));
  EXPECT_FALSE(store.GetUnlockFlagAOrFalse(2));
  EXPECT_FALSE(store.GetUnlockFlagCOrFalse(11));

  const UnlockDataModule& unlocks = world.Unlocks();
  EXPECT_TRUE(unlocks.IsGunUnlocked(1));
  EXPECT_TRUE(unlocks.IsHeroUnlocked(3));
  EXPECT_FALSE(unlocks.IsHeroUnlockLevelReached(3));
  // The comparison includes the rule's own level: 20 is enough for a rule at level 20.
  store.SetLevelProgress(20);
  EXPECT_TRUE(unlocks.IsHeroUnlockLevelReached(3));
  // Own-row rules are available at every level.
  store.SetLevelProgress(1);
  EXPECT_EQ(unlocks.GetGunUnlockEntry(1)->UnlockLevel, UnlockEntry::kEveryLevel);
  EXPECT_TRUE(unlocks.IsGunUnlockLevelReached(1));
}

TEST(UnlockDataModuleTest, ALevelRuleLocksUntilTheSetterAndCountsFromItsLevel) {
  TableSet tables = test::MinimalTables();
  tables.guns.push_back({.id = 7});
  tables.shops.push_back({.id = 7, .unlockType = 0});
  tables.rules.push_back({.id = 1, .level = 10, .targetType = kGun, .targetId = 7, .costType = 1, .cost = 2});
  GunWorld world(tables);
  world.Launch();
  const UnlockDataModule& unlocks = world.Unlocks();

  // The level rule wins over the shop row's free cost.
  EXPECT_FALSE(unlocks.IsGunUnlocked(7));
  world.Store().SetLevelProgress(9);
  EXPECT_FALSE(unlocks.IsGunUnlockLevelReached(7));
  world.Store().SetLevelProgress(10);
  EXPECT_TRUE(unlocks.IsGunUnlockLevelReached(7));
  // Reaching level 10 only makes the gun available. It stays locked until SetGunUnlocked writes
  // the flag to the store.
  EXPECT_FALSE(unlocks.CheckGunUnlocked(7));
  unlocks.SetGunUnlocked(7);
  EXPECT_TRUE(unlocks.IsGunUnlocked(7));
  EXPECT_TRUE(world.Store().GetUnlockFlagAOrFalse(7));
}

// Paying and unlocking are one step: a spend that fails leaves the item locked and the coins as
// they were; one that succeeds leaves it unlocked.
TEST(UnlockDataModuleTest, BuyingSpendsAndUnlocksTogetherOrNeither) {
  struct Case {
    const char* name;
    ItemKind kind;
    int id;
    int level;
    double coins;
    bool bought;
    double coinsAfter;
  };
  // The price is inclusive: 500 coins buy the 500-coin gun and leave 0, while 499 buy nothing and
  // stay 499. Below the rule's level no amount of coins helps. The hero's cost of 3 is not taken
  // from the coins, so 40 stays 40. An id without a rule succeeds for free because it already
  // counts as unlocked.
  const Case cases[] = {
      {"one coin short", ItemKind::Gun, 2, 3, 499, false, 499},
      {"exactly the price", ItemKind::Gun, 2, 3, 500, true, 0},
      {"more than the price", ItemKind::Gun, 2, 3, 501, true, 1},
      {"below the unlock level", ItemKind::Gun, 2, 2, 5000, false, 5000},
      {"a part one short", ItemKind::Component, 11, 12, 299, false, 299},
      {"a part paid", ItemKind::Component, 11, 12, 300, true, 0},
      {"a video rule costs no coins", ItemKind::Hero, 2, 8, 40, true, 40},
      {"no rule", ItemKind::Gun, 555, 30, 1000, true, 1000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new world per row keeps the coins and unlock flags of one case out of the next.
    GunWorld world(ThreeUnlockLevels());
    world.Launch();
    const UnlockDataModule& unlocks = world.Unlocks();
    world.Store().SetLevelProgress(c.level);
    world.Store().SetCoins(c.coins);
    EXPECT_EQ(unlocks.TryBuyUnlock(c.kind, c.id), c.bought);
    EXPECT_EQ(unlocks.IsUnlocked(c.kind, c.id), c.bought);
    EXPECT_EQ(world.Store().GetCoinsOrZero(), c.coinsAfter);
  }
}

TEST(UnlockDataModuleTest, BuyingWhatIsOwnedCostsNothing) {
  GunWorld world(ThreeUnlockLevels());
  world.Launch();
  world.Store().SetLevelProgress(3);
  // 1200 coins would cover the price twice, so a second charge would show as 200 instead of 700.
  world.Store().SetCoins(1200);
  ASSERT_TRUE(world.Unlocks().TryBuyUnlock(ItemKind::Gun, 2));
  EXPECT_TRUE(world.Unlocks().TryBuyUnlock(ItemKind::Gun, 2));
  EXPECT_EQ(world.Store().GetCoinsOrZero(), 700);
}

TEST(UnlockDataModuleTest, AnItemWithoutRuleIsUnlockedAndReached) {
  GunWorld world(test::MinimalTables());
  world.Launch();
  // No rule gives a null entry, which callers must check, yet the item counts as unlocked and
  // reached.
  EXPECT_EQ(world.Unlocks().GetGunUnlockEntry(555), nullptr);
  EXPECT_TRUE(world.Unlocks().IsGunUnlocked(555));
  EXPECT_TRUE(world.Unlocks().IsPartUnlockLevelReached(555));
  EXPECT_EQ(world.Unlocks().GetUnlockEntry(ItemKind::None, 1), nullptr);
}

TEST(UnlockDataModuleTest, TheCurrentLevelComesFromTheLevelQueryOnceSet) {
  GunWorld world(ThreeUnlockLevels());
  world.Launch();
  // The store's level is not touched here, so both answers follow the query alone: 3 meets gun 2's
  // rule, 2 does not.
  world.Unlocks().SetCurrentLevelQuery([] { return 3; });
  EXPECT_TRUE(world.Unlocks().IsGunUnlockLevelReached(2));
  world.Unlocks().SetCurrentLevelQuery([] { return 2; });
  EXPECT_FALSE(world.Unlocks().IsGunUnlockLevelReached(2));
}

TEST(UnlockDataModuleTest, MissingTargetsAreReportedOnceEachAndTheLoadGoesOn) {
  TableSet tables = ThreeUnlockLevels();
  tables.rules.push_back({.id = 4, .level = 14, .targetType = kGun, .targetId = 99, .costType = 2, .cost = 1});
  tables.rules.push_back({.id = 5, .level = 15, .targetType = kHero, .targetId = 98, .costType = 2, .cost = 1});
  tables.rules.push_back({.id = 6, .level = 16, .targetType = kPart, .targetId = 97, .costType = 2, .cost = 1});
  // No item kind: skipped with its own line.
  tables.rules.push_back({.id = 7, .level = 17, .targetType = 9, .targetId = 1, .costType = 2, .cost = 1});
  // Capturing has to begin before the world is built and launched, because the errors are logged
  // during the load.
  sniper::test::LogCapture log;
  GunWorld world(tables);
  world.Launch();
  EXPECT_EQ(log.ErrorCount(), 4);
  EXPECT_TRUE(log.Contains("99"));
  EXPECT_TRUE(log.Contains("98"));
  EXPECT_TRUE(log.Contains("97"));
  EXPECT_TRUE(world.Guns().IsLoaded());
  // A rule with a missing target still marks its level as an unlock level, while the rule with
  // type 9 leaves no trace at 17.
  EXPECT_TRUE(world.Unlocks().IsUnlockLevel(14));
  EXPECT_FALSE(world.Unlocks().IsUnlockLevel(17));
}

TEST(UnlockDataModuleTest, AuthoredRulesAllNameExistingItemsAndSpreadOverTheLevels) {
  sniper::test::LogCapture log;
  auto world = GunWorld::FromAuthoredContent();
  world->Launch();
  EXPECT_EQ(log.ErrorCount(), 0);
  const UnlockDataModule& unlocks = world->Unlocks();
  EXPECT_GE(unlocks.LevelRuleCount(), 5);
  // None would be reported as 0, so this also demands that some unlock lies above level 1. The
  // next check keeps the last one at level 20 or below.
  EXPECT_GT(unlocks.GetNextUnlockLevel(1), 1);
  EXPECT_FALSE(unlocks.HasNextUnlockLevel(20));
}

}  // namespace
}  // namespace sniper::data
