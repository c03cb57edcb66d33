/*
 * Tests the trial guns: reading the table of builds, choosing one by weight, pacing the offers,
 * applying a build to the preview and saving the one in use. Guns and TrialTableText supply small
 * tables, and TryGunWorld launches the modules over them with scripted random draws and a settable
 * player level. Reload reads the rows and picks a standing offer, GetOfferedConfig decides whether
 * to show it now, and UseTryGun makes a build the current trial. Builds are shared pointers
 * compared by identity, so an equal build read from a save is still a different one.
 */
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "data/level/LevelDataModule.h"
#include "data/modules/TryGunData.h"
#include "data/progress/GamePrefsDataModule.h"
#include "data/server/ServerSettings.h"
#include "data/tables/HitObstacleRow.h"
#include "data/tables/LevelRewardRow.h"
#include "data/tables/LevelRow.h"
#include "data/tables/TrialGunRow.h"
#include "tests/data/GunDataFixture.h"
#include "tests/data/LevelFixture.h"
#include "tests/support/LogCapture.h"

namespace sniper::data {
namespace {

using core::GunAttribute;
using core::GunPartKind;
using test::GunWorld;
using test::TableSet;

constexpr int kLocked = 2;  // paid with coins: not owned until unlocked

// Gun 101 is owned, 102 and 103 are not. Gun 101 takes stocks 201 (owned) and 202 (locked) and
// barrel 301; gun 102 stock 211 and barrel 311; gun 103 stock 221.
TableSet Guns() {
  TableSet tables;
  tables.guns = {{.id = 101}, {.id = 102}, {.id = 103}};
  tables.shops = {{.id = 101}, {.id = 102, .unlockType = kLocked, .cost = 500}, {.id = 103, .unlockType = kLocked, .cost = 900}};
  tables.heroes.push_back({});
  // Kind 2 is a stock and kind 3 a barrel. Parts without an unlock type count as owned, so 202 is
  // the one part the player lacks for gun 101.
  tables.parts = {{.id = 201, .kind = 2, .guns = "101", .mass = 1.0f},
                  {.id = 202, .kind = 2, .guns = "101", .unlockType = kLocked, .cost = 50, .rank = 2, .mass = -1.0f},
                  {.id = 301, .kind = 3, .guns = "101", .range = 10.0f},
                  {.id = 211, .kind = 2, .guns = "102"},
                  {.id = 311, .kind = 3, .guns = "102"},
                  {.id = 221, .kind = 2, .guns = "103"}};
  return tables;
}

// One row of the trial table. Kinds are separated by commas and parts by bars, and the two lists
// pair up by position; rank is the weight in the random pick.
struct TrialSpec {
  int id;
  int gun;
  std::string kinds;
  std::string parts;
  int rank;
};

// Writes the rows as tab-separated lines in the column order of the table, with a leading text
// column.
std::string TrialTableText(const std::vector<TrialSpec>& rows) {
  std::string text;
  for (const TrialSpec& r : rows) {
    text += "trial\t" + std::to_string(r.id) + "\t" + std::to_string(r.gun) + "\t" + r.kinds + "\t" + r.parts + "\t" +
            std::to_string(r.rank) + "\n";
  }
  return text;
}

// Rows 1-3 are eligible with weights 1, 1 and 2; row 4 is a build the player fully owns.
const std::vector<TrialSpec> kTrials = {
    {1, 102, "2,3", "211|311", 1},
    {2, 103, "2", "221", 1},
    {3, 101, "2,3", "202|301", 2},
    {4, 101, "2,3", "201|301", 5},
};

// The progress, unlock, player, gun, level and trial-gun modules over the tables above, with
// scripted random draws and a settable player level.
class TryGunWorld {
 public:
  // Registers the two extra modules and installs their tables before Launch, which loads them. The
  // player level is passed as a callback, so a test can change m_PlayerLevel at any moment.
  explicit TryGunWorld(const std::vector<TrialSpec>& trials = kTrials) : m_World(Guns()) {
    m_World.Register<LevelDataModule>();
    m_World.Register<TryGunData>();
    test::InstallTable<TrialGunRow>(m_World.Tables(), TrialTableText(trials), "TrialGun");
    test::InstallTable<LevelRow>(m_World.Tables(), test::LevelTableText(), "Level");
    test::InstallTable<LevelRewardRow>(m_World.Tables(), test::RewardTableText(), "LevelReward");
    test::InstallTable<HitObstacleRow>(m_World.Tables(), test::kObstacleTableText, "HitObstacle");
    ServerSettings::GetInstance().SetSources({}, [this] { return m_PlayerLevel; });
    Launch();
  }
  // ServerSettings is a shared instance and its callback captures this world, so it has to be
  // cleared before the world is gone.
  ~TryGunWorld() { ServerSettings::GetInstance().SetSources({}, {}); }

