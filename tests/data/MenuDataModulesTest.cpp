/*
 * Checks the modules behind the menu: tutorial stage, notice dots, popups, rate prompt, coin
 * offers and streaks. Each test opens a DailyWorld on its own temporary directory, launches it,
 * fetches a module with Get and then changes the surroundings through the world. Values that must
 * already be stored are written through Seed before Launch, because the modules take them up while
 * launching. Where persistence matters, a test calls Save and then reads the store or launches a
 * second world on the same directory.
 */
#include <gtest/gtest.h>

#include "tests/data/DailyFixture.h"
#include "tests/support/Assets.h"
#include "tests/support/LogCapture.h"

namespace sniper::data {
namespace {

using test::DailyWorld;
using test::LocalMs;

TEST(GuidanceDataModuleTest, AFreshInstallStartsTheTutorialWhichCountsAsFinishedPastLevelOne) {
  sniper::test::TempDir dir;
  {
    // The inner block ends the first world before the second opens the same directory, while the
    // TempDir outlives both.
    DailyWorld world(dir.Path());
    world.Launch();
    GuidanceDataModule& guidance = world.Get<GuidanceDataModule>();
    EXPECT_EQ(guidance.GetStage(), TutorialStep::FirstEnterBattle);
    EXPECT_FALSE(guidance.IsGuidanceFinished());
    guidance.ShowPendingGuidance();
    EXPECT_TRUE(world.outside.screens.empty());
    // Progress of 2 is enough to count as finished even though the stage is still the first one.
    // Going back to 1 removes that shortcut, so the checks that follow depend on the guidance
    // itself.
    world.Store().SetLevelProgress(2);
    EXPECT_TRUE(guidance.IsGuidanceFinished());
    world.Store().SetLevelProgress(1);
    guidance.SetGuidanceStage(TutorialStep::DragShoot);
    guidance.ShowPendingGuidance();
    ASSERT_EQ(world.outside.screens, (std::vector<core::UIFormId>{core::UIFormId::UIGuidanceForm}));
    // The value form of std::any_cast throws on a different type, so the screen data must be
    // exactly a TutorialStep.
    EXPECT_EQ(std::any_cast<TutorialStep>(world.outside.screenData[0]), TutorialStep::DragShoot);
    guidance.SetGuidanceStage(TutorialStep::Finish);
    // Having finished once is kept apart from the stage: the stage goes back to DragShoot, yet the
    // tutorial still counts as finished. Both facts are checked again after the relaunch.
    guidance.SetGuidanceStage(TutorialStep::DragShoot);
    EXPECT_TRUE(guidance.IsGuidanceFinished());
    ASSERT_TRUE(world.Save());
  }
  DailyWorld later(dir.Path());
  later.Launch();
  EXPECT_EQ(later.Get<GuidanceDataModule>().GetStage(), TutorialStep::DragShoot);
  EXPECT_TRUE(later.Get<GuidanceDataModule>().IsGuidanceFinished());
}

TEST(GuidanceDataModuleTest, AStoredStageThatIsNoStepIsOneErrorAndRestartsTheTutorial) {
  sniper::test::TempDir dir;
  DailyWorld world(dir.Path());
  // 9 matches no step, so launching reports it once and falls back to the first step.
  world.Seed().SetGuidanceStep(9);
  sniper::test::LogCapture log;
  world.Launch();
  EXPECT_EQ(log.ErrorCount(), 1);
  EXPECT_EQ(world.Get<GuidanceDataModule>().GetStage(), TutorialStep::FirstEnterBattle);
}

TEST(NoticeDataModuleTest, TheDotsTickOnAPeriodFixedAtEachMenuEntryAndFollowTheTasks) {
  sniper::test::TempDir dir;
  DailyWorld world(dir.Path(), LocalMs(2026, 5, 10, 12));
  world.Launch();
  world.outside.menuCurrent = true;
  world.outside.unlockableGun = true;
  NoticeDataModule& notices = world.Get<NoticeDataModule>();
  notices.ScheduleNoticeRefresh();
  // The runs stop an eighth of a second before and after the expected tick: at 0.875 s nothing has
  // happened, at 1.125 s the tick of 1 s has.
  world.Run(0.875);
  EXPECT_EQ(notices.GetRefreshCount(), 0);
  world.Run(0.25);
  EXPECT_EQ(notices.GetRefreshCount(), 1);
  world.Deliver();
  using core::NoticeKind;
  const std::vector<std::pair<NoticeKind, bool>> first{{NoticeKind::Null, false},
                                                       {NoticeKind::ActorShopEnum, false},
                                                       {NoticeKind::DailyMissionEnum, false},
                                                       {NoticeKind::SignInEnum, true},
                                                       {NoticeKind::GunShopEnum, true}};
  EXPECT_EQ(world.dots, first);

  // The first entry keeps its 1 s period; a claimable task shows at the next tick.
  world.Tasks().AddTaskProgress(TaskKind::LoginTask);
  // The clock stands at 1.125 s, so this run ends at 1.875 s, before the second tick, and the next
  // one ends at 2.125 s, just after it.
  world.Run(0.75);
  EXPECT_FALSE(notices.GetFlag(NoticeKind::DailyMissionEnum));
  world.Run(0.25);
  EXPECT_EQ(notices.GetRefreshCount(), 2);
  EXPECT_TRUE(notices.GetFlag(NoticeKind::DailyMissionEnum));

  // Leaving the menu cancels every timer; once a tick has happened the next entry ticks every 3 s.
  world.timers.CancelAll();
  world.Run(5.0);
  EXPECT_EQ(notices.GetRefreshCount(), 2);
  // The claim alone doesn't clear the dot; the flag is expected to be off only after the next tick
  // has recomputed it.
  world.Tasks().ClaimTask(TaskKind::LoginTask);
  notices.ScheduleNoticeRefresh();
  world.Run(2.875);
  EXPECT_EQ(notices.GetRefreshCount(), 2);
  world.Run(0.25);
  EXPECT_EQ(notices.GetRefreshCount(), 3);
  EXPECT_FALSE(notices.GetFlag(NoticeKind::DailyMissionEnum));

  // Outside the menu the flags are only published, not recomputed.
  world.outside.menuCurrent = false;
  world.outside.unlockableGun = false;
  // The entry is 3.125 s old, so this run takes it past the tick at 6 s. The count rises to 4, but
  // the gun flag stays true although unlockableGun is now false.
  world.Run(3.0);
  EXPECT_EQ(notices.GetRefreshCount(), 4);
  EXPECT_TRUE(notices.GetFlag(NoticeKind::GunShopEnum));
}

TEST(PopupDataModuleTest, ALevelExitQueuesSignInFirstThenTheRatePromptThenABox) {
  struct Case {
    const char* name;
    bool signedToday;
    std::int32_t playerLevel;
    PopupKind expected;
  };
  // Each row takes away the reason that won in the row before: signing in removes the check-in,
  // one level further removes the rate prompt, and level 3 is too low for the box.
  const Case cases[] = {
      {"not signed, prompt due", false, ServerSettings::kRatePromptLevel, PopupKind::Login_CheckIn_Type},
      {"signed, prompt due", true, ServerSettings::kRatePromptLevel, PopupKind::Battle_Comment_Type},
      {"signed, no prompt, box offered", true, ServerSettings::kRatePromptLevel + 1, PopupKind::Battle_BoxBonus_Type},
      {"signed, feature closed", true, 3, PopupKind::Null},
  };
  for (const Case& c : cases) {
    sniper::test::TempDir dir;
    DailyWorld world(dir.Path(), LocalMs(2026, 5, 10, 12));
    world.Seed().SetLevelValueD(1);
    world.Launch();
    world.playerLevel = c.playerLevel;
    if (c.signedToday) {
      world.SignIn().ClaimSignIn(1, glm::vec3(0.0f));
    }
    PopupDataModule& popups = world.Get<PopupDataModule>();
    popups.QueueMenuPopup();
    // At most one popup is queued per call, even in the first row, where the check-in and the
    // prompt are both due.
    EXPECT_EQ(popups.GetQueue().size(), c.expected == PopupKind::Null ? 0u : 1u) << c.name;
    EXPECT_EQ(popups.TakeNextPopup(), c.expected) << c.name;
    EXPECT_EQ(popups.TakeNextPopup(), PopupKind::Null) << c.name;
  }
}

TEST(PopupDataModuleTest, PopupsOpenTheirScreensAndAWithdrawnBoxOpensNothing) {
  sniper::test::TempDir dir;
  DailyWorld world(dir.Path());
  world.Launch();
  PopupDataModule& popups = world.Get<PopupDataModule>();
  popups.PushPopupFront(PopupKind::Login_CheckIn_Type);
  // Showing a popup at once also empties the queue. The check-in pushed just before is dropped,
  // and no screen for it appears in the list at the end.
  popups.ShowPopupNow(PopupKind::Battle_Comment_Type);
  EXPECT_TRUE(popups.GetQueue().empty());
  // No box is on offer yet, so this call opens nothing. The same call works once OfferedType is
  // set.
  popups.ShowPopupNow(PopupKind::Battle_BoxBonus_Type);
  world.Boxes().OfferedType = 1;
  popups.ShowPopupNow(PopupKind::Battle_BoxBonus_Type);
  // Neither an empty queue nor the reserved kind may open a screen.
  popups.ShowNextPopup();
  popups.ShowPopupNow(PopupKind::Battle_Reserved205);
  EXPECT_EQ(world.outside.screens,
            (std::vector<core::UIFormId>{core::UIFormId::UICommentFrom, core::UIFormId::UIOnlineBoxForm}));
  EXPECT_EQ(std::any_cast<int>(world.outside.screenData[1]), 0);
}

TEST(RemarkDataModuleTest, ThePromptIsDueOnItsLevelsUntilThePlayerHasRated) {
  sniper::test::TempDir dir;
  DailyWorld world(dir.Path());
  world.Launch();
  RemarkDataModule& remark = world.Get<RemarkDataModule>();
  // The prompt returns at later levels, here 10 after the first, but not at the level directly
  // after it.
  world.playerLevel = ServerSettings::kRatePromptLevel + 10;
  EXPECT_TRUE(remark.IsRatePromptDue());
  world.playerLevel = ServerSettings::kRatePromptLevel + 1;
  EXPECT_FALSE(remark.IsRatePromptDue());
  // The prompt would be due at this level, so the false below can only come from the rating.
  world.playerLevel = ServerSettings::kRatePromptLevel;
  remark.MarkRemarked();
  EXPECT_FALSE(remark.IsRatePromptDue());
  ASSERT_TRUE(world.Save());
  EXPECT_EQ(world.Store().GetRemarkState(), 1);
}

TEST(AddCoinDataModuleTest, SixOffersADayGrowWithTheFactorsAndTheLastIsDoubled) {
  sniper::test::TempDir dir;
  DailyWorld world(dir.Path());
  world.Launch();
  AddCoinDataModule& offers = world.Get<AddCoinDataModule>();
  std::vector<int> amounts;
  // The count has to be raised on each pass, as it is what finally makes the offer unavailable and
  // ends the loop.
  while (offers.IsOfferAvailable()) {
    amounts.push_back(offers.GetCoinOfferAmount());
    offers.IncrementOfferCount();
  }
  // Against the unit of 100 the factors are 1, 1.2, 1.6, 1.8, 2 and 6, where the 6 already
  // contains the doubling of the last offer.
  EXPECT_EQ(amounts, (std::vector<int>{100, 120, 160, 180, 200, 600}));
  EXPECT_EQ(offers.GetCoinUnit(), 100);
  // Progress is measured against five offers, not six, and isn't capped, so it ends above 1.
  EXPECT_FLOAT_EQ(offers.GetOfferProgress(), 6.0f / 5.0f);
  ASSERT_TRUE(world.Save());
  EXPECT_EQ(world.Store().GetAddCoinCount(), 6);
  offers.ResetDailyOfferCount();
  // No Save comes between the reset and this read, so the reset itself must write the 0 to the
  // store.
  EXPECT_EQ(world.Store().GetAddCoinCount(), 0);
  EXPECT_TRUE(offers.IsOfferAvailable());
}

TEST(AddCoinDataModuleTest, ANegativeStoredCountIsOneErrorAndCountsFromZero) {
  sniper::test::TempDir dir;
  DailyWorld world(dir.Path());
  world.Seed().SetAddCoinCount(-3);
  sniper::test::LogCapture log;
  world.Launch();
  EXPECT_EQ(log.ErrorCount(), 1);
  // The count starts from 0 in place of -3, so the first offer of the day is back at one unit.
  EXPECT_EQ(world.Get<AddCoinDataModule>().GetCoinOfferAmount(), 100);
}

TEST(BattleAndCareDataModuleTest, CoinsPerSecondAndTheStreakThresholdsFollowTheLevelModule) {
  sniper::test::TempDir dir;
  DailyWorld world(dir.Path());
  world.Seed().SetLevelProgress(24);
  world.Launch();
  EXPECT_FLOAT_EQ(world.Get<BattleCoinDataModule>().GetCoinUnitPerSecond(), 2.0f);
  CareDataModule& care = world.Get<CareDataModule>();
  // Two failures in a row reach the fail threshold, while the win threshold takes three wins. The
  // wins also have to end the fail streak, which is checked after the second one.
  world.Levels().CountFailure();
  EXPECT_FALSE(care.IsFailStreakReached());
  world.Levels().CountFailure();
  EXPECT_TRUE(care.IsFailStreakReached());
  world.Levels().CountWin();
  world.Levels().CountWin();
  EXPECT_FALSE(care.IsFailStreakReached());
  EXPECT_FALSE(care.IsWinStreakReached());
  world.Levels().CountWin();
  EXPECT_TRUE(care.IsWinStreakReached());
}

}  // namespace
}  // namespace sniper::data
