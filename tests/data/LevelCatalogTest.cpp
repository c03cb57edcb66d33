/*
 * Checks the level data module outside a running attempt: layout numbers, rewards, win and failure
 * counters, obstacle effects and loading. Most tests use a LevelWorld, which has already loaded 24
 * generated levels, and change the store, the clock or the fakes before asking the module. Events
 * sent to the bus reach their handlers only when Deliver() is called.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "core/entity/EntityShowData.h"
#include "core/events/GameEvents.h"
#include "core/ids/EntityTypeId.h"
#include "tests/data/LevelFixture.h"
#include "tests/support/LogCapture.h"

namespace sniper::data::test {
namespace {

TEST(LevelCatalog, LayoutNumbersRepeatEveryTenLevelsUpToTheLastLevel) {
  LevelWorld world;
  ASSERT_EQ(world.module.GetMaxLevelId(), 24);
  // Level 11 starts again at layout 1 and level 23 gives 3. Level 30 is first brought down to the
  // last level, 24, and so gives 4; without that step it would give 10.
  const std::pair<int, int> cases[] = {{1, 1}, {10, 10}, {11, 1}, {23, 3}, {24, 4}, {30, 4}};
  for (const auto& [level, layout] : cases) {
    EXPECT_EQ(world.module.GetLayoutNumber(level), layout) << level;
  }
}

TEST(LevelCatalog, ASavedLevelBeyondTheLastPlaysTheLast) {
  LevelWorld world;
  world.store.SetLevelProgress(30);
  // The saved number is reported unchanged and only the playable level is limited, so progress
  // beyond the end is not lost.
  EXPECT_EQ(world.module.GetCurrentLevelId(), 30);
  EXPECT_EQ(world.module.GetPlayableLevelId(), 24);
  ASSERT_NE(world.module.GetLevelInfo(30), nullptr);
  EXPECT_EQ(world.module.GetLevelInfo(30)->GetId(), 24);
  EXPECT_EQ(world.module.GetCurrentLevelInfo()->GetId(), 24);
  EXPECT_EQ(world.module.GetCurrentSceneAreaId(), 1);
}

TEST(LevelCatalog, NothingStoredMeansLevelOne) {
  LevelWorld world;
  EXPECT_EQ(world.module.GetCurrentLevelId(), 1);
  // The name comes straight from the level row, which the fixture fills with 1000 plus the id.
  EXPECT_EQ(world.module.GetLevelInfo(1)->GetLevelNameText(), "1001");
}

TEST(LevelCatalog, PerTargetRewardsFollowTheFirstWinGold) {
  struct Case {
    int passTargets;
    double hero;
    double reward;
    double scaled;
  };
  // The gold is divided among the targets and then raised by the hero share: 100 / 4 = 25, and 25
  // * 1.2 = 30. The scaled rewards are half of that. Zero targets must give 0 instead of a
  // division by zero.
  const Case cases[] = {{4, 0.2, 30.0, 15.0}, {4, 0.0, 25.0, 12.5}, {1, 0.0, 100.0, 50.0}, {0, 0.2, 0.0, 0.0}};
  for (const Case& c : cases) {
    LevelWorld world;
    // Both values are set after the module has loaded, so the reward has to be worked out when it
    // is asked for.
    world.scenes.passTargets = c.passTargets;
    world.outside.heroReward = c.hero;
    EXPECT_DOUBLE_EQ(world.module.GetFirstWinGold(1), 100.0);
    EXPECT_DOUBLE_EQ(world.module.GetTargetReward(1), c.reward) << c.passTargets;
    EXPECT_DOUBLE_EQ(world.module.GetTargetRewardScaledA(1), c.scaled) << c.passTargets;
    EXPECT_DOUBLE_EQ(world.module.GetTargetRewardScaledB(1), c.scaled) << c.passTargets;
  }
}

TEST(LevelCatalog, CoinUnitAndRewardOfThePlayableLevel) {
  LevelWorld world;
  world.store.SetLevelProgress(3);
  // Level 3 has a first-win gold of 10 * 3 = 30, and 30 over the 4 default targets is 7.5.
  EXPECT_DOUBLE_EQ(world.module.GetLevelCoinUnit(), 30.0);
  EXPECT_DOUBLE_EQ(world.module.GetPlayableLevelTargetReward(), 7.5);
  sniper::test::LogCapture log;
  // Unlike a level lookup, the gold of an id beyond the table is not taken from the last level: it
  // is 0 with one error.
  EXPECT_DOUBLE_EQ(world.module.GetFirstWinGold(99), 0.0);
  EXPECT_EQ(log.ErrorCount(), 1);
}

TEST(LevelCatalog, WinsAndFailuresCountAndReachTheStoreOnSave) {
  LevelWorld world;
  world.module.CountFailure();
  world.module.CountFailure();
  world.module.CountFailure();
  world.module.CountWin();
  // A win ends the run of failures and a failure ends the run of wins, while the counts for today
  // keep adding up.
  EXPECT_EQ(world.module.GetConsecutiveFailCount(), 0);
  EXPECT_EQ(world.module.GetConsecutiveWinCount(), 1);
  EXPECT_EQ(world.module.GetTodayFailCount(), 3);
  EXPECT_EQ(world.module.GetTodayWinCount(), 1);
  world.module.CountFailure();
  EXPECT_EQ(world.module.GetConsecutiveWinCount(), 0);
  EXPECT_EQ(world.store.GetLevelValueA(), 0) << "nothing is written before the save";
  world.module.SaveCounters(world.store);
  // After four failures and one win, ending on a failure, A holds today's failures, B today's
  // wins, C the failures in a row and D the wins in a row.
  EXPECT_EQ(world.store.GetLevelValueA(), 4);
  EXPECT_EQ(world.store.GetLevelValueB(), 1);
  EXPECT_EQ(world.store.GetLevelValueC(), 1);
  EXPECT_EQ(world.store.GetLevelValueD(), 0);
}

TEST(LevelCatalog, TodaysCountsStartAfreshOnTheNextLocalDay) {
  LevelWorld world;
  world.module.CountWin();
  world.module.CountFailure();
  // A full day moves the clock to the next date. The win that follows first drops yesterday's
  // counts, so today shows one win and no failure.
  world.clock.AdvanceMs(24LL * 3600 * 1000);
  world.module.CountWin();
  EXPECT_EQ(world.module.GetTodayWinCount(), 1);
  EXPECT_EQ(world.module.GetTodayFailCount(), 0);
  EXPECT_EQ(world.module.GetConsecutiveWinCount(), 1);
  world.module.ResetDayCounters();
  EXPECT_EQ(world.module.GetTodayWinCount(), 0);
}

TEST(LevelCatalog, CountersAreReadFromTheStoreAtLoad) {
  LevelWorld world;
  // The values are written while the module is loaded. Unloading must not overwrite them, or the
  // second load would read zeros.
  world.store.SetLevelValueD(5);
  world.store.SetLevelValueB(2);
  world.module.Unload();
  EXPECT_FALSE(world.tables.HasDataTable<LevelRow>()) << "unload gives the level table back";
  // Loading needs the level table again, so it has to be installed anew before Load().
  InstallTable<LevelRow>(world.tables, LevelTableText(), "Level");
  world.module.Load();
  EXPECT_EQ(world.module.GetConsecutiveWinCount(), 5);
  EXPECT_EQ(world.module.GetTodayWinCount(), 2);
}

TEST(LevelCatalog, AnObstacleHitShowsItsEffectAndPlaysItsSound) {
  LevelWorld world;
  std::vector<int> effects;
  world.bus.Subscribe(core::ShowEntityRequestEventArgs::EventId(), framework::HandlerKey{&effects, 1},
                      [&](const void*, const framework::GameEventArgs& e) {
                        const auto& request = static_cast<const core::ShowEntityRequestEventArgs&>(e);
                        effects.push_back(request.GetEntityTypeId());
                        EXPECT_EQ(request.GetShowData()->GetPosition(), glm::vec3(1.0f, 2.0f, 3.0f));
                        // The receiver of the request owns the show data and must hand it back to
                        // the pool once it has read it.
                        framework::ReferencePool::Release(request.GetShowData());
                      });
  world.module.PlayObstacleHitEffect(SurfaceKind::Wood, glm::vec3(1.0f, 2.0f, 3.0f));
  world.Deliver();
  EXPECT_EQ(effects, std::vector<int>{static_cast<int>(core::EntityTypeId::Eff_HitWood)});
  EXPECT_EQ(world.outside.sounds, std::vector<core::SoundId>{core::SoundId::battle_hitWood});
  sniper::test::LogCapture log;
  // The obstacle table has rows for wood and stone only, so water logs one error and requests no
  // effect.
  world.module.PlayObstacleHitEffect(SurfaceKind::Water, glm::vec3(0.0f));
  world.Deliver();
  EXPECT_EQ(log.ErrorCount(), 1);
  EXPECT_EQ(effects.size(), 1u);
}

TEST(LevelCatalog, SurfaceKindNamesRoundTrip) {
  for (SurfaceKind kind : {SurfaceKind::None, SurfaceKind::Wood, SurfaceKind::Stone, SurfaceKind::Iron,
                           SurfaceKind::Water}) {
    SurfaceKind parsed = SurfaceKind::None;
    ASSERT_TRUE(FromName(ToString(kind), parsed));
    EXPECT_EQ(parsed, kind);
  }
  // Names are case-sensitive, and a failed parse must leave the caller's value alone.
  SurfaceKind untouched = SurfaceKind::Iron;
  EXPECT_FALSE(FromName("wood", untouched));
  EXPECT_EQ(untouched, SurfaceKind::Iron);
}

TEST(LevelCatalog, MissingTablesStopTheLoadClearly) {
  struct Case {
    const char* name;
    bool level;
    bool reward;
  };
  for (const Case c : {Case{"no level table", false, true}, Case{"no reward table", true, false}}) {
    // The setup is done by hand because LevelWorld installs both tables and loads in its
    // constructor. The registrar is global, so it is cleared first, and again at the end, before
    // the local tables it points to go away.
    core::GameManagerRegistrar::Reset();
    framework::DataTableManager tables;
    core::FrameworkComponents components;
    components.dataTable = &tables;
    core::GameManagerRegistrar::RegisterFrameworkComponents(components);
    if (c.level) {
      InstallTable<LevelRow>(tables, LevelTableText(), "Level");
    }
    if (c.reward) {
      InstallTable<LevelRewardRow>(tables, RewardTableText(), "LevelReward");
    }
    LevelDataModule module;
    module.Init();
    // Init() has to succeed without the tables; the failure belongs to Load().
    EXPECT_THROW(module.Load(), std::runtime_error) << c.name;
    core::GameManagerRegistrar::Reset();
  }
}

}  // namespace
}  // namespace sniper::data::test
