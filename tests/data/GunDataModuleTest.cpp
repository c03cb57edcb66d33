/*
 * Checks the lists and lookups GunDataModule builds from the tables: parts per gun and kind, kinds
 * per gun, attribute extremes and the selected part state. Each test fills a TableSet, launches a
 * GunWorld over it and queries Guns(); the last one loads a bare module instead. Where LogCapture
 * is used, the error count separates an ordinary empty answer from a failed lookup.
 */
#include <gtest/gtest.h>

#include <vector>

#include "tests/data/GunDataFixture.h"
#include "tests/support/LogCapture.h"

namespace sniper::data {
namespace {

using core::GunAttribute;
using core::GunPartKind;
using test::GunWorld;
using test::TableSet;

TEST(GunDataModuleTest, PartsAreListedOnceAndByRank) {
  TableSet tables = test::MinimalTables();
  tables.guns.push_back({.id = 3});
  tables.shops.push_back({.id = 3});
  tables.parts.push_back({.id = 50, .kind = 2, .guns = "3", .rank = 5});
  // Names gun 3 twice, yet the part must be listed once.
  tables.parts.push_back({.id = 10, .kind = 2, .guns = "3,3", .rank = 1});
  tables.parts.push_back({.id = 30, .kind = 2, .guns = "3", .rank = 3});
  GunWorld world(tables);
  world.Launch();
  // Sorted by rank 1, 3, 5. GetAllPartInfos keeps the table's order instead, which is why its
  // first entry is 50.
  EXPECT_EQ(world.Guns().GetPartIdsForSlot(3, GunPartKind::GunStock), (std::vector<int>{10, 30, 50}));
  EXPECT_EQ(world.Guns().GetAllPartInfos().size(), 3u);
  EXPECT_EQ(world.Guns().GetAllPartInfos()[0]->Id(), 50);
}

TEST(GunDataModuleTest, AGunsKindsComeInTheOrderOfTheirFirstPart) {
  TableSet tables = test::MinimalTables();
  tables.parts.push_back({.id = 1, .kind = 5, .guns = "1"});
  tables.parts.push_back({.id = 2, .kind = 2, .guns = "1"});
  tables.parts.push_back({.id = 3, .kind = 5, .guns = "1", .rank = 2});
  tables.parts.push_back({.id = 4, .kind = 3, .guns = "1"});
  // A gun without a gun row still gets its lists.
  tables.parts.push_back({.id = 5, .kind = 4, .guns = "1,40"});
  GunWorld world(tables);
  // Made before Launch, so errors logged while loading would count too.
  sniper::test::LogCapture log;
  world.Launch();
  // The parts of gun 1 come as kinds 5, 2, 5, 3, 4; the second 5 adds nothing, which leaves sight,
  // stock, barrel, magazine.
  const std::vector<GunPartKind> expected{GunPartKind::GunSight, GunPartKind::GunStock, GunPartKind::GunBarrel,
                                          GunPartKind::Magazine};
  EXPECT_EQ(world.Guns().GetPartSlotsOfGun(1), expected);
  EXPECT_EQ(world.Guns().GetPartSlotsOfGun(40), std::vector<GunPartKind>{GunPartKind::Magazine});
  EXPECT_EQ(log.ErrorCount(), 0);
  // Part 5 gives gun 40 a kind list, but without a gun row there is no loadout, and asking for one
  // logs an error.
  EXPECT_EQ(world.Guns().GetGunLoadout(40), nullptr);
  EXPECT_EQ(log.ErrorCount(), 1);
  // Counts the four different kinds: the magazine entry is single although it serves guns 1 and
  // 40.
  EXPECT_EQ(world.Guns().GetAllSlotEntries().size(), 4u);
}

TEST(GunDataModuleTest, AKindOrGunWithoutPartsHasAnEmptyListWithoutError) {
  TableSet tables = test::MinimalTables();
  tables.parts.push_back({.id = 1, .kind = 5, .guns = "1"});
  GunWorld world(tables);
  world.Launch();
  sniper::test::LogCapture log;
  EXPECT_TRUE(world.Guns().GetPartIdsForSlot(1, GunPartKind::Laser).empty());
  EXPECT_TRUE(world.Guns().GetPartIdsForSlot(77, GunPartKind::GunSight).empty());
  EXPECT_TRUE(world.Guns().GetPartSlotsOfGun(77).empty());
  EXPECT_EQ(log.ErrorCount(), 0);
  // Both lookups return null for an unknown id, but together they log a single error.
  EXPECT_EQ(world.Guns().GetPartInfo(99), nullptr);
  EXPECT_EQ(world.Guns().FindPartInfo(99), nullptr);
  EXPECT_EQ(log.ErrorCount(), 1);
}

// One zero part per gun, so each gun's range is its own base values.
TableSet TwoGuns(float recoilA, float lensA, float recoilB, float lensB) {
  TableSet tables;
  tables.heroes.push_back({});
  tables.guns.push_back({.id = 1, .recoil = recoilA, .lensFov = lensA});
  tables.guns.push_back({.id = 2, .recoil = recoilB, .lensFov = lensB});
  tables.shops.push_back({.id = 1});
  tables.shops.push_back({.id = 2});
  // One row fits both guns. The part is needed because a gun without parts reports maximum 0 and
  // minimum infinity, which would hide its base values.
  tables.parts.push_back({.id = 9, .kind = 1, .guns = "1,2"});
  return tables;
}

// Each position is compared on its own, so the results can come from different guns: recoil 10 and
// 8 give 10 from the first, lens 4 and 6 give 6 from the second. The worlds sit in separate blocks
// because a world's destructor resets the shared registrar.
TEST(GunDataModuleTest, AttributeExtremesAcrossGunsMatchByPosition) {
  {
    GunWorld world(TwoGuns(10, 4, 8, 6));
    world.Launch();
    const std::vector<float> highest = world.Guns().GetHighestAttributeValues();
    ASSERT_EQ(highest.size(), 5u);
    EXPECT_FLOAT_EQ(highest[0], 10.0f);
    EXPECT_FLOAT_EQ(highest[1], 6.0f);
  }
  {
    GunWorld world(TwoGuns(2, 1, 3, 0));
    world.Launch();
    const std::vector<float> lowest = world.Guns().GetLowestAttributeValues();
    ASSERT_EQ(lowest.size(), 5u);
    EXPECT_FLOAT_EQ(lowest[0], 2.0f);
    EXPECT_FLOAT_EQ(lowest[1], 0.0f);
  }
  {
    // Tables without rows are valid: the extremes are empty, not zeros, and the current gun id is
    // -1.
    TableSet none;
    GunWorld world(none);
    world.Launch();
    EXPECT_TRUE(world.Guns().GetHighestAttributeValues().empty());
    EXPECT_EQ(world.Guns().GetCurrentGunId(), -1);
  }
}

TEST(GunDataModuleTest, PartAttributeExtremesSpanEveryPartWithTheAttribute) {
  TableSet tables = test::MinimalTables();
  tables.parts.push_back({.id = 1, .kind = 2, .guns = "1", .recoil = 2.0f, .range = 900.0f});
  tables.parts.push_back({.id = 2, .kind = 3, .guns = "1", .recoil = 5.0f, .range = 100.0f});
  tables.parts.push_back({.id = 3, .kind = 4, .guns = "1", .recoil = 1.0f, .range = 50.0f});
  GunWorld world(tables);
  world.Launch();
  // The part chooses which attributes are compared, not which parts: recoil 2, 5 and 1 span three
  // kinds and give maximum 5 and minimum 1.
  const GunPartModel& part = *world.Guns().GetPartInfo(1);
  // Line order: Recoil, ReloadTime, SniperLens, Mass, Range.
  EXPECT_EQ(world.Guns().GetPartAttributeMaxValues(part), (std::vector<float>{5.0f, 0.0f, 0.0f, 0.0f, 900.0f}));
  EXPECT_EQ(world.Guns().GetPartAttributeMinValues(part), (std::vector<float>{1.0f, 0.0f, 0.0f, 0.0f, 50.0f}));
}

TEST(GunDataModuleTest, TheSelectedPartStateIsTheLoadoutsOwn) {
  TableSet tables = test::MinimalTables();
  tables.parts.push_back({.id = 1, .kind = 2, .guns = "1"});
  tables.parts.push_back({.id = 2, .kind = 2, .guns = "1", .rank = 2});
  GunWorld world(tables);
  world.Launch();
  EXPECT_EQ(world.Guns().GetCurrentPartState(), nullptr);
  world.Guns().SelectGunPartState(1);
  // Compares addresses, since a copy would lose the preview: part 2 set through the selected state
  // must be visible through the loadout.
  ASSERT_EQ(world.Guns().GetCurrentPartState(), &world.Guns().GetGunLoadout(1)->GetPartState());
  world.Guns().GetCurrentPartState()->SetPreviewPart(GunPartKind::GunStock, 2);
  EXPECT_EQ(world.Guns().GetGunLoadout(1)->GetPartState().GetPreviewPart(GunPartKind::GunStock), 2);
  sniper::test::LogCapture log;
  // An unknown gun logs an error and leaves the earlier selection in place.
  world.Guns().SelectGunPartState(55);
  EXPECT_EQ(log.ErrorCount(), 1);
  EXPECT_EQ(world.Guns().GetCurrentPartState(), &world.Guns().GetGunLoadout(1)->GetPartState());
}

TEST(GunDataModuleTest, AMissingPlayerModuleLeavesTheGunModuleEmptyWithOneError) {
  // Stands outside any GunWorld, so Load finds no player module; it must stop with one error and
  // stay unloaded.
  GunDataModule alone;
  sniper::test::LogCapture log;
  alone.Load();
  EXPECT_EQ(log.ErrorCount(), 1);
  EXPECT_FALSE(alone.IsLoaded());
  EXPECT_TRUE(alone.GetAllGunLoadouts().empty());
}

}  // namespace
}  // namespace sniper::data
