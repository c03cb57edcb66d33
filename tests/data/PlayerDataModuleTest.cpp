/*
 * Checks how the player module finds the current gun and hero, builds the aim sensitivity from the
 * player's setting and the gun's row, and presents hero attributes. The tests fill small tables in
 * memory, launch a GunWorld over them and compare the answers with the rows. Changes made through
 * Seed come before the launch and act as an earlier save, while changes through Store happen in
 * the running game.
 */
#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include "data/gunmodel/HeroAttributeEntry.h"
#include "tests/data/GunDataFixture.h"
#include "tests/support/LogCapture.h"

namespace sniper::data {
namespace {

using test::GunWorld;
using test::TableSet;

// Gives the two guns different sensitivities, 0.6 and 0.45, so that a test can tell which row was
// read. Gun and shop rows are added in pairs with equal ids; a test that renumbers one has to
// renumber the other.
TableSet TwoGunsTwoHeroes() {
  TableSet tables = test::MinimalTables();
  tables.guns[0].sentivity = 0.6f;
  tables.guns.push_back({.id = 2, .sentivity = 0.45f, .shootInterval = 0.9f, .sound = 10004});
  tables.shops.push_back({.id = 2});
  tables.heroes.push_back({.id = 2, .enumName = "Hero_Ghost", .accuracy = 0.25f, .reward = 0.2f});
  return tables;
}

TEST(PlayerDataModuleTest, AFreshInstallUsesGunOneHeroOneAndHalfSensitivity) {
  GunWorld world(TwoGunsTwoHeroes());
  world.Launch();
  const PlayerDataModule& players = world.Players();
  ASSERT_NE(players.GetCurrentGunInfo(), nullptr);
  EXPECT_EQ(players.GetCurrentGunInfo()->GetGunId(), 1);
  ASSERT_NE(players.GetCurrentHeroInfo(), nullptr);
  EXPECT_EQ(players.GetCurrentHeroInfo()->GetHeroId(), 1);
  EXPECT_FLOAT_EQ(players.Sensitivity.PlayerSensitivity, 0.5f);
  EXPECT_FLOAT_EQ(players.Sensitivity.GunSensitivity, 0.6f);
  EXPECT_EQ(world.Guns().GetCurrentGunId(), 1);
}

TEST(PlayerDataModuleTest, TheCurrentGunOperationsReadTheSavedGunAfresh) {
  GunWorld world(TwoGunsTwoHeroes());
  world.Launch();
  // The gun is switched in the store alone, without telling the module. Shoot interval and sound
  // follow at once because they are looked up per call, but the sensitivity is a stored copy that
  // stays at 0.6 until InitAimSensitivity runs.
  world.Store().SetCurrentGun(2);
  EXPECT_FLOAT_EQ(world.Players().GetCurrentGunShootInterval(), 0.9f);
  EXPECT_EQ(world.Players().GetCurrentGunSoundId(), 10004);
  // The sensitivity record is rebuilt only on request.
  EXPECT_FLOAT_EQ(world.Players().Sensitivity.GunSensitivity, 0.6f);
  world.Players().InitAimSensitivity();
  EXPECT_FLOAT_EQ(world.Players().Sensitivity.GunSensitivity, 0.45f);
}

TEST(PlayerDataModuleTest, ASavedCurrentGunWithoutRowMeansTheFirstGunInBothModules) {
  TableSet tables = TwoGunsTwoHeroes();
  tables.guns[0].id = 101;
  tables.shops[0].id = 101;
  tables.guns[1].id = 102;
  tables.shops[1].id = 102;
  GunWorld world(tables);
  // No gun has id 999, nor id 1 after the renumbering, so the fallback has to be the first row,
  // 101, and not a fixed id. Both modules must agree on it, and the bad id is logged once, not
  // once per module.
  world.Seed().SetCurrentGun(999);
  sniper::test::LogCapture log;
  world.Launch();
  EXPECT_EQ(log.CountContaining(engine::log::Level::Error, "999"), 1);
  ASSERT_NE(world.Players().GetCurrentGunInfo(), nullptr);
  EXPECT_EQ(world.Players().GetCurrentGunInfo()->GetGunId(), 101);
  EXPECT_EQ(world.Guns().GetCurrentGunId(), 101);
  EXPECT_EQ(world.Guns().GetCurrentGunLoadout()->GetGunId(), 101);
  EXPECT_EQ(world.Guns().BuildCurrentGunConfig()->GunId, 101);
  EXPECT_FLOAT_EQ(world.Players().Sensitivity.GunSensitivity, 0.6f);
}

TEST(PlayerDataModuleTest, AFreshInstallOfTheAuthoredContentUsesItsFirstGun) {
  sniper::test::LogCapture log;
  auto world = GunWorld::FromAuthoredContent();
  world->Launch();
  // Having no saved gun is normal on a fresh install, so falling back to gun 101 logs nothing
  // here, unlike a saved id without a row.
  EXPECT_EQ(log.ErrorCount(), 0);
  EXPECT_EQ(world->Players().GetCurrentGunInfo()->GetGunId(), 101);
  EXPECT_EQ(world->Guns().GetCurrentGunId(), 101);
  EXPECT_EQ(world->Players().GetCurrentHeroInfo()->GetHeroId(), 1);
  EXPECT_EQ(world->Guns().BuildCurrentGunConfig()->GunId, 101);
}

TEST(PlayerDataModuleTest, ADebugOverrideAboveZeroReplacesTheGunSensitivity) {
  struct Case {
    float overrideValue;
    float expected;
  };
  for (const Case c : {Case{2.5f, 2.5f}, Case{0.0f, 0.6f}, Case{-1.0f, 0.6f}}) {
    SCOPED_TRACE(c.overrideValue);
    GunWorld world(TwoGunsTwoHeroes());
    world.Launch();
    // The query is installed after the launch has built the record, so InitAimSensitivity must run
    // again to use it. Zero and negative values mean no override and leave the gun's 0.6.
    world.Players().SetSensitivityOverrideQuery([&] { return c.overrideValue; });
    world.Players().InitAimSensitivity();
    EXPECT_FLOAT_EQ(world.Players().Sensitivity.GunSensitivity, c.expected);
  }
}

TEST(PlayerDataModuleTest, SetAimSensitivityChangesTheRecordAndIsReadAtTheNextStart) {
  GunWorld world(TwoGunsTwoHeroes());
  world.Launch();
  world.Players().SetAimSensitivity(0.8f);
  EXPECT_FLOAT_EQ(world.Players().GetAimSensitivity().PlayerSensitivity, 0.8f);
  // A new start would give the default 0.5 if the setter had changed the record alone.
  world.Relaunch();
  EXPECT_FLOAT_EQ(world.Players().Sensitivity.PlayerSensitivity, 0.8f);
}

TEST(PlayerDataModuleTest, TheAimScreenPointStartsAtTheIntegerHalfOfTheScreen) {
  EXPECT_EQ(PlayerDataModule(1080, 1920).AimScreenPoint, glm::vec3(540.0f, 960.0f, 0.0f));
  // Odd sizes round down: 1081 / 2 is 540 and 1921 / 2 is 960, with no half pixel left over.
  EXPECT_EQ(PlayerDataModule(1081, 1921).AimScreenPoint, glm::vec3(540.0f, 960.0f, 0.0f));
  const PlayerDataModule module;
  EXPECT_EQ(module.AimScreenPoint, glm::vec3(540.0f, 960.0f, 0.0f));
  ASSERT_EQ(module.AimHits.size(), 1u);
  EXPECT_TRUE(module.AimHits[0].IsEmpty());
  EXPECT_EQ(module.PlayerEntityRef, PlayerDataModule::kNoEntity);
  EXPECT_FALSE(module.ShotHitCollider.WasSet());
}

TEST(PlayerDataModuleTest, LookupsBeforeTheLoadLogAndLookupsOfUnknownIdsDoNot) {
  GunWorld world(TwoGunsTwoHeroes());
  // A lookup in a module that was never loaded is a mistake in call order and logs an error; an
  // unknown id after the load is an ordinary miss and just returns null.
  PlayerDataModule unloaded;
  {
    sniper::test::LogCapture log;
    EXPECT_EQ(unloaded.GetCurrentGunInfo(), nullptr);
    EXPECT_EQ(unloaded.GetHeroInfo(1), nullptr);
    EXPECT_EQ(log.ErrorCount(), 2);
  }
  world.Launch();
  sniper::test::LogCapture log;
  EXPECT_EQ(world.Players().GetGunInfo(77), nullptr);
  EXPECT_EQ(world.Players().GetHeroInfo(77), nullptr);
  EXPECT_TRUE(world.Players().HasHero(2));
  EXPECT_FALSE(world.Players().HasHero(77));
  // The current hero is looked up from the store per call, and an id without a row gives null here
  // instead of the first hero.
  world.Store().SetCurrentActor(77);
  EXPECT_EQ(world.Players().GetCurrentHeroInfo(), nullptr);
  EXPECT_EQ(log.ErrorCount(), 0);
}

TEST(PlayerDataModuleTest, HeroEntriesShowArmourInvertedAccuracyAndRewardPercent) {
  TableSet tables = TwoGunsTwoHeroes();
  tables.heroes.push_back({.id = 3, .armor = 30, .accuracy = 1.0f, .reward = 0.5f});
  tables.heroes.push_back({.id = 4, .armor = 0, .accuracy = 0.0f, .reward = 0.0f});
  GunWorld world(tables);
  world.Launch();
  const HeroInfo* third = world.Players().GetHeroInfo(3);
  ASSERT_NE(third, nullptr);
  // Accuracy is shown as 1 minus the table value, so hero 3 with 1.0 shows 0 and hero 4 with 0.0
  // shows 1. Armour and reward pass through unchanged; the percent sign appears only in the
  // entry's text.
  EXPECT_EQ(third->GetAttributeValues(), (std::vector<float>{30.0f, 0.0f, 0.5f}));
  const auto entries = third->BuildAttributeEntries();
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_EQ(entries[2]->GetValueText(), "50%");
  EXPECT_TRUE(entries[1]->IsHigherBetter());
  EXPECT_FLOAT_EQ(world.Players().GetHeroInfo(4)->GetAttributeValues()[1], 1.0f);
}

TEST(PlayerDataModuleTest, TheHeroNameComesFromItsTextIdAndAnUnknownNameLogs) {
  TableSet tables = TwoGunsTwoHeroes();
  tables.heroes.push_back({.id = 3, .enumName = "Hero_Nobody"});
  GunWorld world(tables);
  world.Launch();
  // Text 141 is added after the launch and still found, so the name is resolved when asked for and
  // not stored at load.
  world.Localization().AddRawString("141", "Ghost");
  EXPECT_EQ(world.Players().GetHeroInfo(2)->GetHeroNameText(), "Ghost");
  sniper::test::LogCapture log;
  EXPECT_EQ(world.Players().GetHeroInfo(3)->GetHeroNameText(), "");
  EXPECT_EQ(log.ErrorCount(), 1);
}

}  // namespace
}  // namespace sniper::data
