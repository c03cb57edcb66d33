/*
 * Sends coin flights through the event bus and checks what lands: how many icons fly, how much is
 * credited, and which events and haptic pulses follow. A flight starts as a CoinFly event, its
 * icons land on the open coin bar while the world steps, and the recorder keeps the resulting
 * events as text. The tests compare that list and the change in the balance, so events are cleared
 * before each measured flight. Icons come from a pool, and the tests also check that they return
 * to it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/GameManager.h"
#include "core/events/EconomyEvents.h"
#include "core/events/LevelFlowEvents.h"
#include "core/utility/GameUtility.h"
#include "framework/event/EventBus.h"
#include "level/bullets/HapticsPlayer.h"
#include "tests/screens/RewardScreenFixture.h"
#include "tests/support/LogCapture.h"

namespace sniper::screens::test {
namespace {

class CoinFlights : public ::testing::Test {
 protected:
  // Flights are credited through the coin bar, so it has to be open first. A failed ASSERT here
  // skips the test body, and the events caused by opening the bar are dropped.
  void SetUp() override {
    core::UIHelper::OpenForm(&w.world.m_Screens, core::UIFormId::UITopCoinForm);
    w.world.Step();
    ASSERT_NE(w.CoinBar(), nullptr);
    w.recorder.events.clear();
  }
  // The follow-up made with (true, false) shows up in the recorder as "Leave(10)"; without one the
  // event carries null.
  void Fly(double amount, const std::string& key, bool withFollowUp = true) {
    w.world.m_Bus.Fire(nullptr, core::CoinFlyEventArgs::Create(amount, glm::vec3(540.0f, 400.0f, 0.0f), key,
                                                               withFollowUp ? core::LevelLeaveEventArgs::Create(true, false)
                                                                            : nullptr));
  }
  RewardScreenWorld w;
};

// The expected result of one flight: the icon count is the whole part of the amount, capped at 30,
// while the credit is the full amount.
struct FlightCase {
  double amount;
  int icons;
  double credited;
};

TEST_F(CoinFlights, EveryFlightCreditsItsWholeAmountOnceAndThenFiresItsFollowUp) {
  sniper::test::LogCapture log;
  // 31 coins need 30 icons and 240 coins also 30, so beyond the cap an icon is worth more than one
  // coin; nothing may be lost in that split.
  const FlightCase cases[] = {{5.0, 5, 5.0}, {100.0, 30, 100.0}, {1.0, 1, 1.0}, {31.0, 30, 31.0}, {240.0, 30, 240.0}};
  for (const FlightCase& c : cases) {
    w.recorder.events.clear();
    const double before = w.Coins();
    Fly(c.amount, "test");
    w.RunUntilLanded("test");
    EXPECT_DOUBLE_EQ(w.Coins() - before, c.credited) << c.amount;
    EXPECT_EQ(w.recorder.Count("Added"), c.icons) << c.amount;
    EXPECT_EQ(w.recorder.Count("Refresh(false)"), c.icons) << c.amount;
    // Every landing refreshes with false, and one last refresh with true marks the flight as done:
    // 5 coins give five of the former and one of the latter.
    EXPECT_EQ(w.recorder.Count("Refresh(true)"), 1) << c.amount;
    EXPECT_EQ(w.recorder.Count("Leave(10)"), 1) << c.amount;
    EXPECT_EQ(w.recorder.events.back(), "Leave(10)") << c.amount << ": the follow-up comes last";
    EXPECT_EQ(w.CoinBar()->GetAmountLabel(), std::to_string(static_cast<long long>(w.Coins()))) << c.amount;
  }
  EXPECT_EQ(w.rewardFly.InUseCount(), 0) << "every icon went back to the pool";
  EXPECT_LE(w.rewardFly.FreeCount(), RewardFlyComponent::kDefaultPoolCapacity);
  EXPECT_EQ(log.ErrorCount(), 0);
}

TEST_F(CoinFlights, AGrantWithAFractionIsCreditedExactlyAndOnlyTheLabelRounds) {
  sniper::test::LogCapture log;
  // The icon count drops the fraction: 16.667 flies 16 icons and 2.25 flies 2, with the fraction
  // spread over their shares.
  const FlightCase cases[] = {{1.5, 1, 1.5}, {16.667, 16, 16.667}, {100.0 / 3.0, 30, 100.0 / 3.0}, {2.25, 2, 2.25}};
  for (const FlightCase& c : cases) {
    w.recorder.events.clear();
    const double before = w.Coins();
    Fly(c.amount, "fraction");
    w.RunUntilLanded("fraction");
    // Compared with a tolerance, because adding up to 30 fractional shares in floating point need
    // not give the exact amount.
    EXPECT_NEAR(w.Coins() - before, c.credited, 1e-9) << c.amount << ": the shares add up to the grant";
    EXPECT_EQ(w.recorder.Count("Added"), c.icons) << c.amount;
    EXPECT_EQ(w.recorder.Count("Leave(10)"), 1) << c.amount;
    EXPECT_EQ(w.CoinBar()->GetAmountLabel(), core::GameUtility::FormatLargeNumber(static_cast<float>(w.Coins())))
        << c.amount;
  }
  EXPECT_EQ(log.ErrorCount(), 0);
}

TEST_F(CoinFlights, TwoFlightsUnderOneKeyRefreshAsDoneOnlyWhenBothHaveLanded) {
  const double before = w.Coins();
  Fly(5.0, "pair");
  Fly(7.0, "pair");
  // One step lets the bus deliver both events, so both flights are pending under the key before
  // either has landed.
  w.world.Step();
  EXPECT_EQ(CoinFlyDispatcher::PendingFlightCount("pair"), 2);
  w.RunUntilLanded("pair");
  EXPECT_DOUBLE_EQ(w.Coins() - before, 12.0);
  EXPECT_EQ(w.recorder.Count("Refresh(true)"), 1);
  EXPECT_EQ(w.recorder.Count("Leave(10)"), 2) << "each flight its own follow-up";
}

TEST_F(CoinFlights, CoinsFlyOnRealTimeAndEachCreditedLandingPulsesOnce) {
  // The haptic count is static and may hold pulses from earlier tests.
  level::HapticsPlayer::Reset();
  const double before = w.Coins();
  // At speed 0 game time stands still, so the coins can land only if they move on real time.
  w.world.SetGameSpeed(0.0f);
  Fly(4.0, "paused", false);
  w.RunUntilLanded("paused");
  w.world.SetGameSpeed(1.0f);
  EXPECT_DOUBLE_EQ(w.Coins() - before, 4.0) << "a stopped game clock does not hold the coins";
  EXPECT_EQ(level::HapticsPlayer::GetMediumCount(), 4);
}

TEST_F(CoinFlights, ACoinBoxBurstFliesFourPlainBurstsToTheBarAndCreditsNothing) {
  level::HapticsPlayer::Reset();
  const double before = w.Coins();
  for (int burst = 0; burst < 2; ++burst) {
    SCOPED_TRACE(burst);
    w.recorder.events.clear();
    // Called directly rather than through the bus, so the four icons are in use as soon as it
    // returns.
    CoinFlyDispatcher().FlyFromWorld(120.0, 4, glm::vec3(300.0f, 500.0f, 0.0f), 14.0f);
    EXPECT_EQ(w.rewardFly.InUseCount(), 4);
    w.world.RunUntil([this] { return w.rewardFly.InUseCount() == 0; }, 640);
    w.world.Steps(2);  // the last landing's event reaches its handlers
    EXPECT_EQ(w.recorder.Count("Added"), 4) << "one pulse per landing";
    EXPECT_EQ(w.recorder.Count("Refresh(true)") + w.recorder.Count("Refresh(false)"), 0);
    EXPECT_EQ(w.rewardFly.InUseCount(), 0) << "all four went back at the last landing";
    EXPECT_LE(w.rewardFly.FreeCount(), 4) << "the second burst reuses the first one's icons";
  }
  EXPECT_DOUBLE_EQ(w.Coins(), before) << "the coin box adds its own coins";
  EXPECT_EQ(level::HapticsPlayer::GetMediumCount(), 0) << "the plain burst plays no haptic";
}

TEST_F(CoinFlights, AFlightWhileTheCoinBarIsClosedCreditsNothing) {
  sniper::test::LogCapture log;
  w.CoinBar()->Close();
  // Lets the closing finish before the flight is sent.
  w.world.Step();
  const double before = w.Coins();
  Fly(50.0, "closed");
  // There is no landing to wait for, so a fixed run of frames gives a wrong credit or follow-up
  // time to appear.
  w.world.Steps(200);
  EXPECT_DOUBLE_EQ(w.Coins(), before);
  EXPECT_EQ(w.recorder.Count("Added"), 0);
  EXPECT_EQ(w.recorder.Count("Leave(10)"), 0);
}

}  // namespace
}  // namespace sniper::screens::test
