/*
 * Plays coin payouts from start to finish and checks that each one is paid once, in the expected
 * amount, and is still there in the saved balance. The tests that use the menu boot the game, call
 * InMenu to bring up the coin bar, and reach the free-coins screen with TapPlus. Coins are
 * credited as they land, so a test notes SavedCoins, empties game.flights, claims, waits for
 * Landed, and then compares both the flights and the growth of the balance with the amount
 * offered. Module and form pointers are looked up again after a restart rather than kept from the
 * run before.
 */
#include <gtest/gtest.h>

#include <any>
#include <cmath>
#include <string>
#include <vector>

#include "app/Autoplay.h"
#include "core/events/EntityEvents.h"
#include "data/daily/AddCoinDataModule.h"
#include "data/daily/OnlineBoxDataModule.h"
#include "data/daily/PopupDataModule.h"
#include "data/level/LevelDataModule.h"
#include "data/progress/GamePrefsDataModule.h"
#include "data/progress/PlayerDataCenter.h"
#include "core/ports/IMenuNavigator.h"
#include "core/ports/IMenuPhase.h"
#include "engine/ui/Widget.h"
#include "procedures/MenuPhase.h"
#include "screens/CoinBarForm.h"
#include "screens/CoinFlyDispatcher.h"
#include "screens/CoinRewardForm.h"
#include "screens/CrateRewardForm.h"
#include "screens/OnlineBoxRewardForm.h"
#include "screens/RewardFlyComponent.h"
#include "tests/scenarios/PhoneGame.h"
#include "tests/support/LogCapture.h"

