/*
 * Checks the level result screen from its reward sums to its closing, using the real form over a
 * headless level world. Apart from the plain sum test, the tests open the form through the
 * fixture, and the claim tests then call a claim handler and step frames so that coin flights land
 * and bus events arrive. Outcomes are read from widget texts, saved coins, the level state and the
 * recorder's event strings. A form pointer is good for one opening, so after a claim the tests ask
 * the fixture for the form again.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/events/MenuEvents.h"
#include "core/ids/UIFormId.h"
#include "core/ports/ITrialGunOffers.h"
#include "engine/ui/Widget.h"
#include "tests/screens/RewardScreenFixture.h"
#include "tests/support/LogCapture.h"

namespace sniper::screens::test {
namespace {

// rate is the coins for one target; the test passes half of it as the head kill and double kill
// rates. expected lists the three counts, then the three rewards, then their total.
struct RewardCase {
  const char* name;
  double rate;
  int killCount;
  int headKills;
  int doubleKills;
  LevelRewards expected;
};

TEST(LevelResultRewards, EachKindIsTheRateTimesItsCountUpToTheNextCoin) {
  const RewardCase cases[] = {
      // FirstWinGold 100 over 10 pass targets, hero reward 0: 3 head kills and 1 double kill.
      {"worked example", 10.0, 10, 3, 1, {10, 3, 1, 100, 15, 5, 120.0f}},
      {"no head or double kills", 10.0, 10, 0, 0, {10, 0, 0, 100, 0, 0, 100.0f}},
      // 100 / 3 per target: 99.99999 is taken up to 100, a half rate of 16.67 to 17.
      {"a rate with a fraction", 100.0 / 3.0, 3, 1, 1, {3, 1, 1, 100, 17, 17, 134.0f}},
      // A hero bonus of 25 %: 12.5 per target.
      {"a hero bonus", 12.5, 8, 5, 2, {8, 5, 2, 100, 32, 13, 145.0f}},
      {"nothing to count", 10.0, 0, 0, 0, {0, 0, 0, 0, 0, 0, 0.0f}},
  };
  for (const RewardCase& c : cases) {
    // Rewards are rounded up one kind at a time and only then added. In the hero bonus case 6.25 *
    // 5 = 31.25 becomes 32 and 6.25 * 2 = 12.5 becomes 13, so the total is 100 + 32 + 13 = 145;
    // rounding the raw sum of 143.75 would give 144.
    EXPECT_EQ(LevelResultForm::ComputeRewardTable(c.rate, c.rate * 0.5, c.rate * 0.5, c.killCount, c.headKills,
                                                  c.doubleKills),
              c.expected)
        << c.name;
  }
}

// GoogleTest builds a new fixture for every TEST_F, so the installed services and the recorded
// events start over each time.
class LevelResult : public ::testing::Test {
 protected:
  RewardScreenWorld w;
};

TEST_F(LevelResult, AWinShowsTheLevelRewardsAndTheirTotal) {
  w.EndLevel(1, true, 3, 1);
  LevelResultForm* result = w.OpenResult(true);
  ASSERT_NE(result, nullptr);
  data::LevelDataModule& levels = w.world.Levels();
  // Computed from the level data instead of fixed numbers, so the level tables can change without
  // breaking the test as long as level 1 still pays something.
  const LevelRewards expected =
      LevelResultForm::ComputeRewardTable(levels.GetTargetReward(1), levels.GetTargetRewardScaledA(1),
                                          levels.GetTargetRewardScaledB(1), levels.GetPassTargetCount(1), 3, 1);
  // Without this, an all-zero table on both sides would pass the comparison below.
  ASSERT_GT(expected.TotalReward, 0.0f);
  EXPECT_EQ(result->GetRewards(), expected);
  EXPECT_EQ(w.TextOf("m_HeadKillCountText"), "3");
  EXPECT_EQ(w.TextOf("m_DoubleKillCountText"), "1");
  // The total is a sum of rewards already rounded up to whole coins, so the cast drops nothing.
  EXPECT_EQ(w.TextOf("m_TotalRewardText"), std::to_string(static_cast<int>(expected.TotalReward)));
  EXPECT_EQ(w.TextOf("m_MultiplierText"), "x2");
  EXPECT_TRUE(result->AreClaimControlsEnabled());
  for (engine::ui::Widget* trialOnly : result->FieldWidgets("m_NoTrialObjects")) {
    EXPECT_FALSE(trialOnly->IsActiveSelf()) << trialOnly->Path() << ": a win offers no trial gun";
  }
  EXPECT_FALSE(result->FieldWidget("m_TrialGunPicture")->IsActiveSelf());
}

TEST_F(LevelResult, TheNextLevelClaimFliesTheCoinsAndLeavesOnceTheyHaveLanded) {
  sniper::test::LogCapture log;
  w.EndLevel(1, true, 3, 1);
  LevelResultForm* result = w.OpenResult(true);
  ASSERT_NE(result, nullptr);
  const double before = w.Coins();
  const auto total = static_cast<long long>(result->GetRewards().TotalReward);
  // Opening the form has already fired events such as the coin refresh. Clearing them makes the
  // counts below cover the claim alone.
  w.recorder.events.clear();

  result->OnNextLevel();
  EXPECT_FALSE(result->AreClaimControlsEnabled());
  result->OnNextLevel();  // a second tap while the coins fly claims nothing more
  w.world.Step();
  // The recorder hears of the flight through the bus, hence the frame before this count. Exactly
  // one flight also shows that the second tap was ignored.
  ASSERT_EQ(w.recorder.Count("Fly(" + std::to_string(total) + ",result_plain)"), 1);
  EXPECT_EQ(w.world.Levels().GetCurrentState(), core::LevelState::Prepare) << "still waiting for the coins";

  w.RunUntilLanded("result_plain");
  EXPECT_DOUBLE_EQ(w.Coins(), before + static_cast<double>(total)) << "credited exactly once, every coin";
  // "Added" comes once per landing icon and the icons are capped at kMaxIcons, so this count may
  // be smaller than the total although the full total is credited.
  EXPECT_EQ(w.recorder.Count("Added"), std::min<long long>(total, CoinFlyDispatcher::kMaxIcons));
  EXPECT_EQ(w.recorder.Count("Refresh(true)"), 1);
  // The two digits are GetProceed() and IsNextLevel(): 11 goes on to the next level, 10 only
  // leaves.
  EXPECT_EQ(w.recorder.Count("Leave(11)"), 1);
  EXPECT_EQ(w.recorder.Count("Next"), 1);
  // The follow-up comes after the last landing's coin events.
  const auto leave = std::find(w.recorder.events.begin(), w.recorder.events.end(), "Leave(11)");
  EXPECT_EQ(std::find(leave, w.recorder.events.end(), "Added"), w.recorder.events.end());
  EXPECT_EQ(w.Result(), nullptr);
  EXPECT_EQ(w.world.Levels().GetCurrentState(), core::LevelState::Exit);
  EXPECT_NE(w.CoinBar(), nullptr) << "the coin bar stays for the level to close";
  EXPECT_EQ(w.analytics.lines, std::vector<std::string>{"claimed " + std::to_string(total)});
  EXPECT_EQ(log.ErrorCount(), 0);
}

TEST_F(LevelResult, ALossEarnsNothingAndLeavesAtOnce) {
  w.EndLevel(2, false, 3, 1);
  LevelResultForm* result = w.OpenResult(false);
  ASSERT_NE(result, nullptr);
  // The level ended with 3 head kills and 1 double kill, yet a loss gives the default table, so
  // the kills earn nothing either.
  EXPECT_EQ(result->GetRewards(), LevelRewards{});
  EXPECT_EQ(w.TextOf("m_TotalRewardText"), "0");
  EXPECT_FALSE(result->IsTrialOffered());
  EXPECT_TRUE(result->FieldWidget("m_AgainObject")->IsActiveSelf()) << "no trial gun: the again button";
  const double before = w.Coins();
  w.recorder.events.clear();

  result->OnClaimPlain();
  EXPECT_EQ(w.Result(), nullptr) << "closed at once";
  EXPECT_EQ(w.world.Levels().GetCurrentState(), core::LevelState::Exit);
  // Extra frames give any queued event or late flight time to appear before the recorder is
  // required to be empty. Not even a Leave event is expected on this path.
  w.world.Steps(5);
  EXPECT_EQ(w.recorder.Count("Next"), 0);
  EXPECT_EQ(w.recorder.events, std::vector<std::string>{}) << "no coin flight";
  EXPECT_DOUBLE_EQ(w.Coins(), before);
}

TEST_F(LevelResult, ALossWithATrialOfferShowsItsPanelAboveEveryScreenInPlaceOfTheScenePicture) {
  core::ports::TrialGunOffersStandIn offers;
  offers.SetOffer(core::ports::TrialGunOffer{103, {1003}});
  // Starts from the installed set so that the fixture's analytics and unlock box doubles stay in
  // place and only the trial offers are added.
  RewardScreenServices services = RewardScreenServices::Installed();
  services.trialOffers = &offers;
  RewardScreenServices::Install(services);
  w.EndLevel(2, false);
  LevelResultForm* result = w.OpenResult(false);
  ASSERT_NE(result, nullptr);
  ASSERT_TRUE(result->IsTrialOffered());
  EXPECT_FALSE(result->FieldWidget("m_ScenePicture")->IsActiveSelf()) << "the trial takes the picture's place";
  engine::ui::Widget* panel = result->FieldWidget("m_TrialAttributePanel");
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(panel->IsActiveSelf());
  EXPECT_EQ(panel->Parent(), w.toastTip->GetTipRoot()) << "on the tip layer";
  // The root is fetched before the claim because the claim closes the form, and result is not used
  // after that.
  engine::ui::Widget* home = result->GetRoot();

  result->OnClaimPlain();
  EXPECT_EQ(w.Result(), nullptr);
  EXPECT_EQ(panel->Parent(), home) << "back home once the screen closes";
  EXPECT_EQ(offers.GetApplied().size(), 1u);
}

// savedLevel is the progress at the moment the form opens. A win has already moved it on, so the
// played level is savedLevel - 1; after a loss it is savedLevel itself. A win at 5 and a loss at 4
// both mean level 4 was played and give 3, 4, 5.
struct RowCase {
  bool won;
  int savedLevel;
  std::vector<std::string> numbers;
  bool firstLevelShown;
};

TEST_F(LevelResult, TheLevelRowReadsTheLevelBeforeThePlayedOneAndTheNext) {
  const RowCase cases[] = {
      {true, 2, {"0", "1", "2"}, false},   // level 1 won
      {true, 5, {"3", "4", "5"}, true},    // level 4 won
      {false, 1, {"0", "1", "2"}, false},  // level 1 lost
      {false, 4, {"3", "4", "5"}, true},   // level 4 lost
  };
  for (const RowCase& c : cases) {
    // The row depends on the saved progress and the won flag, so the cases set the progress
    // directly and load no level.
    w.world.Prefs().GetStore().SetLevelProgress(c.savedLevel);
    LevelResultForm* result = w.OpenResult(c.won);
    ASSERT_NE(result, nullptr);
    std::vector<std::string> shown;
    for (engine::ui::Widget* widget : result->FieldWidgets("m_LevelNumberTexts")) {
      shown.push_back(widget->GetComponent<engine::ui::Text>()->GetText());
    }
    EXPECT_EQ(shown, c.numbers) << (c.won ? "win" : "loss") << " at saved level " << c.savedLevel;
    EXPECT_EQ(result->FieldWidget("m_WinArrow")->IsActiveSelf(), c.won);
    EXPECT_EQ(result->FieldWidgets("m_FirstLevelObjects").front()->IsActiveSelf(), c.firstLevelShown);
    // Each case needs its own opening of the form to pick up the new progress, so the form is
    // closed and a frame run in between.
    result->Close();
    w.world.Step();
  }
}

TEST_F(LevelResult, TheDoubleRewardNeedsAVideoAndFliesTwiceTheTotal) {
  w.EndLevel(1, true, 3, 1);
  LevelResultForm* result = w.OpenResult(true);
  ASSERT_NE(result, nullptr);
  const auto total = static_cast<long long>(result->GetRewards().TotalReward);

  // No video ready (the headless service): a toast, and the screen stays as it was.
  result->OnClaimWithAd();
  w.world.Step();
  ASSERT_EQ(w.recorder.toasts.size(), 1u);
  // The recorder joins the text, the duration in seconds and the vertical position with bars, both
  // numbers cut to whole ones.
  EXPECT_EQ(w.recorder.toasts.front(), "No video available right now.|2|185");
  EXPECT_TRUE(result->AreClaimControlsEnabled());

  ReadyVideo video;
  // Built from an empty set, not from the installed one: only the video and analytics services are
  // passed on here. The set keeps a pointer to video, which therefore has to live until the claim
  // is done.
  RewardScreenServices services;
  services.ads = &video;
  services.analytics = &w.analytics;
  RewardScreenServices::Install(services);
  const double before = w.Coins();
  // ReadyVideo reports the video as watched before this call returns, so no frame is needed
  // between the video and the claim.
  result->OnClaimWithAd();
  w.RunUntilLanded("result_ad");
  EXPECT_EQ(w.recorder.Count("Fly(" + std::to_string(2 * total) + ",result_ad)"), 1);
  EXPECT_DOUBLE_EQ(w.Coins(), before + 2.0 * static_cast<double>(total));
  EXPECT_EQ(w.recorder.Count("Leave(10)"), 1) << "back to the menu, not on to the next level";
  EXPECT_EQ(w.recorder.Count("Next"), 0);
  // The claim is reported with the doubled amount and the " x" mark. Only the last line is
  // compared because the same list also takes the video reports.
  EXPECT_EQ(w.analytics.lines.back(), "claimed " + std::to_string(2 * total) + " x");
}

}  // namespace
}  // namespace sniper::screens::test
