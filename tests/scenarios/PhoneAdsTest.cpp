/*
 * Runs the game on a simulated phone and checks what rewarded videos pay, whether an interstitial
 * is shown at a level's exit, and what the analytics file holds after a win. The three video tests
 * share kVideoCases: each brings up the form with the offer, starts the video through that form's
 * own handler and lets WatchAndClose finish it. PhoneGame records what they compare, such as the
 * kind of card, the time scale under it and the rewards flown. Every case gets its own game and
 * log capture, so a reward from one cannot show up in the next.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ads/NativeCallNames.h"
#include "app/Autoplay.h"
#include "app/GameHost.h"
#include "app/GameHostParts.h"
#include "core/GameManager.h"
#include "core/events/EconomyEvents.h"
#include "core/screens/UIHelper.h"
#include "data/daily/SignInDataModule.h"
#include "data/level/LevelDataModule.h"
#include "data/level/LevelSessionData.h"
#include "data/modules/DataComponent.h"
#include "data/server/ServerDataModule.h"
#include "engine/camera/Screen.h"
#include "engine/time/WallClock.h"
#include "level/battle/ContinuePromptForm.h"
#include "screens/DailySignInForm.h"
#include "screens/LevelResultForm.h"
#include "tests/scenarios/PhoneGame.h"
#include "tests/support/Assets.h"
#include "tests/support/LogCapture.h"

namespace sniper::scenarios {
namespace {

using app::SimulatedPhone;
using app::SimulatedPhoneOverlay;

// The field pays is the expected result itself: checks compare a state with it directly, so one
// test body covers both the paid and the unpaid case.
struct VideoCase {
  const char* name;
  double watchSeconds;
  bool pays;
};
constexpr VideoCase kVideoCases[] = {{"watched to the end", 5.2, true}, {"closed early", 1.0, false}};

TEST(PhoneAds, TheContinuePromptsVideoRevivesOnlyWhenWatched) {
  for (const VideoCase& c : kVideoCases) {
    test::LogCapture log;
    PhoneGame game(1);
    ASSERT_TRUE(game.Boot());
    auto* levels = FindModule<data::LevelDataModule>();
    ASSERT_TRUE(game.RunUntil([&] { return levels->GetCurrentState() == core::LevelState::WaitingOpenScope; },
                              kMaxFramesToLevel));
    // Has to hold before the offer is taken, or a missing revive could just mean that there was no
    // video to play.
    ASSERT_TRUE(game.VideoReady()) << "the simulated SDK is ready and its video loaded";
    // The level has failed with enough of it done to be offered a continue.
    levels->SetLevelState(core::LevelState::Gameover);
    core::UIHelper::OpenForm(core::GameManager::UI(), core::UIFormId::UIContinueForm);
    game.RunSeconds(0.2);
    auto* prompt = FindForm<level::ContinuePromptForm>(core::UIFormId::UIContinueForm);
    ASSERT_NE(prompt, nullptr);
    // The handler is called directly, so the test does not depend on where the button is or
    // whether it can be clicked yet.
    prompt->OnReviveWithAd();
    ASSERT_TRUE(game.WatchAndClose(c.watchSeconds)) << c.name;
    EXPECT_EQ(game.cardKind, SimulatedPhone::CardKind::Rewarded);
    EXPECT_EQ(game.timeScaleUnderCard, 0.0f) << "the game waits in the background under the video";
    EXPECT_EQ(game.Host().Components().time.GetTimeScale(), 1.0f) << "and comes back";
    const auto* session = dynamic_cast<const data::LevelSessionData*>(levels->GetCurrentRun());
    ASSERT_NE(session, nullptr);
    EXPECT_EQ(session->Revived, c.pays) << c.name;
    // Both sides are booleans. After a full watch the form is gone and pays is true; after an
    // early close the form is found and pays is false.
    EXPECT_EQ(FindForm<level::ContinuePromptForm>(core::UIFormId::UIContinueForm) == nullptr, c.pays)
        << c.name << ": a revive closes the prompt, an early close leaves it counting";
    EXPECT_EQ(levels->GetCurrentState() != core::LevelState::Gameover, c.pays) << c.name;
    EXPECT_EQ(log.ErrorCount(), 0) << c.name;
  }
}

TEST(PhoneAds, TheResultScreensVideoDoublesTheRewardOnlyWhenWatched) {
  for (const VideoCase& c : kVideoCases) {
    test::LogCapture log;
    PhoneGame game(1);
    ASSERT_TRUE(game.Boot());
    app::Autoplay autoplay(game.Host());
    // Stops as soon as the built-in player waits for the result screen. Past that point it gets no
    // more turns, so the claim is left to the test. The frame limit ends a level that does not
    // finish, and the result name below then fails.
    for (std::int64_t i = 0; i < kMaxFramesOfLevel && autoplay.GetPhase() != app::Autoplay::Phase::WaitForResultScreen;
         ++i) {
      autoplay.BeforeFrame();
      game.Host().Step();
    }
    ASSERT_EQ(autoplay.ResultName(), "Success");
    screens::LevelResultForm* result = nullptr;
    ASSERT_TRUE(game.RunUntil(
        [&] {
          result = FindForm<screens::LevelResultForm>(core::UIFormId::UIResultForm);
          return result != nullptr && result->AreClaimControlsEnabled();
        },
        20 * kFramesPerSecond));
    const double total = result->GetRewards().TotalReward;
    ASSERT_GT(total, 0.0);
    ASSERT_TRUE(game.VideoReady());
    // Cleared so that the list holds only what this claim flies. The comparison then catches a
    // wrong amount, a second payment, and any payment at all after an early close.
    game.flights.clear();
    result->OnClaimWithAd();
    ASSERT_TRUE(game.WatchAndClose(c.watchSeconds)) << c.name;
    const std::vector<double> expected =
        c.pays ? std::vector<double>{total * screens::LevelResultForm::kAdMultiplier} : std::vector<double>{};
    EXPECT_EQ(game.flights, expected) << c.name;
    // The order matters: result is read only if the form is still found, since the pointer may be
    // stale once the form has closed.
    EXPECT_EQ(FindForm<screens::LevelResultForm>(core::UIFormId::UIResultForm) != nullptr &&
                  result->AreClaimControlsEnabled(),
              !c.pays)
        << c.name << ": nothing paid leaves the choice open";
    EXPECT_EQ(log.ErrorCount(), 0) << c.name;
  }
}

TEST(PhoneAds, TheSignInsVideoTriplesTheDaysCoinsOnlyWhenWatched) {
  for (const VideoCase& c : kVideoCases) {
    test::LogCapture log;
    PhoneGame game(0);
    ASSERT_TRUE(game.Boot());
    ASSERT_TRUE(game.RunUntil([&] { return game.Host().CurrentProcedureName() == "MenuPhase"; }, kMaxFramesToLevel));
    ASSERT_TRUE(game.VideoReady());
    core::UIHelper::OpenForm(core::GameManager::UI(), core::UIFormId::UISignInForm);
    game.RunSeconds(0.2);
    auto* signIn = FindForm<screens::DailySignInForm>(core::UIFormId::UISignInForm);
    ASSERT_NE(signIn, nullptr);
    ASSERT_EQ(signIn->GetNextIndex(), 0);
    // The day's plain reward, as the plain claim would fly it.
    auto* module = FindModule<data::SignInDataModule>();
    ASSERT_NE(module, nullptr);
    // Days count from 1 while GetNextIndex counts from 0, so index 0 above goes with day 1 here.
    const double dayCoins = module->GetSignInReward(1);
    ASSERT_GT(dayCoins, 0.0);
    game.flights.clear();
    signIn->ClaimWithAd();
    ASSERT_TRUE(game.WatchAndClose(c.watchSeconds)) << c.name;
    // The tripled sum has to arrive as one flight: for a day worth 100 coins the list must be a
    // single 300, not 100 followed by 200.
    const std::vector<double> expected = c.pays ? std::vector<double>{3 * dayCoins} : std::vector<double>{};
    EXPECT_EQ(game.flights, expected) << c.name;
    EXPECT_EQ(module->IsSignedToday(), c.pays) << c.name;
    EXPECT_EQ(log.ErrorCount(), 0) << c.name;
  }
}

// The events the sink wrote, one JSON object per line, keys in the order written.
std::vector<nlohmann::ordered_json> AnalyticsLines(const std::filesystem::path& dataDir) {
  // A file that cannot be opened gives an empty list, which the caller's check on the number of
  // events then reports.
  std::vector<nlohmann::ordered_json> lines;
  std::ifstream in(dataDir / app::AdServices::kAnalyticsFileName);
  for (std::string line; std::getline(in, line);) {
    // With exceptions turned off, a malformed line becomes a discarded value instead of throwing,
    // and it still takes its place in the list.
    lines.push_back(nlohmann::ordered_json::parse(line, nullptr, false));
  }
  return lines;
}

TEST(PhoneAds, AWonLevelWritesOneEndOfBattleEventWithTheCommonParameters) {
  test::LogCapture log;
  PhoneGame game(1, std::nullopt);
  ASSERT_TRUE(game.Boot());
  app::Autoplay autoplay(game.Host());
  // Unlike the result screen test, this one lets the built-in player go on until it is finished.
  for (std::int64_t i = 0; i < kMaxFramesOfLevel && !autoplay.IsFinished(); ++i) {
    autoplay.BeforeFrame();
    game.Host().Step();
  }
  ASSERT_EQ(autoplay.ResultName(), "Success");
  std::vector<nlohmann::ordered_json> ends;
  for (const nlohmann::ordered_json& line : AnalyticsLines(game.DataDir())) {
    // The is_object test comes first because value() throws on anything that is not an object, a
    // discarded line included.
    if (line.is_object() && line.value("event", "") == "end_battle") {
      ends.push_back(line);
    }
  }
  ASSERT_EQ(ends.size(), 1u);
  const nlohmann::ordered_json& params = ends[0]["params"];
  std::vector<std::string> keys;
  for (auto it = params.begin(); it != params.end(); ++it) {
    keys.push_back(it.key());
  }
  // Compared as a whole list, so a missing, extra or misplaced key fails. The order can be trusted
  // to be the written one because ordered_json keeps keys as they were inserted.
  const std::vector<std::string> expected = {"first_date", "date",        "coins",        "level",
                                             "fail_streak", "rv_total",   "int_total",    "version",
                                             "gun",        "parts",       "win",          "revived",
                                             "trial_gun",  "win_streak",  "level_fail_streak", "level_time",
                                             "total_wins", "total_failures"};
  EXPECT_EQ(keys, expected) << "the ten common parameters first, in order";
  // Flags and numbers are strings in this event, so they are read with a string default and
  // compared as text.
  EXPECT_EQ(params.value("win", ""), "true");
  EXPECT_EQ(params.value("revived", ""), "false");
  EXPECT_EQ(params.value("trial_gun", ""), "none");
  EXPECT_EQ(params.value("level", ""), "2") << "the current level has moved past the won one";
  EXPECT_EQ(params.value("total_wins", ""), "1");
  EXPECT_EQ(log.ErrorCount(), 0);
}

TEST(PhoneAds, InterstitialModeTwoAsksAtTheLevelExit) {
  // Mode 0 is the control: with the other settings equal, the same won level must show no
  // interstitial.
  for (const int mode : {2, 0}) {
    test::LogCapture log;
    app::SimulatedPhoneSettings settings;
    // No step here closes the card, as WatchAndClose does in the video tests, so the phone is set
    // to close it by itself after half a second.
    settings.autoCloseSeconds = 0.5;
    PhoneGame game(1, settings);
    ASSERT_TRUE(game.Boot());
    ASSERT_TRUE(game.RunUntil([] { return FindModule<data::ServerDataModule>() != nullptr; }, kMaxFramesToLevel));
    // Every eligible request after the first shows one, from the first level on.
    ASSERT_TRUE(FindModule<data::ServerDataModule>()->AcceptDocument(
        nlohmann::json{{"InterstitialMode", mode},
                       {"InterstitialMinLevel", 0},
                       {"InterstitialInterval", 0},
                       {"InterstitialQuota", "0:1"}}
            .dump()));
    ads::InterstitialScheduler& scheduler = game.Host().Components().adServices->Interstitials();
    // This first request only starts the clock and shows nothing, so the one interstitial expected
    // in mode 2 belongs to the level's exit.
    scheduler.TryShowAfterLevel(nullptr);
    ASSERT_GT(scheduler.GetLastShownTime(), 0.0) << "the warm-up started the clock";

    app::Autoplay autoplay(game.Host());
    for (std::int64_t i = 0; i < kMaxFramesOfLevel && !autoplay.IsFinished(); ++i) {
      autoplay.BeforeFrame();
      game.Host().Step();
    }
    ASSERT_EQ(autoplay.ResultName(), "Success") << "mode " << mode;
    // One second more is longer than the half second after which a card closes, so one opened at
    // the very end is over before the counts are read.
    game.RunSeconds(1.0);
    const ads::NativeCallNames& names = ads::NativeCallNames::Instance();
    EXPECT_EQ(scheduler.GetShownCount(), mode == 2 ? 1 : 0) << "mode " << mode;
    // The scheduler's own count is checked against the calls that reached the phone, so a count
    // raised without a native show call would be noticed.
    EXPECT_EQ(game.Phone().CountCalls(names.InterstitialClass, names.ShowMethod), mode == 2 ? 1 : 0)
        << "mode " << mode;
    EXPECT_EQ(log.ErrorCount(), 0) << "mode " << mode;
  }
}

}  // namespace
}  // namespace sniper::scenarios