namespace sniper::scenarios {
namespace {

using core::UIFormId;

// 86,400,000 ms: added to the game clock at any hour, it moves it to the same hour of the next
// day.
constexpr std::int64_t kDayMs = 24LL * 3600 * 1000;

// Gives -1.0 while the prefs module or its store does not exist yet. Real balances are not
// negative, so the coin box test can use a value below 0 as "not read yet".
double SavedCoins() {
  auto* prefs = FindModule<data::GamePrefsDataModule>();
  return prefs != nullptr && prefs->Store() != nullptr ? prefs->Store()->GetCoinsOrZero() : -1.0;
}

// Videos that pay after half a second and close themselves, so a day of offers plays quickly.
app::SimulatedPhoneSettings QuickVideos() {
  app::SimulatedPhoneSettings phone;
  phone.rewardedSeconds = 0.5;
  phone.autoCloseSeconds = 0.1;
  return phone;
}

// A missing widget gives the point (-1, -1) instead of a null dereference, so the tap misses and
// the test fails at its next check rather than crashing.
glm::vec2 CenterOf(const engine::ui::Widget* widget) {
  return widget != nullptr ? widget->Rect().GetWorldRect().Center() : glm::vec2(-1.0f);
}

// The menu is up with its coin bar, opened through the menu's navigator as the home menu does.
bool InMenu(PhoneGame& game) {
  // Both conditions are needed: the procedure can already be the menu while its home form is still
  // to open.
  if (!game.RunUntil(
          [&] {
            return game.Host().CurrentProcedureName() == "MenuPhase" &&
                   core::UIHelper::HasForm(core::GameManager::UI(), UIFormId::UIHomeMenuForm);
          },
          kMaxFramesToLevel)) {
    return false;
  }
  game.RunSeconds(0.5);
  auto* menu = game.Host().Components().procedure.GetProcedure<procedures::MenuPhase>();
  // std::any keeps the exact pointer type put into it, and an any_cast to another type fails even
  // when the classes are related. Converting to IMenuPhase* first makes the stored type the
  // interface pointer; passing `menu` directly would store a MenuPhase*.
  core::ports::IMenuPhase* phase = menu;
  phase->GetNavigator().OpenForm(UIFormId::UITopCoinForm, std::any(phase));
  return game.RunUntil([] { return FindForm<screens::CoinBarForm>(UIFormId::UITopCoinForm) != nullptr; }, 60);
}

// The coin bar's "+" where a player taps it; the free-coins screen comes up.
screens::CoinRewardForm* TapPlus(PhoneGame& game) {
  // Returns null when there is no coin bar, or when the screen has not come up within 60 frames.
  // Callers must check the result before using it. The short run at the end gives the opened
  // screen time to settle before anything on it is tapped.
  auto* bar = FindForm<screens::CoinBarForm>(UIFormId::UITopCoinForm);
  if (bar == nullptr || bar->GetRoot() == nullptr) {
    return nullptr;
  }
  game.TapAt(CenterOf(bar->GetRoot()->Find("CoinBar/AddButton")));
  screens::CoinRewardForm* form = nullptr;
  game.RunUntil(
      [&] {
        form = FindForm<screens::CoinRewardForm>(UIFormId::UIGetCoinForm);
        return form != nullptr;
      },
      60);
  game.RunSeconds(0.3);
  return form;
}

// Waits at most ten seconds for the flights of both reward sources to end, then runs a moment
// longer before the caller reads the balance. No pending flight is also the state before a launch,
// so a true result alone does not prove that anything was paid.
bool Landed(PhoneGame& game) {
  const bool landed = game.RunUntil([] { return screens::CoinFlyDispatcher::PendingFlightCount("free_coins") == 0 &&
                                                screens::CoinFlyDispatcher::PendingFlightCount("online_box") == 0; },
                                    10 * kFramesPerSecond);
  game.RunSeconds(0.1);
  return landed;
}

TEST(FreeCoins, EachVideoOfADayPaysMoreUntilTheOffersAreUsedUpAndTheNextDayStartsAgain) {
  test::LogCapture log;
  PhoneGame game(0, QuickVideos());
  ASSERT_TRUE(game.Boot());
  ASSERT_TRUE(InMenu(game));
  ASSERT_TRUE(game.VideoReady());
  // Read once for the whole test: the six amounts below, and the first one of the next day, are
  // all multiples of this unit.
  const double unit = FindModule<data::LevelDataModule>()->GetLevelCoinUnit();
  ASSERT_GT(unit, 0.0);
  const double factors[] = {1.0, 1.2, 1.6, 1.8, 2.0, 3.0};
  for (int step = 0; step < 6; ++step) {
    SCOPED_TRACE(step);
    screens::CoinRewardForm* form = TapPlus(game);
    ASSERT_NE(form, nullptr) << "the coin bar's plus opens the free coins";
    EXPECT_EQ(form->GetStep(), step);
    ASSERT_TRUE(form->IsOfferShown());
    // The amount rounds up to a whole coin, and the small subtraction keeps floating-point noise
    // from adding one. With a unit of 100, step 1 gives 1.2 * 100 = 120, and even 120.0000001
    // becomes 119.999... and rounds up to 120. The last step is doubled: 3.0 * 100 = 300 pays 600.
    const double expected = std::ceil(factors[step] * unit - 1e-3) * (step == 5 ? 2 : 1);
    EXPECT_EQ(form->GetOfferAmount(), expected);
    const double before = SavedCoins();
    game.flights.clear();
    ASSERT_TRUE(game.VideoReady());
    game.TapAt(CenterOf(form->FieldWidget("m_AdButton")));
    // The video has to run before it pays, so wait for the first flight here. Landed could
    // otherwise succeed before the coins have even taken off.
    ASSERT_TRUE(game.RunUntil([&] { return !game.flights.empty(); }, 10 * kFramesPerSecond)) << "the video paid";
    ASSERT_TRUE(Landed(game));
    // Comparing the whole vector checks the count as well as the amount: a second flight would
    // fail even if the first was right.
    EXPECT_EQ(game.flights, std::vector<double>{expected});
    EXPECT_DOUBLE_EQ(SavedCoins() - before, expected) << "the coin bar credited what flew";
    EXPECT_EQ(FindForm<screens::CoinRewardForm>(UIFormId::UIGetCoinForm), nullptr) << "a claim closes the screen";
  }
  screens::CoinRewardForm* usedUp = TapPlus(game);
  ASSERT_NE(usedUp, nullptr);
  EXPECT_FALSE(usedUp->IsOfferShown()) << "six offers a day: the play button shows instead";
  usedUp->CloseScreen();
  game.RunSeconds(0.2);

  // The next day (a restart after midnight): the offers start again from the first amount.
  game.Clock().AdvanceMs(kDayMs);
  // The clock moves before the restart, so the new run already reads the later date when it works
  // out which offers are left.
  ASSERT_TRUE(game.Restart());
  ASSERT_TRUE(InMenu(game));
  screens::CoinRewardForm* nextDay = TapPlus(game);
  ASSERT_NE(nextDay, nullptr);
  EXPECT_EQ(nextDay->GetStep(), 0);
  EXPECT_TRUE(nextDay->IsOfferShown());
  EXPECT_EQ(nextDay->GetOfferAmount(), std::ceil(unit - 1e-3));
  EXPECT_EQ(log.ErrorCount(), 0);
}

TEST(FreeCoins, AVideoClosedEarlyPaysNothingAndLeavesTheOfferOpen) {
  test::LogCapture log;
  app::SimulatedPhoneSettings phone;
  // Longer than the half second watched below, so the video is closed before it has earned its
  // reward.
  phone.rewardedSeconds = 2.0;
  PhoneGame game(0, phone);
  ASSERT_TRUE(game.Boot());
  ASSERT_TRUE(InMenu(game));
  ASSERT_TRUE(game.VideoReady());
  screens::CoinRewardForm* form = TapPlus(game);
  ASSERT_NE(form, nullptr);
  const double before = SavedCoins();
  game.flights.clear();
  form->OnWatchAd();
  ASSERT_TRUE(game.WatchAndClose(0.5));
  // Leaves time for a late payment to show up; checking straight after the close could miss one.
  game.RunSeconds(1.0);
  EXPECT_TRUE(game.flights.empty());
  EXPECT_DOUBLE_EQ(SavedCoins(), before);
  // Looked up again instead of reusing the old pointer, which would not show whether the screen is
  // still open.
  form = FindForm<screens::CoinRewardForm>(UIFormId::UIGetCoinForm);
  ASSERT_NE(form, nullptr) << "the screen stays for another try";
  EXPECT_EQ(FindModule<data::AddCoinDataModule>()->GetOfferCount(), 0) << "the offer was not used";
  EXPECT_EQ(log.ErrorCount(), 0);
}

TEST(OnlineBoxes, AHeldBoxOpensOnceItsTimeHasPassedOnTheClockAndPaysOnceAcrossARestart) {
  test::LogCapture log;
  PhoneGame game(0, QuickVideos());
  ASSERT_TRUE(game.Boot());
  ASSERT_TRUE(InMenu(game));
  // The box the debug screen offers, through the popup queue as after a won level.
  auto* boxes = FindModule<data::OnlineBoxDataModule>();
  ASSERT_NE(boxes, nullptr);
  boxes->OfferedType = data::OnlineBoxDataModule::kBoxTypeA;
  FindModule<data::PopupDataModule>()->ShowPopupNow(data::PopupKind::Battle_BoxBonus_Type);
  game.RunSeconds(0.3);
  auto* offer = FindForm<screens::OnlineBoxRewardForm>(UIFormId::UIOnlineBoxForm);
  ASSERT_NE(offer, nullptr);
  EXPECT_EQ(offer->GetLayout(), screens::OnlineBoxRewardForm::Layout::Offer);
  game.TapAt(CenterOf(offer->FieldWidget("m_WaitButton")));
  game.RunSeconds(0.2);
  EXPECT_EQ(FindForm<screens::OnlineBoxRewardForm>(UIFormId::UIOnlineBoxForm), nullptr);
  ASSERT_EQ(boxes->GetPendingBoxes().size(), 1u) << "held as the pending box";
  const int seconds = boxes->GetPendingBoxes().front().RemainingSeconds;
  // A wait of over a minute cannot run out during the restart and the short runs below, so the
  // countdown layout is still the one expected there.
  ASSERT_GT(seconds, 60);

  // Closed and opened again: the box is still held, with its time (less the second or two the hub
  // has counted since it came up).
  ASSERT_TRUE(game.Restart());
  ASSERT_TRUE(InMenu(game));
  // The restart brings up new modules, so the earlier pointer must not be used past this point.
  boxes = FindModule<data::OnlineBoxDataModule>();
  ASSERT_EQ(boxes->GetPendingBoxes().size(), 1u);
  EXPECT_LE(boxes->GetPendingBoxes().front().RemainingSeconds, seconds);
  EXPECT_GE(boxes->GetPendingBoxes().front().RemainingSeconds, seconds - 2);

  // Before its time the box button shows the countdown; opening it early needs a video.
  core::UIHelper::OpenForm(core::GameManager::UI(), UIFormId::UIOnlineBoxForm, 1);
  game.RunSeconds(0.3);
  auto* countdown = FindForm<screens::OnlineBoxRewardForm>(UIFormId::UIOnlineBoxForm);
  ASSERT_NE(countdown, nullptr);
  EXPECT_EQ(countdown->GetLayout(), screens::OnlineBoxRewardForm::Layout::Countdown);
  countdown->CloseScreen();
  game.RunSeconds(0.2);

  // A level is played meanwhile (the menu pauses the count on the wall clock as it leaves, the
  // home menu resumes it on its return): the time away counts.
  boxes->PauseBoxCountdowns();
  // Moves the clock by exactly the first reading of the wait. The box has at most that much left,
  // so a reading of 300 seconds means 300,000 ms, which is enough even if no second was counted
  // since.
  game.Clock().AdvanceMs(static_cast<std::int64_t>(seconds) * 1000);
  boxes->ResumeBoxCountdowns();
  boxes->StartBoxCountdown();
  // No frame runs between the clock change and this check, so the box becomes ready from the time
  // away alone and not from ticks counted on screen.
  ASSERT_TRUE(data::OnlineBoxDataModule::IsBoxReady(boxes->GetPendingBoxes().front()));
  core::UIHelper::OpenForm(core::GameManager::UI(), UIFormId::UIOnlineBoxForm, 1);
  ASSERT_TRUE(game.RunUntil(
      [] {
        auto* form = FindForm<screens::OnlineBoxRewardForm>(UIFormId::UIOnlineBoxForm);
        return form != nullptr && form->GetLayout() == screens::OnlineBoxRewardForm::Layout::Free;
      },
      2 * kFramesPerSecond))
      << "the first tick finds the time up and offers the box for free";
  // Taken before the box is opened, so that a credit given too early, at the opening instead of
  // the claim, would still be counted.
  const double before = SavedCoins();
  game.flights.clear();
  auto* free = FindForm<screens::OnlineBoxRewardForm>(UIFormId::UIOnlineBoxForm);
  game.TapAt(CenterOf(free->FieldWidget("m_FreeButton")));
  game.RunSeconds(0.3);
  auto* crate = FindForm<screens::CrateRewardForm>(UIFormId::UIGetBoxRewardForm);
  ASSERT_NE(crate, nullptr);
  ASSERT_TRUE(crate->HasReward());
  const int reward = crate->GetAmount();
  EXPECT_GT(reward, 0);
  EXPECT_TRUE(boxes->GetPendingBoxes().empty()) << "the box is taken out as it opens";
  game.TapAt(CenterOf(crate->FieldWidget("m_ClaimButton")));
  // The second tap stands for an impatient player: the claim must not pay twice, which the single
  // flight expected below confirms.
  game.TapAt(CenterOf(crate->FieldWidget("m_ClaimButton")));
  ASSERT_TRUE(Landed(game));
  EXPECT_EQ(game.flights, std::vector<double>{static_cast<double>(reward)});
  EXPECT_DOUBLE_EQ(SavedCoins() - before, reward);

  // The box reward opened again for the same box pays nothing, and nor does a restart.
  screens::CrateRewardForm::Open(false, 0);
  game.RunSeconds(0.3);
  crate = FindForm<screens::CrateRewardForm>(UIFormId::UIGetBoxRewardForm);
  ASSERT_NE(crate, nullptr);
  EXPECT_FALSE(crate->HasReward());
  game.TapAt(CenterOf(crate->FieldWidget("m_ClaimButton")));
  game.RunSeconds(1.0);
  EXPECT_EQ(game.flights.size(), 1u);
  // The count covers the whole test, so this also shows that all the steps before the empty box
  // logged nothing.
  EXPECT_EQ(log.ErrorCount(), 1) << "one error for the box that is not there";
  ASSERT_TRUE(game.Restart());
  ASSERT_TRUE(InMenu(game));
  EXPECT_TRUE(FindModule<data::OnlineBoxDataModule>()->GetPendingBoxes().empty());
  EXPECT_DOUBLE_EQ(SavedCoins(), before + reward);
}

// The box's payout and the result screen's payout happen in the same run, so the test separates
// them by time. It reads the balance when the level starts running and again when the first result
// flight starts; the difference is what the level itself paid.
TEST(CoinBox, ShootingTheCoinBoxFliesItsCoinsToTheBarAndTheSavedCoinsGrowByItsReward) {
  test::LogCapture log;
  // Level 15 holds a coin box in its last area; the built-in player takes a coin box in sight
  // first, as a player would.
  PhoneGame game(15, std::nullopt);
  ASSERT_TRUE(game.Boot());
  double coinsBefore = -1.0;
  double coinsBeforeResult = -1.0;
  double reward = -1.0;
  int landingsAtHit = -1;
  int landings = 0;
  framework::EventBus* bus = core::GameManager::Event();
  // The pair of &game and a number identifies the handler, and the same pair is needed to
  // unsubscribe it. The handlers write to locals of this test by reference, so they must not stay
  // subscribed after it ends.
  bus->Subscribe(core::CoinBoxHitEventArgs::EventId(), {&game, 2}, [&](const void*, const framework::GameEventArgs& e) {
    reward = static_cast<const core::CoinBoxHitEventArgs&>(e).GetCoins();
    // Remembers how many coins had landed by the moment of the hit, so that only later landings
    // count as the box's.
    landingsAtHit = landings;
  });
  bus->Subscribe(core::CoinsAddedEventArgs::EventId(), {&game, 3},
                 [&](const void*, const framework::GameEventArgs&) { ++landings; });
  // The result screen's flight credits only as it lands: the coins at its start are the level's.
  bus->Subscribe(core::CoinFlyEventArgs::EventId(), {&game, 4}, [&](const void*, const framework::GameEventArgs&) {
    if (coinsBeforeResult < 0.0) {
      coinsBeforeResult = SavedCoins();
    }
  });
  int burstLandings = 0;
  {
    app::Autoplay autoplay(game.Host());
    std::int64_t hitFrame = -1;
    for (std::int64_t i = 0; i < kMaxFramesOfLevel && !autoplay.IsFinished(); ++i) {
      autoplay.BeforeFrame();
      // Read once, on the first frame that finds the level running and before that frame is
      // stepped, so nothing won in the level is in it yet.
      if (coinsBefore < 0.0 && FindModule<data::LevelDataModule>() != nullptr &&
          FindModule<data::LevelDataModule>()->IsLevelRunning()) {
        coinsBefore = SavedCoins();
      }
      game.Host().Step();
      if (reward >= 0.0 && hitFrame < 0) {
        hitFrame = i;
      }
      // Counts the landings of the two seconds after the hit. If a second is 60 frames and the hit
      // is seen at frame 1000, the count is taken at frame 1120, and later flights such as the
      // result screen's stay out of it. Should the level finish sooner, the count stays 0 and the
      // check below fails.
      if (hitFrame >= 0 && i == hitFrame + 2 * kFramesPerSecond) {
        burstLandings = landings - landingsAtHit;
      }
    }
    ASSERT_EQ(autoplay.ResultName(), "Success");
  }
  bus->Unsubscribe(core::CoinBoxHitEventArgs::EventId(), {&game, 2});
  bus->Unsubscribe(core::CoinsAddedEventArgs::EventId(), {&game, 3});
  bus->Unsubscribe(core::CoinFlyEventArgs::EventId(), {&game, 4});
  ASSERT_GT(reward, 0.0) << "the coin box was shot open";
  EXPECT_DOUBLE_EQ(coinsBeforeResult - coinsBefore, reward) << "the box credits exactly the reward it reports";
  EXPECT_EQ(burstLandings, 4) << "its four coins flew to the coin bar and landed";
  // Kept: the saved coins are the start, the box and what the result screen flew.
  double flown = 0.0;
  // Only the result screen's coins may be in this list. The box's reward is added separately below
  // and would otherwise count twice.
  for (double amount : game.flights) {
    flown += amount;
  }
  ASSERT_TRUE(game.Restart());
  ASSERT_TRUE(InMenu(game));
  // A tolerance is used because this is a sum of several doubles, which need not match the saved
  // value to the last bit.
  EXPECT_NEAR(SavedCoins(), coinsBefore + reward + flown, 1e-6);
  EXPECT_EQ(log.ErrorCount(), 0);
}

}  // namespace
}  // namespace sniper::scenarios