  void Launch() {
    m_World.Launch();
    // Set after every launch, so that a relaunched world keeps drawing from the script. Each
    // request is recorded with its range. An empty script answers with the lowest value, which
    // lets Reload make its own pick without a scripted draw; scripted values are returned without
    // a range check.
    Trials().SetRandomSource([this](int min, int maxExclusive) {
      m_Asked.push_back({min, maxExclusive});
      if (m_Draws.empty()) {
        return min;
      }
      const int draw = m_Draws.front();
      m_Draws.pop_front();
      return draw;
    });
  }
  // As after a save and a restart.
  void SaveAndRelaunch() {
    // Saves only the trial module's state, then launches again over the same store, which plays
    // the part of the save file.
    Trials().SaveState(m_World.Store());
    Launch();
  }

  TryGunData& Trials() { return m_World.Component().GetData<TryGunData>(); }
  LevelDataModule& Levels() { return m_World.Component().GetData<LevelDataModule>(); }
  GunWorld& World() { return m_World; }
  void Draw(std::initializer_list<int> draws) { m_Draws.insert(m_Draws.end(), draws); }

  struct Range {
    int min;
    int maxExclusive;
    bool operator==(const Range&) const = default;
  };
  std::vector<Range> m_Asked;
  int m_PlayerLevel = 2;

