/*
 * Checks how player progress is kept as text in a tree of data nodes and read back as typed
 * values. Most tests plant raw text under a key, call a PlayerDataCenter getter or setter, and
 * then compare both the returned value and the text left in the node. The fixture's store shares
 * its node tree, event bus and fixed clock with the test body, so queued events and the current
 * day are under the test's control. The last tests cover the number formats themselves and
 * DailyStatsRecorder, which loads from and saves to the same store.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "core/events/EconomyEvents.h"
#include "data/progress/DailyStatsRecorder.h"
#include "data/progress/PlayerDataCenter.h"
#include "data/progress/ProgressText.h"
#include "engine/time/WallClock.h"
#include "framework/datanode/DataNodeManager.h"
#include "framework/event/EventBus.h"
#include "tests/support/LogCapture.h"

namespace sniper::data {
namespace {

using core::GunPartKind;

// The store is built from references and pointers to the three members before it, so it has to
// stay declared last: members are constructed in order and destroyed in reverse.
class ProgressStoreTest : public ::testing::Test {
 protected:
  // 2023-11-14 22:13:20 UTC; two hours east of UTC it is already 2023-11-15 00:13:20 local.
  static constexpr std::int64_t kNowMs = 1'700'000'000'000;

  // Writes the text straight into the node, creating the node if needed. This bypasses the store's
  // own formatting, so blank or malformed text can be planted.
  void Put(std::string_view path, std::string text) { m_Nodes.GetOrAddNode(path)->SetText(std::move(text)); }
  // Gives nullopt both for a node that does not exist and for a node without a value. A test that
  // must tell the two apart asks m_Nodes.GetNode directly.
  std::optional<std::string> Text(std::string_view path) const {
    const framework::DataNode* node = m_Nodes.GetNode(path);
    return node != nullptr ? node->Value() : std::nullopt;
  }

  framework::DataNodeManager m_Nodes;
  framework::EventBus m_Bus;
  // The offset is in seconds: 1,700,000,000 + 7,200 gives 1,700,007,200 as the local epoch second.
  // Local and UTC dates therefore differ, which exposes code that mixes them up.
  engine::FixedWallClock m_Clock{kNowMs, 2 * 3600};
  PlayerDataCenter m_Store{m_Nodes, &m_Bus, &m_Clock};
};

// One row ties a key to the getter that reads it. Results are widened to double so that int, bool
// and float getters fit one table; a bool compares as 1 or 0, and a 32-bit int survives the
// widening exactly.
struct Getter {
  const char* label;
  std::string path;
  std::function<double(PlayerDataCenter&)> read;
  // What the getter must return when its node is blank or absent. It belongs to the getter, not to
  // the key: the Coins key appears twice below, once with 7 and once with 0.
  double fallback;
};

// The paths are spelled out in full because they are not uniform: ReviveCount has no prefix and
// the equipped part carries the prefix twice. A new getter needs a row here to be covered by the
// blank and absent checks.
std::vector<Getter> AllGetters() {
  const std::string named = "PlayerDataCenter.";
  return {
      {"coins", "PlayerDataCenter.Coins", [](PlayerDataCenter& s) { return s.GetCoins(7.0); }, 7.0},
      {"coins or zero", "PlayerDataCenter.Coins", [](PlayerDataCenter& s) { return s.GetCoinsOrZero(); }, 0.0},
      {"level", "PlayerDataCenter.CurLevelIndex", [](PlayerDataCenter& s) { return s.GetLevelProgress(false, 3); }, 3},
      {"gun", "PlayerDataCenter.CurGunId", [](PlayerDataCenter& s) { return s.GetCurrentGunOrOne(); }, 1},
      {"hero", "PlayerDataCenter.CurHeroId", [](PlayerDataCenter& s) { return s.GetCurrentActorOrOne(); }, 1},
      {"sensitivity", "PlayerDataCenter.HeroGunSentivity",
       [](PlayerDataCenter& s) { return s.GetPlayerFloatOrHalf(); }, 0.5},
      {"gun flag", "PlayerDataCenter.UnlockGun_105", [](PlayerDataCenter& s) { return s.GetUnlockFlagA(105, true); }, 1},
      {"hero flag", "PlayerDataCenter.UnlockHero_2", [](PlayerDataCenter& s) { return s.GetUnlockFlagBOrFalse(2); }, 0},
      {"part flag", "PlayerDataCenter.UnlockComponent_9", [](PlayerDataCenter& s) { return s.GetUnlockFlagCOrFalse(9); },
       0},
      {"sign-in time", "PlayerDataCenter.SignInTimeZQ4", [](PlayerDataCenter& s) { return s.GetSignInTimeOrOne(); }, 1},
      {"sign-in days", "PlayerDataCenter.SignInDayCountZQ4", [](PlayerDataCenter& s) { return s.GetSignInDaysOrZero(); },
       0},
      {"clock time", "PlayerDataCenter.ZeroUpdateTime", [](PlayerDataCenter& s) { return s.GetClockTaskTimeOrZero(); },
       0},
      {"bridge time", "PlayerDataCenter.PlayerTimeZQ4", [](PlayerDataCenter& s) { return s.GetBridgeTimeRaw(); }, 1},
      {"revive", "ReviveCount", [](PlayerDataCenter& s) { return s.GetReviveCountOrOne(); }, 1},
      {"equipped part", "PlayerDataCenter.PlayerDataCenter.CurPartComponent_105_GunStock",
       [](PlayerDataCenter& s) { return s.GetEquippedPart(105, GunPartKind::GunStock); }, -1},
      {"airdrop", named + "AirdropId", [](PlayerDataCenter& s) { return s.GetAirdropCount(); }, 0},
      {"clock state", named + "UpdateTime",
       [](PlayerDataCenter& s) { return static_cast<double>(s.GetClockTaskState()); }, 0},
      {"add coin", named + "ConvertCoinTimes", [](PlayerDataCenter& s) { return s.GetAddCoinCount(); }, 0},
      {"remark", named + "RemarkInfo", [](PlayerDataCenter& s) { return s.GetRemarkState(); }, 0},
      {"guidance", named + "GuidanceStage", [](PlayerDataCenter& s) { return s.GetGuidanceStep(); }, 1},
      {"guidance done", named + "IsFinishGuidance", [](PlayerDataCenter& s) { return s.GetGuidanceDone(); }, 0},
      {"try gun A", named + "ResultUseTryGunTimes", [](PlayerDataCenter& s) { return s.GetTryGunValueA(); }, 0},
      {"try gun D", named + "MainShowTryGunTimes", [](PlayerDataCenter& s) { return s.GetTryGunValueD(); }, 0},
      {"day fails", named + "CurDayFailCount", [](PlayerDataCenter& s) { return s.GetLevelValueA(); }, 0},
      {"win streak", named + "ContinuousWinCount", [](PlayerDataCenter& s) { return s.GetLevelValueD(); }, 0},
      {"rv total", named + "ShowRVAdsCount", [](PlayerDataCenter& s) { return s.GetStatsInt2(); }, 0},
      {"rv today", named + "TodayRVAdsCnt", [](PlayerDataCenter& s) { return s.GetStatsInt4(); }, 0},
      {"inter today", named + "TodayInterAdsCnt", [](PlayerDataCenter& s) { return s.GetStatsInt5(); }, 0},
      {"video stamp", named + "NewUserRegTime_Video", [](PlayerDataCenter& s) { return s.GetDayStampA(); }, 0},
      {"inter stamp", named + "NewUserRegTime_Int", [](PlayerDataCenter& s) { return s.GetDayStampB(); }, 0},
  };
}

// A fallback is an answer, not a stored value. If a getter wrote it back, a later call with a
// different fallback would get the earlier one.
TEST_F(ProgressStoreTest, BlankValuesGiveTheFallbackAndStayBlank) {
  for (const Getter& getter : AllGetters()) {
    for (const char* blank : {"", "   ", "\t"}) {
      Put(getter.path, blank);
      EXPECT_EQ(getter.read(m_Store), getter.fallback) << getter.label << " '" << blank << "'";
      // The second read would show a first read that had changed the node or cached something.
      EXPECT_EQ(getter.read(m_Store), getter.fallback) << getter.label;
      EXPECT_EQ(Text(getter.path), std::string(blank)) << getter.label;
    }
    // Removing the node sets up the absent case and also leaves a clean start for a later row with
    // the same path.
    m_Nodes.RemoveNode(getter.path);
    EXPECT_EQ(getter.read(m_Store), getter.fallback) << getter.label << " absent";
    // Reading must not create the node as a side effect, so looking at a key leaves the tree
    // unchanged.
    EXPECT_EQ(m_Nodes.GetNode(getter.path), nullptr) << getter.label << " absent";
  }
}

// Some getters normalise what they read and others leave the text alone. With CurGunId, " +7 "
// parses to 7 and the node then holds "7"; with GuidanceStage, "02" parses to 2 and the node still
// holds "02".
TEST_F(ProgressStoreTest, FullKeyGettersWriteBackTheCanonicalTextAndNamedKeysDoNot) {
  struct Case {
    std::string path;
    std::string stored;
    std::function<double(PlayerDataCenter&)> read;
    double value;
    // Expected node text after a single read. For the named keys it equals the stored text.
    std::string after;
  };
  // The exponent row matters for coins: " 1.234568E+07" is 12345680 and comes back in plain
  // digits. The bool rows show that case and leading blanks are accepted on input, while the
  // rewritten form is "True" or "False".
  const std::vector<Case> cases{
      {"PlayerDataCenter.Coins", "12.50", [](PlayerDataCenter& s) { return s.GetCoinsOrZero(); }, 12.5, "12.5"},
      {"PlayerDataCenter.Coins", " 1.234568E+07", [](PlayerDataCenter& s) { return s.GetCoinsOrZero(); }, 12345680,
       "12345680"},
      {"PlayerDataCenter.CurGunId", " +7 ", [](PlayerDataCenter& s) { return s.GetCurrentGunOrOne(); }, 7, "7"},
      {"PlayerDataCenter.CurHeroId", "-003", [](PlayerDataCenter& s) { return s.GetCurrentActorOrOne(); }, -3, "-3"},
      {"PlayerDataCenter.HeroGunSentivity", "0.750", [](PlayerDataCenter& s) { return s.GetPlayerFloatOrHalf(); },
       0.75, "0.75"},
      {"PlayerDataCenter.UnlockGun_105", "true", [](PlayerDataCenter& s) { return s.GetUnlockFlagAOrFalse(105); }, 1,
       "True"},
      {"PlayerDataCenter.UnlockHero_3", " FALSE", [](PlayerDataCenter& s) { return s.GetUnlockFlagB(3, true); }, 0,
       "False"},
      {"PlayerDataCenter.SignInTimeZQ4", "1700000000.500", [](PlayerDataCenter& s) { return s.GetSignInTimeOrOne(); },
       1700000000.5, "1700000000.5"},
      {"PlayerDataCenter.SignInDayCountZQ4", "04", [](PlayerDataCenter& s) { return s.GetSignInDaysOrZero(); }, 4,
       "4"},
      {"ReviveCount", "02", [](PlayerDataCenter& s) { return s.GetReviveCountOrOne(); }, 2, "2"},
      {"PlayerDataCenter.CurLevelIndex", "007", [](PlayerDataCenter& s) { return s.GetLevelProgress(false, 1); }, 7,
       "7"},
      // Named keys: parsed, but never rewritten.
      {"PlayerDataCenter.GuidanceStage", "02", [](PlayerDataCenter& s) { return s.GetGuidanceStep(); }, 2, "02"},
      {"PlayerDataCenter.IsFinishGuidance", "true", [](PlayerDataCenter& s) { return s.GetGuidanceDone(); }, 1,
       "true"},
      {"PlayerDataCenter.UpdateTime", "01700000000000", [](PlayerDataCenter& s) {
         // The cast loses nothing, since 1.7e12 is far below 2^53, the limit up to which a double
         // holds whole numbers exactly.
         return static_cast<double>(s.GetClockTaskState());
       }, 1.7e12, "01700000000000"},
  };
  for (const Case& c : cases) {
    Put(c.path, c.stored);
    EXPECT_EQ(c.read(m_Store), c.value) << c.path << " '" << c.stored << "'";
    EXPECT_EQ(Text(c.path), c.after) << c.path;
  }
}

// Bad text must not flood the log, as a getter may be called again and again. The first read
// reports the problem and a repeat read of the same text stays silent, with both giving the
// fallback.
TEST_F(ProgressStoreTest, ATextThatDoesNotParseIsLoggedOnceAndReadsAsBlank) {
  struct Case {
    std::string path;
    std::string stored;
    std::function<double(PlayerDataCenter&)> read;
    double fallback;
  };
  // The first two rows use the same key and getter with different text, and both must log. Silence
  // after the first error therefore cannot depend on the key alone. The row with 99999999999 is
  // all digits but exceeds the 32-bit maximum of 2,147,483,647, so it counts as unparsable.
  const std::vector<Case> cases{
      {"PlayerDataCenter.Coins", "12,5x", [](PlayerDataCenter& s) { return s.GetCoins(4); }, 4},
      {"PlayerDataCenter.Coins", "nan", [](PlayerDataCenter& s) { return s.GetCoins(4); }, 4},
      {"PlayerDataCenter.CurGunId", "7.5", [](PlayerDataCenter& s) { return s.GetCurrentGunOrOne(); }, 1},
      {"PlayerDataCenter.CurGunId", "99999999999", [](PlayerDataCenter& s) { return s.GetCurrentGunOrOne(); }, 1},
      {"PlayerDataCenter.UnlockGun_1", "1", [](PlayerDataCenter& s) { return s.GetUnlockFlagAOrFalse(1); }, 0},
      {"PlayerDataCenter.GuidanceStage", "two", [](PlayerDataCenter& s) { return s.GetGuidanceStep(); }, 1},
      {"PlayerDataCenter.IsFinishGuidance", "yes", [](PlayerDataCenter& s) { return s.GetGuidanceDone(); }, 0},
      {"PlayerDataCenter.NewUserRegTime_Int", "0x10", [](PlayerDataCenter& s) { return s.GetDayStampB(); }, 0},
      {"PlayerDataCenter.CurLevelIndex", "L5", [](PlayerDataCenter& s) { return s.GetLevelProgress(true, 9); }, 9},
      // Values that parse but make no sense in play read as blank too.
      {"PlayerDataCenter.Coins", "-5", [](PlayerDataCenter& s) { return s.GetCoins(4); }, 4},
      {"PlayerDataCenter.Coins", "1e20", [](PlayerDataCenter& s) { return s.GetCoinsOrZero(); }, 0},
      {"PlayerDataCenter.CurLevelIndex", "-3", [](PlayerDataCenter& s) { return s.GetLevelProgress(false, 1); }, 1},
      {"PlayerDataCenter.CurLevelIndex", "2000000", [](PlayerDataCenter& s) { return s.GetLevelProgress(true, 1); },
       1},
  };
  for (const Case& c : cases) {
    Put(c.path, c.stored);
    // A new capture for the row makes the counts below refer to that row's two reads and not to
    // earlier ones.
    test::LogCapture log;
    EXPECT_EQ(c.read(m_Store), c.fallback) << c.path << " '" << c.stored << "'";
    EXPECT_EQ(c.read(m_Store), c.fallback) << c.path;
    EXPECT_EQ(log.ErrorCount(), 1) << c.path;
    // The message has to name the full key, so that a log line leads to the damaged value.
    EXPECT_EQ(log.CountContaining(engine::log::Level::Error, c.path), 1) << c.path;
  }
}

// 2^24 is 16,777,216, the point above which a float can no longer hold every whole number. The
// balance has to be held and written as a double, or 16,777,217 would round back and the added
// coin would vanish.
TEST_F(ProgressStoreTest, CoinsStayExactAboveTwoToTheTwentyFour) {
  m_Store.SetCoins(16'777'216.0);
  m_Store.AddCoins(1);
  EXPECT_EQ(m_Store.GetCoinsOrZero(), 16'777'217.0);
  EXPECT_EQ(Text(PlayerDataCenter::kCoinsKey), "16777217");
  // Many small additions would let rounding build up. 1000 times 3 on top of 16,777,217 must give
  // exactly 16,780,217.
  for (int i = 0; i < 1000; ++i) {
    m_Store.AddCoins(3);
  }
  EXPECT_EQ(m_Store.GetCoinsOrZero(), 16'780'217.0);
  // This amount is also beyond 32-bit integers. Adding 1 carries into an eleventh digit, and the
  // text must stay in plain digits instead of turning into an exponent.
  m_Store.SetCoins(9'999'999'999.0);
  m_Store.AddCoins(1);
  EXPECT_EQ(Text(PlayerDataCenter::kCoinsKey), "10000000000");
  EXPECT_TRUE(m_Store.TrySpendCoins(1));
  EXPECT_EQ(m_Store.GetCoinsOrZero(), 9'999'999'999.0);
}

TEST_F(ProgressStoreTest, AddCoinsKeepsFractionsAndRefusesWhatIsNotANumber) {
  m_Store.SetCoins(100.0);
  m_Store.AddCoins(16.667);
  // Fractions are stored as they are: 100 + 16.667 leaves "116.667", with no rounding to whole
  // coins and no trailing digits from binary arithmetic.
  EXPECT_EQ(Text(PlayerDataCenter::kCoinsKey), "116.667");
  m_Store.AddCoins(0.333);
  EXPECT_EQ(m_Store.GetCoinsOrZero(), 117.0);
  test::LogCapture log;
  // NaN and infinity are each refused with an error. One accepted NaN would spoil the balance for
  // good, because any sum with NaN is NaN again.
  m_Store.AddCoins(std::nan(""));
  m_Store.AddCoins(std::numeric_limits<double>::infinity());
  EXPECT_EQ(log.ErrorCount(), 2);
  EXPECT_EQ(m_Store.GetCoinsOrZero(), 117.0);
}

// SetCoins and AddCoins treat the limits differently. Setting a value outside the range is refused
// with an error and keeps the old balance, while adding past a limit stops at that limit.
TEST_F(ProgressStoreTest, TheBalanceStaysWithinZeroAndTheCap) {
  test::LogCapture log;
  m_Store.SetCoins(100.0);
  m_Store.SetCoins(-1.0);
  m_Store.SetCoins(PlayerDataCenter::kMaxCoins * 2);
  // One error for -1 and one for twice the cap; the balance is still the 100 set before them.
  EXPECT_EQ(log.ErrorCount(), 2);
  EXPECT_EQ(m_Store.GetCoinsOrZero(), 100.0);
  // 100 - 500 would be -400, so the result is held at 0.
  m_Store.AddCoins(-500);
  EXPECT_EQ(m_Store.GetCoinsOrZero(), 0.0);
  m_Store.SetCoins(PlayerDataCenter::kMaxCoins);
  m_Store.AddCoins(10);
  EXPECT_EQ(m_Store.GetCoinsOrZero(), PlayerDataCenter::kMaxCoins);
}

// Setting the balance announces it to listeners, whereas adding is silent. Code that adds coins
// and wants the display to follow cannot rely on AddCoins for that.
TEST_F(ProgressStoreTest, SetCoinsFiresTheAmountAndTheRefreshAddCoinsFiresNothing) {
  // Starts at a value the balance cannot have, so a handler that did not run is noticed.
  float amount = -1.0f;
  int refreshes = 0;
  // The pair of this and a number identifies the handler, and the same pair is used to unsubscribe
  // it at the end.
  m_Bus.Subscribe(core::CoinAmountChangedEventArgs::EventId(), {this, 1},
                  [&](const void* sender, const framework::GameEventArgs& e) {
                    EXPECT_EQ(sender, &m_Store);
                    amount = static_cast<const core::CoinAmountChangedEventArgs&>(e).GetCoins();
                  });
  m_Bus.Subscribe(core::CoinsRefreshEventArgs::EventId(), {this, 2},
                  [&](const void*, const framework::GameEventArgs& e) {
                    EXPECT_TRUE(static_cast<const core::CoinsRefreshEventArgs&>(e).GetFinal());
                    ++refreshes;
                  });
  m_Store.AddCoins(40);
  // Events wait in the queue until Update, so the count shows what was fired before a handler has
  // run.
  EXPECT_EQ(m_Bus.QueuedCount(), 0);
  m_Store.SetCoins(125.0);
  EXPECT_EQ(m_Bus.QueuedCount(), 2);
  m_Bus.Update();
  EXPECT_EQ(amount, 125.0f);
  EXPECT_EQ(refreshes, 1);
  // The handlers hold references to local variables, and the bus outlives this function. They have
  // to be removed before those variables go out of scope.
  m_Bus.Unsubscribe(core::CoinAmountChangedEventArgs::EventId(), {this, 1});
  m_Bus.Unsubscribe(core::CoinsRefreshEventArgs::EventId(), {this, 2});
}

TEST_F(ProgressStoreTest, SpendingTheWholeBalanceWorksAndOverspendingChangesNothing) {
  m_Store.SetCoins(50.0);
  // Delivers the two events from SetCoins, so the count of 2 further down belongs to the spending
  // alone.
  m_Bus.Update();
  // The comparison must include equality: 50 coins pay for a price of 50.
  EXPECT_TRUE(m_Store.TrySpendCoins(50));
  EXPECT_EQ(m_Store.GetCoinsOrZero(), 0.0);
  EXPECT_EQ(m_Bus.QueuedCount(), 2);
  m_Bus.Update();

  // Being short of coins is a normal outcome. The call returns false, leaves the text at "0" and
  // queues no event.
  EXPECT_FALSE(m_Store.TrySpendCoins(1));
  EXPECT_EQ(Text(PlayerDataCenter::kCoinsKey), "0");
  EXPECT_EQ(m_Bus.QueuedCount(), 0);

  test::LogCapture log;
  // Subtracting -5 would raise the balance to 5, so a negative price is refused, and as a caller's
  // mistake it is logged.
  EXPECT_FALSE(m_Store.TrySpendCoins(-5));
  EXPECT_EQ(m_Store.GetCoinsOrZero(), 0.0);
  EXPECT_EQ(log.ErrorCount(), 1);
}

// With the skip on, a stored level below 41 is raised to 41 and written back: "1" becomes "41",
// while "57" stays. A blank or absent level also reads as 41 but is left as it was. With the skip
// off, "40" stays 40 and an absent level reads as 1.
TEST_F(ProgressStoreTest, LevelSkipRule) {
  struct Case {
    bool skipOn;
    std::optional<std::string> stored;
    std::int32_t read;
    std::optional<std::string> after;
  };
  const std::vector<Case> cases{
      {true, "40", 41, "41"}, {true, "41", 41, "41"},       {true, "1", 41, "41"},   {true, "57", 57, "57"},
      {true, std::nullopt, 41, std::nullopt}, {true, "", 41, ""}, {false, std::nullopt, 1, std::nullopt},
      {false, "40", 40, "40"},
  };
  for (const Case& c : cases) {
    m_Nodes.RemoveNode(PlayerDataCenter::kLevelKey);
    // An empty optional means the node stays absent, which is a different case from a node holding
    // an empty string.
    if (c.stored) {
      Put(PlayerDataCenter::kLevelKey, *c.stored);
    }
    // The flag is copied into the lambda, because the store keeps the query beyond this statement.
    m_Store.SetLevelSkipQuery([on = c.skipOn] { return on; });
    EXPECT_EQ(m_Store.GetLevelProgressWithSkip(), c.read) << c.skipOn << " " << c.stored.value_or("<absent>");
    EXPECT_EQ(Text(PlayerDataCenter::kLevelKey), c.after) << c.skipOn << " " << c.stored.value_or("<absent>");
  }
  // A store without bus, clock or skip query must still work, and a missing query counts as the
  // skip being off.
  PlayerDataCenter withoutQuery(m_Nodes, nullptr, nullptr);
  m_Nodes.RemoveNode(PlayerDataCenter::kLevelKey);
  EXPECT_EQ(withoutQuery.GetLevelProgressWithSkip(), 1);
}

// The three kinds of unlock flag use the same ids but separate keys, so unlocking number 7 of one
// kind must not unlock number 7 of another.
TEST_F(ProgressStoreTest, GunHeroAndPartFlagsAreIndependent) {
  m_Store.SetUnlockFlagA(7, true);
  EXPECT_FALSE(m_Store.GetUnlockFlagBOrFalse(7));
  EXPECT_FALSE(m_Store.GetUnlockFlagCOrFalse(7));
  EXPECT_TRUE(m_Store.GetUnlockFlagAOrFalse(7));
  EXPECT_EQ(Text("PlayerDataCenter.UnlockGun_7"), "True");
  EXPECT_EQ(m_Nodes.GetNode("PlayerDataCenter.UnlockHero_7"), nullptr);
}

TEST_F(ProgressStoreTest, EquippedPartLivesOneLevelDeeperUnderANamedKey) {
  EXPECT_EQ(m_Store.GetEquippedPart(105, GunPartKind::GunStock), -1);
  m_Store.SetEquippedPart(105, GunPartKind::GunStock, 3);
  m_Store.SetEquippedPart(105, GunPartKind::GunSight, 7);
  EXPECT_EQ(m_Store.GetEquippedPart(105, GunPartKind::GunStock), 3);
  EXPECT_EQ(m_Store.GetEquippedPart(105, GunPartKind::GunSight), 7);
  EXPECT_EQ(m_Store.GetEquippedPart(106, GunPartKind::GunStock), -1);
  // The doubled prefix in the key makes a second node of the same name below the first. Saved data
  // depends on this path, so shortening it would lose the equipped parts already stored.
  const framework::DataNode* inner = m_Nodes.GetNode("PlayerDataCenter.PlayerDataCenter");
  ASSERT_NE(inner, nullptr);
  // Two children for the two parts set. The lookup for gun 106 must not have added a third.
  ASSERT_EQ(inner->ChildCount(), 2);
  EXPECT_EQ(inner->GetChild(0)->Name(), "CurPartComponent_105_GunStock");
  EXPECT_EQ(inner->GetChild(0)->GetText(), "3");
}

TEST_F(ProgressStoreTest, TextsAndCountersUseTheirNamesAndDefaults) {
  EXPECT_EQ(m_Store.GetDayCountsA(), "0,0,0,0,0,0,0");
  EXPECT_EQ(m_Store.GetDayCountsB(), "0,0,0,0,0,0,0");
  EXPECT_EQ(m_Store.GetTaskState(), "");
  m_Store.SetTaskState("1:0:100:0:0:2:5:0,2:1:50:0:0:5:5:1");
  m_Store.SetOnlineBoxState("3:1:120:1|50:1|100");
  m_Store.SetFirstDate("2023-11-15");
  m_Store.SetStatsInt4(2);
  m_Store.SetStatsInt5(3);
  m_Store.SetClockTaskState(1'700'000'000'123);
  EXPECT_EQ(Text("PlayerDataCenter.TaskInfo"), "1:0:100:0:0:2:5:0,2:1:50:0:0:5:5:1");
  EXPECT_EQ(Text("PlayerDataCenter.OnlineBoxInfo"), "3:1:120:1|50:1|100");
  EXPECT_EQ(Text("PlayerDataCenter.NewUserFirstLaunchDateKeyForDailyAdStatistic"), "2023-11-15");
  EXPECT_EQ(Text("PlayerDataCenter.TodayRVAdsCnt"), "2");
  EXPECT_EQ(Text("PlayerDataCenter.TodayInterAdsCnt"), "3");
  EXPECT_EQ(m_Store.GetClockTaskState(), 1'700'000'000'123);
  m_Store.SetString("Custom", "  ");
  // Text values follow the same rule as numbers: a string of blanks reads as the fallback.
  EXPECT_EQ(m_Store.GetString("Custom", "fb"), "fb");
}

// Stamps are local epoch seconds and are compared by calendar date, not by distance in time. A
// stamp 801 seconds old can be on another day while one 85,599 seconds ahead is on the same one.
TEST_F(ProgressStoreTest, SameDayComparesLocalCalendarDates) {
  // Local now: 2023-11-15 00:13:20 (UTC+2).
  const double localNow = static_cast<double>(m_Clock.LocalEpochSeconds());
  struct Case {
    double stamp;
    bool same;
  };
  // Local time is 800 seconds past midnight and a day has 86,400 seconds, so today runs from
  // localNow - 800 up to localNow + 85,599. NaN and 1e300 stand for damaged stamps that no date
  // can represent; they must give false.
  const std::vector<Case> cases{
      {localNow, true},
      {localNow - 800.0, true},        // 00:00:00 local
      {localNow - 801.0, false},       // 23:59:59 the day before
      {localNow + 85'599.0, true},     // 23:59:59 local
      {localNow + 85'600.0, false},    // next midnight
      {static_cast<double>(m_Clock.UnixSeconds()), false},  // a Unix stamp read as local is still the 14th
      {0.0, false},
      {std::numeric_limits<double>::quiet_NaN(), false},
      {1e300, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(m_Store.IsSameDayAsNow(c.stamp), c.same) << c.stamp;
  }
  PlayerDataCenter noClock(m_Nodes, nullptr, nullptr);
  test::LogCapture log;
  // Without a clock there is no today to compare with, so the answer is false and an error is
  // logged, even for a stamp that would match.
  EXPECT_FALSE(noClock.IsSameDayAsNow(localNow));
  EXPECT_EQ(log.ErrorCount(), 1);
}

TEST_F(ProgressStoreTest, TextFormsFollowThePlatformsGeneralForms) {
  using namespace progress_text;
  EXPECT_EQ(FormatFloat(0.1f), "0.1");
  // A float is written with seven significant digits, so 12345678 reads back as 12345680. The
  // double form below keeps all the digits, which is what the coins and time stamps need.
  EXPECT_EQ(FormatFloat(12345678.0f), "1.234568e+07");
  EXPECT_EQ(FormatDouble(1700000000.25), "1700000000.25");
  EXPECT_EQ(FormatDouble(16777217.0), "16777217");
  EXPECT_EQ(FormatBool(true), "True");
  float f = 0;
  EXPECT_TRUE(ParseFloat("1.234568E+07", f));
  EXPECT_EQ(f, 12345680.0f);
  std::int32_t i = 0;
  EXPECT_FALSE(ParseInt("", i));
  EXPECT_FALSE(ParseInt("+-1", i));
  EXPECT_FALSE(ParseInt("1 2", i));
  double d = 0;
  // Infinity is refused as a word and also as an overflow: 1e999 is beyond the largest double,
  // about 1.8e308.
  EXPECT_FALSE(ParseDouble("inf", d));
  EXPECT_FALSE(ParseDouble("1e999", d));
}

// A day list needs exactly seven whole numbers. Blanks around a number are fine, but an empty
// field, a missing one or an eighth makes the whole text fail.
TEST_F(ProgressStoreTest, DailyStatsDayCountsParseFallibly) {
  struct Case {
    const char* text;
    bool ok;
  };
  const std::vector<Case> cases{
      {"0,0,0,0,0,0,0", true}, {"1,2,3,4,5,6,7", true}, {" 1, 2,3,4,5,6,7 ", true}, {"1,2", false},
      {"1,,3,4,5,6,7", false}, {"1,2,3,4,5,6,7,8", false}, {"", false},           {"a,b,c,d,e,f,g", false},
  };
  for (const Case& c : cases) {
    DailyStatsRecorder::DayCounts counts{};
    EXPECT_EQ(DailyStatsRecorder::ParseDayCounts(c.text, counts), c.ok) << c.text;
  }

  m_Store.SetDayCountsA("1,2,3,4,5,6,7");
  // One list is good and the other is damaged, to show that a failure in one does not spoil the
  // rest of the load.
  m_Store.SetDayCountsB("broken");
  m_Store.SetStatsInt2(9);
  DailyStatsRecorder recorder;
  test::LogCapture log;
  recorder.Load(m_Store);
  EXPECT_EQ(log.ErrorCount(), 1);
  // The error names the stored key of the damaged list.
  EXPECT_EQ(log.CountContaining(engine::log::Level::Error, "NewUserIntTimes"), 1);
  EXPECT_EQ(recorder.VideoDays, (DailyStatsRecorder::DayCounts{1, 2, 3, 4, 5, 6, 7}));
  // A list that fails to parse loads as seven zeros, not as a partly filled one.
  EXPECT_EQ(recorder.InterstitialDays, DailyStatsRecorder::DayCounts{});
  EXPECT_EQ(recorder.RewardedTotal, 9);
  recorder.InterstitialDays[6] = 4;
  recorder.Save(m_Store);
  // Saving replaces the damaged text with a valid list. Index 6 is the seventh and last field.
  EXPECT_EQ(m_Store.GetDayCountsB(), "0,0,0,0,0,0,4");
}

}  // namespace
}  // namespace sniper::data
