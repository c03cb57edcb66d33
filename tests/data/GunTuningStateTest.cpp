/*
 * Checks how a gun's parts are chosen, previewed, summed, sorted and badged, using worlds built
 * from small in-memory tables. A test adjusts a TableSet, builds a GunWorld from it, optionally
 * writes saved values through Seed(), and then calls Launch(). After that it changes coins,
 * unlocks or level progress and reads the result back from the tuning state, the part model or the
 * saved store. Seeding must come before Launch() where a test is about what loading does with the
 * saved values. Several tests open a LogCapture just before the step of interest, so that the
 * error counts cover that step alone.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "tests/data/GunDataFixture.h"
#include "tests/support/LogCapture.h"

namespace sniper::data {
namespace {

using core::GunAttribute;
using core::GunPartKind;
using test::GunWorld;
using test::TableSet;

// Plain integers for the kind column of the part rows; they have to agree with the GunPartKind
// values, because the tests write rows with these and read slots with the enumeration.
constexpr int kStock = 2;
constexpr int kBarrel = 3;
constexpr int kSight = 5;
constexpr int kBolt = 8;

// Gun 1 (current) and gun 2: free stock 21 and coin stock 22; free barrel 31 and ad barrel 32;
// sight 51 free, 52 and 53 by coins; a fixed bolt 81.
TableSet RefitTables() {
  // Gun 1 comes with the minimal tables, so only gun 2 is added here, together with the shop row
  // that prices it at 100.
  TableSet tables = test::MinimalTables();
  tables.guns.push_back({.id = 2});
  tables.shops.push_back({.id = 2, .unlockType = 2, .cost = 100});
  // The assignment replaces the parts of the minimal tables instead of adding to them, so these
  // rows are the whole part list. Rows without an unlockType are owned from the start, which gives
  // each kind one owned part. The bolt has to stay last, because a test below edits it through
  // parts.back().
  tables.parts = {
      {.id = 21, .kind = kStock, .guns = "1,2", .recoil = -1.0f, .range = 5.0f},
      {.id = 22, .kind = kStock, .guns = "1,2", .unlockType = 2, .cost = 300, .rank = 2, .recoil = -3.0f, .range = 5.0f},
      {.id = 31, .kind = kBarrel, .guns = "1,2", .range = 100.0f},
      {.id = 32, .kind = kBarrel, .guns = "1,2", .unlockType = 1, .cost = 2, .rank = 2, .range = 250.0f},
      {.id = 51, .kind = kSight, .guns = "1,2"},
      {.id = 52, .kind = kSight, .guns = "1,2", .unlockType = 2, .cost = 500, .rank = 2, .lensFov = 4.0f},
      {.id = 53, .kind = kSight, .guns = "1,2", .unlockType = 2, .cost = 900, .rank = 3, .lensFov = 8.0f},
      {.id = 81, .kind = kBolt, .guns = "1,2", .canRefit = false},
  };
  return tables;
}

// The loadout is dereferenced without a check, so gunId must be a gun of the tables. The result is
// a reference into the world and must not outlive it.
GunTuningState& StateOf(GunWorld& world, int gunId) { return world.Guns().GetGunLoadout(gunId)->GetPartState(); }

// Nothing is saved beforehand, so launching has to choose a part for each kind and write it to the
// store. This holds for gun 2 as well, although that gun is not unlocked yet.
TEST(GunTuningStateTest, AFirstSeenGunSavesItsFirstCandidates) {
  GunWorld world(RefitTables());
  world.Launch();
  for (int gunId : {1, 2}) {
    SCOPED_TRACE(gunId);
    EXPECT_EQ(world.Store().GetEquippedPart(gunId, GunPartKind::GunStock), 21);
    EXPECT_EQ(world.Store().GetEquippedPart(gunId, GunPartKind::GunBarrel), 31);
    EXPECT_EQ(world.Store().GetEquippedPart(gunId, GunPartKind::GunSight), 51);
    EXPECT_EQ(world.Store().GetEquippedPart(gunId, GunPartKind::Bolt), 81);
    // The live state must agree with the store, and the preview starts out equal to the equipped
    // part.
    EXPECT_EQ(StateOf(world, gunId).GetEquippedPart(GunPartKind::GunSight), 51);
    EXPECT_EQ(StateOf(world, gunId).GetPreviewPart(GunPartKind::GunSight), 51);
  }
}

// Part 53 is kept although nothing here unlocks it: a saved part only has to be among the
// candidates. Part 7 is in no row, so the stock falls back to the first candidate, 21, and the
// store is corrected too, which keeps the bad id from coming back at the next launch.
TEST(GunTuningStateTest, ASavedPartIsKeptAndAVanishedOneFallsBackWithOneError) {
  GunWorld world(RefitTables());
  // Both ids must be saved before Launch(), since that is when saved parts are matched against the
  // tables.
  PlayerDataCenter seed = world.Seed();
  seed.SetEquippedPart(1, GunPartKind::GunSight, 53);
  seed.SetEquippedPart(1, GunPartKind::GunStock, 7);
  // The capture opens before Launch() because the fallback is logged during it. The count of 1
  // also requires that the rest of the launch logs no error.
  sniper::test::LogCapture log;
  world.Launch();
  EXPECT_EQ(log.ErrorCount(), 1);
  EXPECT_TRUE(log.Contains("7"));
  EXPECT_EQ(StateOf(world, 1).GetEquippedPart(GunPartKind::GunSight), 53);
  EXPECT_EQ(StateOf(world, 1).GetEquippedPart(GunPartKind::GunStock), 21);
  EXPECT_EQ(world.Store().GetEquippedPart(1, GunPartKind::GunStock), 21);
}

TEST(GunTuningStateTest, AnAllFixedKindIsSummedButNotRefittable) {
  TableSet tables = RefitTables();
  // The last part is bolt 81. Giving it recoil makes its share visible in the sums below.
  tables.parts.back().recoil = 4.0f;
  GunWorld world(tables);
  world.Launch();
  const GunTuningState& state = StateOf(world, 1);
  const auto& kinds = state.PartKinds();
  // The bolt is listed among all kinds but left out of the refit kinds, because its one candidate
  // has canRefit set to false. Stock, barrel and sight remain, hence the size of 3.
  EXPECT_NE(std::find(kinds.begin(), kinds.end(), GunPartKind::Bolt), kinds.end());
  const auto& refit = state.RefitKinds();
  EXPECT_EQ(std::find(refit.begin(), refit.end(), GunPartKind::Bolt), refit.end());
  EXPECT_EQ(refit.size(), 3u);
  EXPECT_EQ(state.FixedPartIds(), std::vector<int>{81});
  EXPECT_TRUE(state.GetSlot(GunPartKind::Bolt)->AllFixed());
  // Bolt 4 with stock -1 (equipped) or -3 (the minimum).
  EXPECT_FLOAT_EQ(state.SumEquippedAttribute(GunAttribute::Recoil), 3.0f);
  // Barrels and sights have no recoil in these tables, so only the stock choice moves the total: 4
  // - 3 = 1 is the minimum and 4 - 1 = 3 the maximum. The maximum equals the equipped sum because
  // stock 21 is both equipped and the higher of the two.
  EXPECT_FLOAT_EQ(state.SumMinAttribute(GunAttribute::Recoil), 1.0f);
  EXPECT_FLOAT_EQ(state.SumMaxAttribute(GunAttribute::Recoil), 3.0f);
}

// Equipping writes the equipped part and the store but leaves the preview alone; previewing
// changes neither of those. A screen can therefore show a part without committing to it.
TEST(GunTuningStateTest, PreviewAndEquipChangeOnlyTheirOwnSide) {
  GunWorld world(RefitTables());
  world.Launch();
  GunTuningState& state = StateOf(world, 1);
  state.EquipPart(GunPartKind::GunSight, 52);
  EXPECT_EQ(state.GetEquippedPart(GunPartKind::GunSight), 52);
  EXPECT_EQ(world.Store().GetEquippedPart(1, GunPartKind::GunSight), 52);
  EXPECT_EQ(state.GetPreviewPart(GunPartKind::GunSight), 51);
  state.SetPreviewPart(GunPartKind::GunSight, 53);
  EXPECT_EQ(state.GetPreviewPart(GunPartKind::GunSight), 53);
  EXPECT_EQ(state.GetEquippedPart(GunPartKind::GunSight), 52);
  // Only sights set a lens value here, so each sum is that of one part: 8 from the previewed 53
  // and 4 from the equipped 52.
  EXPECT_FLOAT_EQ(state.SumPreviewAttribute(GunAttribute::SniperLens), 8.0f);
  EXPECT_FLOAT_EQ(state.SumEquippedAttribute(GunAttribute::SniperLens), 4.0f);
  // Resetting copies the currently equipped part, so the preview becomes 52 and not 51, the part
  // it showed at launch.
  state.ResetPreview();
  EXPECT_EQ(state.GetPreviewPart(GunPartKind::GunSight), 52);

  sniper::test::LogCapture log;
  // No row has the laser kind, so gun 1 has no slot for it. Each of the two changes logs one error
  // and does nothing else.
  state.EquipPart(GunPartKind::Laser, 1);
  state.SetPreviewPart(GunPartKind::Laser, 1);
  EXPECT_EQ(log.ErrorCount(), 2);
  // Asking about an absent kind is allowed: the lookups answer kNoPart or null, and the error
  // count stays at 2.
  EXPECT_EQ(state.GetEquippedPart(GunPartKind::Laser), GunTuningState::kNoPart);
  EXPECT_EQ(state.GetSlot(GunPartKind::Laser), nullptr);
  EXPECT_EQ(log.ErrorCount(), 2);
}

TEST(GunTuningStateTest, MinAndMaxPartsCompareStrictlySoTheFirstOfEqualsWins) {
  GunWorld world(RefitTables());
  world.Launch();
  const GunTuningState& state = StateOf(world, 1);
  // Both stocks have range 5. With a strict comparison the later 22 never replaces 21, so the
  // maximum and the minimum are the same part.
  EXPECT_EQ(state.GetMaxPart(GunPartKind::GunStock, GunAttribute::Range)->Id(), 21);
  EXPECT_EQ(state.GetMinPart(GunPartKind::GunStock, GunAttribute::Range)->Id(), 21);
  EXPECT_EQ(state.GetMaxPart(GunPartKind::GunSight, GunAttribute::SniperLens)->Id(), 53);
  // Recoil is negative, so the minimum is -3 of stock 22 and not the -1 that is closer to zero.
  EXPECT_EQ(state.GetMinPart(GunPartKind::GunStock, GunAttribute::Recoil)->Id(), 22);
  // Null has two causes here: the gun has no slot of that kind, or its parts carry no such
  // attribute. Callers must check before using the result.
  EXPECT_EQ(state.GetMaxPart(GunPartKind::Laser, GunAttribute::Range), nullptr);
  EXPECT_EQ(state.GetMaxPart(GunPartKind::GunStock, GunAttribute::Damage), nullptr);
}

TEST(GunTuningStateTest, KindsSortUnlockableFirstThenOwnedThenSortKey) {
  GunWorld world(RefitTables());
  // Without coins the parts 22, 52 and 53 are out of reach, which leaves ad barrel 32 as the one
  // part that can be unlocked. The coins are set before Launch() so that the first sort already
  // sees them.
  world.Seed().SetCoins(0);
  world.Launch();
  GunTuningState& state = StateOf(world, 1);
  // Only the ad barrel can be unlocked now: barrel, then the rest by sort key (one owned each).
  EXPECT_EQ(state.PartKinds().front(), GunPartKind::GunBarrel);
  EXPECT_EQ(state.PartKinds(),
            (std::vector<GunPartKind>{GunPartKind::GunBarrel, GunPartKind::GunStock, GunPartKind::GunSight,
                                      GunPartKind::Bolt}));
  // Two more owned sights put the sight kind ahead of the stock.
  world.Unlocks().SetPartUnlocked(52);
  world.Unlocks().SetPartUnlocked(53);
  // The counts and the order are read after an explicit refresh. The barrel stays in front, since
  // an unlockable part outranks any owned count; the sights then have 3 owned against 1 stock.
  state.RefreshSlots();
  EXPECT_EQ(state.GetSlot(GunPartKind::GunSight)->OwnedCount(), 3);
  EXPECT_EQ(state.PartKinds(),
            (std::vector<GunPartKind>{GunPartKind::GunBarrel, GunPartKind::GunSight, GunPartKind::GunStock,
                                      GunPartKind::Bolt}));
  // The refit list follows the same order, with the fixed bolt left out.
  EXPECT_EQ(state.RefitKinds(),
            (std::vector<GunPartKind>{GunPartKind::GunBarrel, GunPartKind::GunSight, GunPartKind::GunStock}));
}

// Gun 3 has a rule for level 5 and the player is still below it, so it reports NoGet; gun 2 has no
// rule and can be bought at once. The states are read directly after each change with no refresh
// between, so they have to follow the store and the unlocks by themselves.
TEST(GunTuningStateTest, TheGunStateFollowsUnlocksLevelsAndTheCurrentGun) {
  TableSet tables = RefitTables();
  tables.guns.push_back({.id = 3});
  tables.shops.push_back({.id = 3, .unlockType = 2, .cost = 100});
  tables.rules.push_back({.id = 1, .level = 5, .targetType = 2, .targetId = 3, .costType = 2, .cost = 100});
  GunWorld world(tables);
  world.Launch();
  EXPECT_EQ(StateOf(world, 1).GetGunState(), ItemState::Equiped);
  EXPECT_EQ(StateOf(world, 2).GetGunState(), ItemState::ActiveNotUnlock);
  EXPECT_EQ(StateOf(world, 3).GetGunState(), ItemState::NoGet);
  world.Unlocks().SetGunUnlocked(2);
  EXPECT_EQ(StateOf(world, 2).GetGunState(), ItemState::UnlockNotEquip);
  EXPECT_TRUE(StateOf(world, 2).IsGunOwned());
  world.Store().SetCurrentGun(2);
  // Only one gun is current. Choosing gun 2 therefore turns gun 1 from Equiped back to
  // UnlockNotEquip, without touching its ownership.
  EXPECT_EQ(StateOf(world, 2).GetGunState(), ItemState::Equiped);
  EXPECT_EQ(StateOf(world, 1).GetGunState(), ItemState::UnlockNotEquip);
}

TEST(GunPartModelTest, EveryPartHasTheFiveEntriesInTheirOrder) {
  GunWorld world(RefitTables());
  world.Launch();
  // Part 51 sets no attribute in its row and still has all five entries, so code that shows them
  // can rely on a fixed number and order.
  const GunPartModel& zero = *world.Guns().GetPartInfo(51);
  std::vector<GunAttribute> kinds;
  for (const PartAttributeEntry* line : zero.GetAttributeLines()) {
    kinds.push_back(line->GetKind());
  }
  EXPECT_EQ(kinds, (std::vector<GunAttribute>{GunAttribute::Recoil, GunAttribute::ReloadTime, GunAttribute::SniperLens,
                                               GunAttribute::Mass, GunAttribute::Range}));
  for (GunAttribute absent : {GunAttribute::ShootSpeed, GunAttribute::Magazine, GunAttribute::Damage,
                              GunAttribute::Penetrate}) {
    EXPECT_FALSE(zero.HasAttribute(absent));
  }
  // The values come in the order of the entries: recoil -3 first, range 5 last, and zeros for the
  // three the row leaves out.
  EXPECT_EQ(world.Guns().GetPartInfo(22)->GetAttributeValues(), (std::vector<float>{-3.0f, 0.0f, 0.0f, 0.0f, 5.0f}));
  EXPECT_FALSE(zero.GetAttributeEntry(GunAttribute::Mass)->IsHigherBetter());

  sniper::test::LogCapture log;
  // For an attribute that parts do not carry, the value getter quietly gives 0, so sums can ask
  // for it freely. The entry getter returns null and logs an error.
  EXPECT_FLOAT_EQ(zero.GetAttributeValue(GunAttribute::Damage), 0.0f);
  EXPECT_EQ(log.ErrorCount(), 0);
  EXPECT_EQ(zero.GetAttributeEntry(GunAttribute::Damage), nullptr);
  EXPECT_EQ(log.ErrorCount(), 1);
}

TEST(GunPartModelTest, TheEntryTitleIsTheLocalizedText) {
  GunWorld world(RefitTables());
  world.Launch();
  // The text is added after the launch and must still appear, so a title cannot be a copy taken
  // while loading.
  world.Localization().AddRawString("95", "Recoil control");
  EXPECT_EQ(world.Guns().GetPartInfo(21)->GetAttributeEntry(GunAttribute::Recoil)->GetTitle(), "Recoil control");
  // The row holds -1.0f and the text is "-1": a whole value is shown without decimals.
  EXPECT_EQ(world.Guns().GetPartInfo(21)->GetAttributeEntry(GunAttribute::Recoil)->GetValueText(), "-1");
}

TEST(GunPartModelTest, CanUnlockNowByCostKindAndCoins) {
  GunWorld world(RefitTables());
  world.Launch();
  const GunPartModel& adBarrel = *world.Guns().GetPartInfo(32);
  const GunPartModel& coinSight = *world.Guns().GetPartInfo(52);
  // Ads cost no coins, so barrel 32 can be unlocked with an empty purse, while sight 52 needs its
  // price of 500.
  world.Store().SetCoins(0);
  EXPECT_TRUE(adBarrel.CanUnlockNow(1));
  EXPECT_EQ(adBarrel.GetUnlockKind(), UnlockCostType::ShowAds);
  EXPECT_FALSE(coinSight.CanUnlockNow(1));
  world.Store().SetCoins(499);
  EXPECT_FALSE(coinSight.CanUnlockNow(1));
  // The price itself is enough: 499 fails and 500 passes.
  world.Store().SetCoins(500);
  EXPECT_TRUE(coinSight.CanUnlockNow(1));
  EXPECT_EQ(coinSight.GetStateFor(1), ItemState::ActiveNotUnlock);
  world.Unlocks().SetPartUnlocked(52);
  // An owned part has nothing left to unlock, so the answer is false again even though the coins
  // still suffice.
  EXPECT_FALSE(coinSight.CanUnlockNow(1));
}

TEST(GunPartModelTest, ALevelRuleAheadMeansNoGet) {
  TableSet tables = RefitTables();
  tables.rules.push_back({.id = 1, .level = 9, .targetType = 3, .targetId = 53, .costType = 2, .cost = 900});
  GunWorld world(tables);
  world.Launch();
  // 5000 coins are far more than the price of 900, so the level rule is all that holds part 53
  // back.
  world.Store().SetCoins(5000);
  const GunPartModel& part = *world.Guns().GetPartInfo(53);
  EXPECT_EQ(part.GetStateFor(1), ItemState::NoGet);
  EXPECT_FALSE(part.CanUnlockNow(1));
  // Reaching exactly level 9 satisfies the rule; the level does not have to be passed.
  world.Store().SetLevelProgress(9);
  EXPECT_EQ(part.GetStateFor(1), ItemState::ActiveNotUnlock);
  EXPECT_TRUE(part.CanUnlockNow(1));
}

TEST(GunPartModelTest, EquippedIsPerGun) {
  GunWorld world(RefitTables());
  world.Launch();
  // The unlock counts for both guns, whereas equipping touches gun 2 alone. The same part model
  // therefore gives different states depending on the gun asked about.
  world.Unlocks().SetPartUnlocked(52);
  StateOf(world, 2).EquipPart(GunPartKind::GunSight, 52);
  const GunPartModel& part = *world.Guns().GetPartInfo(52);
  EXPECT_EQ(part.GetStateFor(2), ItemState::Equiped);
  EXPECT_EQ(part.GetStateFor(1), ItemState::UnlockNotEquip);
  EXPECT_TRUE(part.IsOwnedFor(1));
}

TEST(GunPartModelTest, ADismissedBadgeStaysHiddenUntilReset) {
  GunWorld world(RefitTables());
  world.Seed().SetCoins(0);
  world.Launch();
  GunPartModel& part = *world.Guns().GetPartInfo(52);
  EXPECT_FALSE(part.HasBadge());
  // Dismissing a badge that is not showing must leave no mark; otherwise the badge would stay
  // hidden once the part becomes affordable.
  part.DismissBadge();
  EXPECT_FALSE(part.IsBadgeDismissed());

  GunPartModel& adBarrel = *world.Guns().GetPartInfo(32);
  EXPECT_TRUE(adBarrel.HasBadge());
  adBarrel.DismissBadge();
  EXPECT_FALSE(adBarrel.HasBadge());
  // A refresh recomputes the badge but respects the dismissal. Only a reset clears it, after which
  // barrel 32 shows its badge again.
  adBarrel.RefreshBadge();
  EXPECT_FALSE(adBarrel.HasBadge());
  adBarrel.ResetBadge();
  EXPECT_TRUE(adBarrel.HasBadge());

  // The slot follows the same rules as a single part. Its badge is expected here because barrel 32
  // has just been reset and can still be unlocked.
  GunPartChoice& barrels = *StateOf(world, 1).GetSlot(GunPartKind::GunBarrel);
  EXPECT_TRUE(barrels.HasBadge());
  barrels.DismissBadge();
  barrels.RefreshBadge();
  EXPECT_FALSE(barrels.HasBadge());
  barrels.ResetBadge();
  EXPECT_TRUE(barrels.HasBadge());
}

// A sort key of 0 counts as not set. Part 1 therefore sets nothing, part 2 sets the key to 4, part
// 3 disagrees with 6 and logs the single error, and part 4 agrees again. The slot keeps 4.
TEST(GunPartChoiceTest, CandidatesWithAnotherSortKeyLogOncePerMismatch) {
  TableSet tables = test::MinimalTables();
  tables.parts.push_back({.id = 1, .kind = kStock, .guns = "1", .partSort = 0});
  tables.parts.push_back({.id = 2, .kind = kStock, .guns = "1", .rank = 2, .partSort = 4});
  tables.parts.push_back({.id = 3, .kind = kStock, .guns = "1", .rank = 3, .partSort = 6});
  tables.parts.push_back({.id = 4, .kind = kStock, .guns = "1", .rank = 4, .partSort = 4});
  GunWorld world(tables);
  sniper::test::LogCapture log;
  world.Launch();
  EXPECT_EQ(log.ErrorCount(), 1);
  EXPECT_EQ(StateOf(world, 1).GetSlot(GunPartKind::GunStock)->SortKey(), 4);
}

}  // namespace
}  // namespace sniper::data