 private:
  GunWorld m_World;
  std::deque<int> m_Draws;
};

TEST(TryGunData, TheWeightedPickRangesOverTheEligibleWeightsInTableOrder) {
  struct Case {
    int draw;
    int row;
  };
  // Row 4 is owned and drops out, leaving weights 1, 1 and 2, a total of 4. The draw runs from 1
  // to 4 and is matched against the running sums 1, 2 and 4: a draw of 3 passes rows 1 and 2 and
  // lands on row 3, as does 4.
  for (const Case c : {Case{1, 1}, Case{2, 2}, Case{3, 3}, Case{4, 3}}) {
    SCOPED_TRACE(c.draw);
    TryGunWorld world;
    world.Trials().Reload();
    // Forgets the draws made by Reload, so that only the range asked by PickWeighted is compared.
    world.m_Asked.clear();
    world.Draw({c.draw});
    EXPECT_EQ(world.Trials().PickWeighted(), world.Trials().GetConfig(c.row));
    EXPECT_EQ(world.Trials().GetTotalWeight(), 4);
    EXPECT_EQ(world.m_Asked, (std::vector<TryGunWorld::Range>{{1, 5}}));
  }
}

TEST(TryGunData, ABuildThePlayerFullyOwnsIsNeverOffered) {
  TryGunWorld world({{4, 101, "2,3", "201|301", 5}});
  world.Trials().Reload();
  // The row is valid and yields a build; it is ownership of gun 101 with parts 201 and 301 that
  // rules it out.
  ASSERT_NE(world.Trials().GetConfig(4), nullptr);
  EXPECT_FALSE(world.Trials().IsEligible(4));
  EXPECT_EQ(world.Trials().GetOfferedTrial(), nullptr);
  // Once part 202 is owned too, the other build of gun 101 goes the same way.
  TryGunWorld other;
  other.World().Unlocks().SetPartUnlocked(202);
  other.Trials().Reload();
  EXPECT_FALSE(other.Trials().IsEligible(3));
  EXPECT_TRUE(other.Trials().IsEligible(1));
}

TEST(TryGunData, TheBuildJustTakenIsLeftOutOfTheNextPickAndAnEmptyPickEndsTheOffersOfTheRun) {
  TryGunWorld world({{2, 103, "2", "221", 1}});
  TryGunData& trials = world.Trials();
  trials.Reload();
  const TryGunData::ConfigPtr offer = trials.GetOfferedTrial();
  ASSERT_EQ(offer, trials.GetConfig(2));
  // Taking the only build leaves nothing to pick from: the next pick has a total weight of 0 and
  // clears the offer.
  trials.UseTryGun(offer, TryGunData::kMenuPlace);
  trials.RepickIfOffered();
  EXPECT_EQ(trials.GetOfferedTrial(), nullptr);
  EXPECT_EQ(trials.GetTotalWeight(), 0);
  // Still not owned, but only a new start picks again.
  trials.RepickIfOffered();
  EXPECT_EQ(trials.GetOfferedTrial(), nullptr);
  EXPECT_EQ(trials.GetOfferedConfig(), nullptr);
}

TEST(TryGunData, APlayerAtTheFirstLevelIsNeverOffered) {
  TryGunWorld world;
  world.m_PlayerLevel = 1;
  world.Trials().Reload();
  // The offer itself exists; the level is checked when GetOfferedConfig is asked, not when the
  // build is picked.
  ASSERT_NE(world.Trials().GetOfferedTrial(), nullptr);
  for (int i = 0; i < 5; ++i) {
    // 0 is the draw that offers, so nothing but the level can hold the offer back.
    world.Draw({0});
    EXPECT_EQ(world.Trials().GetOfferedConfig(), nullptr);
  }
  world.m_PlayerLevel = 2;
  world.Draw({0});
  EXPECT_EQ(world.Trials().GetOfferedConfig(), world.Trials().GetOfferedTrial());
}

TEST(TryGunData, EachPacingDrawStartsAPeriodAndOffersWithQuotaOverPeriod) {
  TryGunWorld world;
  TryGunData& trials = world.Trials();
  trials.Reload();
  // The draws and ranges below are worked out for one offer in a period of three and need new
  // values if these constants change.
  static_assert(TryGunData::kPacingQuota == 1 && TryGunData::kPacingPeriod == 3);
  // Draws over 0..2: only 0 of three offers. A counted offer does not use the period up, as the
  // window position never moves.
  for (const auto& [draw, offered] : std::vector<std::pair<int, bool>>{{0, true}, {1, false}, {2, false}, {0, true}}) {
    SCOPED_TRACE(draw);
    world.m_Asked.clear();
    world.Draw({draw});
    EXPECT_EQ(trials.GetOfferedConfig() != nullptr, offered);
    EXPECT_EQ(world.m_Asked, (std::vector<TryGunWorld::Range>{{0, 3}}));
    trials.CountOffer();
    // The count stays at 1 over four rounds because each GetOfferedConfig call begins a new
    // period, which clears it before CountOffer adds one.
    EXPECT_EQ(trials.GetPeriodOfferCount(), 1);
  }
}

TEST(TryGunData, TheRandomQuotaIsCertainWhenFewerSlotsThanOffersAreLeft) {
  struct Case {
    int left, slots, draw;
    bool result;
  };
  // The draw passes when it is below the offers left: with 1 of 3 left 0 passes and 2 fails, with
  // 2 of 3 left 1 passes and 2 fails. Where offers outnumber the slots, or no slot remains, the
  // answer is yes.
  for (const Case c : {Case{1, 3, 0, true}, Case{1, 3, 2, false}, Case{2, 3, 1, true}, Case{2, 3, 2, false},
                       Case{2, 1, 0, true}, Case{1, 0, 0, true}, Case{1, -1, 0, true}}) {
    SCOPED_TRACE(testing::Message() << c.left << " of " << c.slots << ", draw " << c.draw);
    TryGunWorld world;
    world.Draw({c.draw});
    EXPECT_EQ(world.Trials().RandomQuota(c.left, c.slots), c.result);
  }
}

TEST(TryGunData, RowsThatYieldNoBuildAreLoggedAndMismatchesOnlyLog) {
  struct Case {
    TrialSpec row;
    bool yields;
  };
  const Case cases[] = {
      {{1, 102, "2,3", "211|x", 1}, false},     // not a number
      {{1, 102, "2,3", "211", 1}, false},       // fewer ids than kinds
      {{1, 102, "2", "211|311", 1}, false},     // more ids than kinds
      {{1, 102, "2,3", "211|999", 1}, false},   // no such part
      {{1, 109, "2", "211", 1}, false},         // no such gun
      {{1, 102, "3,2", "211|311", 1}, true},    // kinds swapped: a kind and a fit line each
      {{1, 102, "2,3", "201|311", 1}, true},    // a stock of another gun
      {{1, 103, "2,3", "221|311", 1}, true},    // gun 103 has no barrels
  };
  // One expected error count per case, in the same order. The swapped kinds give four: both parts
  // have the wrong kind and both miss the slot they are listed for.
  const int errors[] = {1, 1, 1, 1, 1, 4, 1, 1};
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].row.parts + " on gun " + std::to_string(cases[i].row.gun));
    TryGunWorld world({cases[i].row});
    // Capturing starts after the world has launched, so only messages from Reload are counted.
    sniper::test::LogCapture log;
    world.Trials().Reload();
    EXPECT_EQ(world.Trials().GetConfig(1) != nullptr, cases[i].yields);
    EXPECT_EQ(log.ErrorCount(), errors[i]);
  }
}

TEST(TryGunData, ABuildsKeyHoldsItsSortedPartsAndALaterKindReplacesAnEarlierOne) {
  // Both 201 and 202 are listed as stocks, so 202, the later one, takes the place. Sorting then
  // puts it before barrel 301, although the row names the barrel first.
  TryGunWorld world({{1, 101, "3,2,2", "301|201|202", 1}});
  world.Trials().Reload();
  const TryGunData::ConfigPtr config = world.Trials().GetConfig(1);
  ASSERT_NE(config, nullptr);
  EXPECT_EQ(config->GetKey(), R"({"GunId":101,"PartIds":[202,301]})");
}

TEST(TryGunData, TheTrialPartsGoIntoThePreviewOnly) {
  TryGunWorld world;
  world.Trials().Reload();
  GunLoadout& gun = *world.World().Guns().GetGunLoadout(101);
  // A copy, taken before the trial parts go in, so that the comparison below would notice a change
  // to the equipped side.
  const std::vector<float> equipped = gun.GetEquippedValues();
  world.Trials().ApplyTryGunParts(*world.Trials().GetConfig(3));
  EXPECT_EQ(gun.GetPartState().GetPreviewPart(GunPartKind::GunStock), 202);
  EXPECT_EQ(gun.GetPartState().GetEquippedPart(GunPartKind::GunStock), 201);
  EXPECT_EQ(world.World().Store().GetEquippedPart(101, GunPartKind::GunStock), 201);
  EXPECT_EQ(gun.GetEquippedValues(), equipped);
  // The preview stock 202 brings -1 to the 6.5 and gives 5.5, while stock 201, still equipped, no
  // longer adds its +1 here.
  EXPECT_FLOAT_EQ(gun.GetAttribute(GunAttribute::Mass), 6.5f - 1.0f);
}

TEST(TryGunData, ShowsAndUsesAreCountedPerPlaceAndATrialBringsTheExtraBullets) {
  TryGunWorld world;
  TryGunData& trials = world.Trials();
  trials.Reload();
  trials.CountShow(TryGunData::kMenuPlace);
  trials.CountShow(TryGunData::kResultPlace);
  trials.CountShow(TryGunData::kResultPlace);
  // Showing a trial grants nothing; the extra bullets arrive only with UseTryGun.
  EXPECT_FALSE(world.Levels().HasExtraBullets());
  trials.UseTryGun(trials.GetConfig(1), TryGunData::kResultPlace);
  EXPECT_EQ(trials.GetCurrentTrial(), trials.GetConfig(1));
  EXPECT_TRUE(world.Levels().HasExtraBullets());
  EXPECT_EQ((std::vector<int>{trials.GetMenuShowCount(), trials.GetResultShowCount(), trials.GetMenuUseCount(),
                              trials.GetResultUseCount()}),
            (std::vector<int>{1, 2, 0, 1}));
  trials.ClearCurrentUse();
  EXPECT_EQ(trials.GetCurrentTrial(), nullptr);
  // Clearing ends the current trial only; the last used one remains known.
  EXPECT_EQ(trials.GetLastUsedTrial(), trials.GetConfig(1));
}

TEST(TryGunData, TheTrialInUseAndTheCountersSurviveARestartAsANewBuild) {
  TryGunWorld world;
  world.Trials().Reload();
  world.Trials().CountShow(TryGunData::kMenuPlace);
  world.Trials().UseTryGun(world.Trials().GetConfig(1), TryGunData::kMenuPlace);
  // UseTryGun changes memory only, and the store is written by SaveState.
  EXPECT_EQ(world.World().Store().GetTryGunState(), "");
  world.SaveAndRelaunch();
  TryGunData& trials = world.Trials();
  EXPECT_EQ(world.World().Store().GetTryGunState(), R"({"GunId":102,"PartIds":[211,311]})");
  ASSERT_NE(trials.GetCurrentTrial(), nullptr);
  EXPECT_EQ(trials.GetCurrentTrial()->GetKey(), R"({"GunId":102,"PartIds":[211,311]})");
  // After the restart, current and last used are one and the same object, built from the saved
  // text.
  EXPECT_EQ(trials.GetLastUsedTrial(), trials.GetCurrentTrial());
  EXPECT_EQ(trials.GetMenuShowCount(), 1);
  EXPECT_EQ(trials.GetMenuUseCount(), 1);
  // The read-back build is not the table's: row 1 is eligible again.
  trials.Reload();
  // Both have the same key, but they are separate objects, and the comparison is by pointer.
  EXPECT_NE(trials.GetCurrentTrial(), trials.GetConfig(1));
  EXPECT_TRUE(trials.IsEligible(1));
  // No trial in use saves an empty text.
  trials.ClearCurrentUse();
  world.SaveAndRelaunch();
  EXPECT_EQ(world.World().Store().GetTryGunState(), "");
  EXPECT_EQ(world.Trials().GetCurrentTrial(), nullptr);
}

TEST(TryGunData, ASavedTrialThatCannotBeReadGivesNoTrialAndOneError) {
  // The first text is not JSON; the second is well formed but names gun 109, which the gun table
  // does not have.
  for (const std::string text : {"{not json", R"({"GunId":109,"PartIds":[]})"}) {
    SCOPED_TRACE(text);
    TryGunWorld world;
    world.World().Store().SetTryGunState(text);
    sniper::test::LogCapture log;
    // The constructor has already launched once with an empty state; this second launch reads the
    // text set above and logs the error being counted.
    world.Launch();
    EXPECT_EQ(world.Trials().GetCurrentTrial(), nullptr);
    EXPECT_EQ(log.ErrorCount(), 1);
  }
}

TEST(TryGunData, TheProgressSaveWritesTheTrialState) {
  TryGunWorld world;
  world.Trials().Reload();
  world.Trials().UseTryGun(world.Trials().GetConfig(2), TryGunData::kMenuPlace);
  // Saves through the progress module instead of calling SaveState directly, which shows that the
  // regular save includes the trial state.
  world.World().Component().GetData<GamePrefsDataModule>().SavePrefs();
  EXPECT_EQ(world.World().Store().GetTryGunState(), R"({"GunId":103,"PartIds":[221]})");
  EXPECT_EQ(world.World().Store().GetTryGunValueB(), 1);
}

TEST(TryGunData, RefreshingTheOfferHandsTheStandingOfferToTheShowroom) {
  TryGunWorld world;
  std::vector<TryGunData::ConfigPtr> refreshed;
  world.Trials().SetOfferModelRefresh([&refreshed](const TryGunData::ConfigPtr& config) { refreshed.push_back(config); });
  // Before Reload there is no standing offer, so the callback is not called at all, not even with
  // null.
  world.Trials().RefreshOfferModel();
  EXPECT_TRUE(refreshed.empty());
  world.Trials().Reload();
  world.Trials().RefreshOfferModel();
  EXPECT_EQ(refreshed, std::vector<TryGunData::ConfigPtr>{world.Trials().GetOfferedTrial()});
}

}  // namespace
}  // namespace sniper::data
