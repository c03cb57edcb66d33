/*
 * Drives the daily sign-in, rating prompt, airdrop and task screens over a simulated level world
 * and checks their state, coin flights, toasts, notice dots and analytics lines. The fixture
 * copies the screen files, adds the data modules and installs the reward services; a test then
 * opens a form, calls its button methods directly and steps the world so events arrive. Video
 * services are swapped through Install to play the cases of no video, a watched one and one still
 * running. The clock is moved by hand, so day changes and countdowns are exact. Results are
 * compared as text from the recorder, the analytics and the dots list.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/events/MenuEvents.h"
#include "core/ids/UIFormId.h"
#include "core/screens/UIHelper.h"
#include "core/utility/GameUtility.h"
#include "data/daily/AirdropDataModule.h"
#include "data/daily/RemarkDataModule.h"
#include "data/daily/SignInDataModule.h"
#include "data/daily/TaskDataModule.h"
#include "data/server/ServerSettings.h"
#include "data/modules/GameDataModule.h"
#include "engine/time/Time.h"
#include "engine/time/WallClock.h"
#include "screens/AirdropRewardForm.h"
#include "screens/DailySignInForm.h"
#include "screens/RatePromptForm.h"
#include "screens/TaskListForm.h"
#include "tests/screens/RewardScreenFixture.h"
#include "tests/support/LogCapture.h"

namespace sniper::screens::test {
namespace {

// Unix milliseconds of a moment on the fixed clock's local calendar (offset 0).
std::int64_t LocalMs(int year, int month, int day, int hour, int minute = 0, int second = 0) {
  engine::DateTime local;
  local.year = year;
  local.month = month;
  local.day = day;
  local.hour = hour;
  local.minute = minute;
  local.second = second;
  return engine::WallClock::ToEpochSeconds(local) * 1000;
}

// A rewarded video that is never ready, counting how often it was asked.
class NoVideo final : public core::ports::IRewardedVideoService {
 public:
  // Mutable because the readiness query that counts is const.
  mutable int asked = 0;
  bool IsRewardedVideoReady(std::string_view, std::string_view) const override {
    ++asked;
    return false;
  }
  // Showing a video that was reported as not ready is an error in the screen, so the test fails at
  // once.
  void ShowRewardedVideo(std::string_view, std::string_view, WatchedAction) override { ADD_FAILURE(); }
  void ReportAdOfferClosed() override {}
};

// A rewarded video that is ready and plays until the test ends it.
class HeldVideo final : public core::ports::IRewardedVideoService {
 public:
  int shows = 0;
  // Holds the screen's callback until a test runs it, which can be after that screen has closed.
  WatchedAction pending;
  bool IsRewardedVideoReady(std::string_view, std::string_view) const override { return true; }
  void ShowRewardedVideo(std::string_view, std::string_view, WatchedAction onClosed) override {
    ++shows;
    pending = std::move(onClosed);
  }
  void ReportAdOfferClosed() override {}
};

// The daily screens over the level world, with the sign-in and remark modules added to its
// data modules, and the coin bar and toast screens as the menu has them.
class DailyScreens : public ::testing::Test {
 protected:
  DailyScreens() {
    for (const char* stem : {"UISignInForm", "UITaskForm", "UICommentFrom", "UIAirDropForm", "UITopCoinForm", "UITipForm"}) {
      // The stream closes at the end of each pass, so the files are complete before the first form
      // is opened.
      std::ofstream(w.world.m_ScreenDir.Path() / (std::string(stem) + ".json"))
          << level::test::ReadAssetText(sniper::test::AssetsDir() / "screens" / (std::string(stem) + ".json"));
    }
    // Set before the modules are added, so their Init and Load already see noon on 10 May 2026.
    w.world.m_Clock.Set(LocalMs(2026, 5, 10, 12));
    AddModule(std::make_unique<data::SignInDataModule>());
    AddModule(std::make_unique<data::RemarkDataModule>());
    AddModule(std::make_unique<data::AirdropDataModule>());
    AddModule(std::make_unique<data::TaskDataModule>());
    // Every draw is the lowest, so a step with any chance offers the video and the multiplier is 3.
    Airdrop().SetRandomSource([](int minInclusive, int) { return minInclusive; });
    // Starts without a video service but with analytics; tests that need a video install their
    // own.
    Install(nullptr);
    // The pair {this, 1} identifies this subscription and has to be repeated exactly to remove it.
    w.world.m_Bus.Subscribe(core::NoticeDotChangedEventArgs::EventId(), {this, 1},
                            [this](const void*, const framework::GameEventArgs& e) {
                              const auto& dot = static_cast<const core::NoticeDotChangedEventArgs&>(e);
                              dots.push_back(std::string(core::ToString(dot.GetCategory())) +
                                             (dot.GetShow() ? " on" : " off"));
                            });
  }
  ~DailyScreens() override {
    // The handler writes to dots, which is destroyed before w and its bus, so the subscription
    // must end while both still exist.
    w.world.m_Bus.Unsubscribe(core::NoticeDotChangedEventArgs::EventId(), {this, 1});
  }

  void AddModule(std::unique_ptr<data::GameDataModule> module) {
    // Taken before the move below empties the pointer, as the module is still needed afterwards.
    data::GameDataModule& added = *module;
    // The services are attached first so that Init and Load can use them. Both are called by hand
    // here, since the module joins after the world was set up.
    added.AttachServices(w.world.m_DataModules->Services());
    w.world.m_DataModules->Manager().AddData(std::move(module));
    added.Init();
    added.Load();
  }
  // Replaces the whole set of services, so analytics is passed again every time. The caller keeps
  // ownership of ads and must keep it alive while screens may use it; null means no video service.
  void Install(core::ports::IRewardedVideoService* ads) {
    RewardScreenServices services;
    services.ads = ads;
    services.analytics = &w.analytics;
    RewardScreenServices::Install(services);
  }

  data::AirdropDataModule& Airdrop() { return w.world.m_DataModules->GetData<data::AirdropDataModule>(); }
  // Sets the step and a base reward of 120 before opening, so the form starts from known values.
  // The result is null if the form did not open, which callers check before relying on it.
  AirdropRewardForm* OpenAirdrop(int step) {
    Airdrop().AirdropStep = step;
    Airdrop().BaseReward = 120.0f;
    core::UIHelper::OpenForm(&w.world.m_Screens, core::UIFormId::UIAirDropForm);
    w.world.Steps(1);
    return dynamic_cast<AirdropRewardForm*>(core::UIHelper::GetForm(&w.world.m_Screens, core::UIFormId::UIAirDropForm));
  }
  bool AirdropOpen() { return core::UIHelper::HasForm(&w.world.m_Screens, core::UIFormId::UIAirDropForm); }
  data::TaskDataModule& Tasks() { return w.world.m_DataModules->GetData<data::TaskDataModule>(); }
  TaskListForm* OpenTasks() {
    core::UIHelper::OpenForm(&w.world.m_Screens, core::UIFormId::UITaskForm);
    w.world.Steps(1);
    return dynamic_cast<TaskListForm*>(core::UIHelper::GetForm(&w.world.m_Screens, core::UIFormId::UITaskForm));
  }
  // The coins a row shows: recomputed from the level's coin unit when the list refreshes.
  int ShownReward(int index) {
    // A copy, so recomputing the reward leaves the module's own record untouched. The index must
    // be within the task list.
    data::TaskProgressRecord record = Tasks().GetTasks()[static_cast<std::size_t>(index)];
    Tasks().RecomputeTaskReward(record);
    return record.GoldReward;
  }
  std::vector<std::string> RowStates(const TaskListForm& form) {
    std::vector<std::string> out;
    for (int i = 0; i < form.GetRowCount(); ++i) {
      out.push_back(form.RowStateOf(i));
    }
    return out;
  }
  data::SignInDataModule& SignIn() { return w.world.m_DataModules->GetData<data::SignInDataModule>(); }
  DailySignInForm* OpenSignIn() {
    // The bar is opened only when it is missing, so repeated openings within a test do not ask for
    // a second one.
    if (!core::UIHelper::HasForm(&w.world.m_Screens, core::UIFormId::UITopCoinForm)) {
      core::UIHelper::OpenForm(&w.world.m_Screens, core::UIFormId::UITopCoinForm);
    }
    core::UIHelper::OpenForm(&w.world.m_Screens, core::UIFormId::UISignInForm);
    w.world.Steps(2);
    return dynamic_cast<DailySignInForm*>(core::UIHelper::GetForm(&w.world.m_Screens, core::UIFormId::UISignInForm));
  }
  void CloseSignIn() {
    core::UIHelper::CloseForm(&w.world.m_Screens, core::UIFormId::UISignInForm);
    w.world.Steps(1);
  }
  // Claim buttons, claimed panel, highlight: "1" shown, "0" hidden.
  static std::string Controls(const DailySignInForm& form) {
    std::string out;
    for (const char* field : {"m_ClaimButton", "m_AdClaimObject", "m_ClaimedPanel", "m_TodayHighlight"}) {
      out += form.IsShown(field) ? '1' : '0';
    }
    return out;
  }
  // One digit per day from day 1 on, so "1111110" has six days marked and day 7 still open.
  static std::string Marks(const DailySignInForm& form) {
    std::string out;
    for (int i = 0; i < DailySignInForm::kDayCount; ++i) {
      out += form.IsCellMarkShown(i) ? '1' : '0';
    }
    return out;
  }

  RewardScreenWorld w;
  // Dot changes in order of arrival, for example "SignInEnum off".
  std::vector<std::string> dots;
};

TEST_F(DailyScreens, TheSignInScreenShowsTheWeekAndTakesTodaysRewardOnceThroughTheCoinBar) {
  sniper::test::LogCapture log;
  DailySignInForm* form = OpenSignIn();
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(Controls(*form), "1101");
  EXPECT_EQ(Marks(*form), "0000000");
  EXPECT_EQ(form->GetNextIndex(), 0);
  // Cells count from 0 and rewards from 1, so cell 2 shows the reward of day 3.
  EXPECT_EQ(form->CellText(2, "AmountText"),
            core::GameUtility::FormatLargeNumber(static_cast<float>(SignIn().GetSignInReward(3))));
  EXPECT_EQ(form->CellText(6, "DayText"), "Day 7");
  EXPECT_EQ(form->GetTodayHighlight()->Parent(), form->CellWidget(0));
  // The fixture's clock stands at noon, which leaves twelve hours until midnight.
  EXPECT_EQ(form->FieldWidget("m_CountdownText")->GetComponent<engine::ui::Text>()->GetText(), "12:00:00");

  const double before = w.Coins();
  const int reward = SignIn().GetSignInReward(1);
  ASSERT_GT(reward, 0);
  // Drops the events from opening the screens, so the count below covers the two claims alone.
  w.recorder.events.clear();
  form->Claim();
  form->Claim();  // a second tap claims nothing
  EXPECT_EQ(Controls(*form), "0010");
  EXPECT_EQ(Marks(*form), "1000000");
  w.world.Step();
  // Nothing follows the comma because the sign-in flight carries no key. A count of 1 shows that
  // the second tap started no flight.
  EXPECT_EQ(w.recorder.Count("Fly(" + std::to_string(reward) + ",)"), 1) << ::testing::PrintToString(w.recorder.events);
  EXPECT_EQ(w.Coins(), before) << "the coins are credited when they land";
  // Ends as soon as the balance is right, with 640 as the limit; the check after it reports a
  // flight that never completed.
  w.world.RunUntil([&] { return w.Coins() == before + reward; }, 640);
  EXPECT_EQ(w.Coins(), before + reward);

  CloseSignIn();
  // Neither the claim nor a plain close changes a notice dot; that takes CloseAndNotify below.
  EXPECT_EQ(dots, std::vector<std::string>{});
  form = OpenSignIn();
  ASSERT_NE(form, nullptr);
  form->CloseAndNotify();
  w.world.Step();
  EXPECT_EQ(dots, (std::vector<std::string>{"SignInEnum off"}));
  EXPECT_EQ(log.ErrorCount(), 0);
}

TEST_F(DailyScreens, TheNextDayMovesTheHighlightAndAfterDaySevenTheWeekStartsAgain) {
  // Claims through the module without a screen, to reach the next day quickly.
  SignIn().ClaimSignIn(1, {});
  w.world.Steps(1);
  // One second past midnight is just over twelve hours after the claim, so it is the new date that
  // allows the next one, not a full day gone by.
  w.world.m_Clock.Set(LocalMs(2026, 5, 11, 0, 0, 1));
  DailySignInForm* form = OpenSignIn();
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(Controls(*form), "1101");
  EXPECT_EQ(Marks(*form), "1000000");
  EXPECT_EQ(form->GetTodayHighlight()->Parent(), form->CellWidget(1));
  CloseSignIn();

  // Days 2..6 on the following days, then day 7 taken with the screen open.
  for (int day = 12; day <= 16; ++day) {
    w.world.m_Clock.Set(LocalMs(2026, 5, day, 9));
    ASSERT_GT(SignIn().ClaimSignIn(1, {}), 0);
  }
  w.world.m_Clock.Set(LocalMs(2026, 5, 17, 9));
  form = OpenSignIn();
  EXPECT_EQ(Marks(*form), "1111110");
  form->Claim();
  EXPECT_EQ(Controls(*form), "0010");
  EXPECT_EQ(Marks(*form), "1111110") << "the last day's mark shows from the next opening";
  CloseSignIn();
  form = OpenSignIn();
  EXPECT_EQ(Marks(*form), "1111111");
  CloseSignIn();

  // The day after a full week: the marks are empty again and the highlight is back on the first
  // cell.
  w.world.m_Clock.Set(LocalMs(2026, 5, 18, 9));
  form = OpenSignIn();
  EXPECT_EQ(Controls(*form), "1101");
  EXPECT_EQ(Marks(*form), "0000000");
  EXPECT_EQ(form->GetTodayHighlight()->Parent(), form->CellWidget(0));
}

TEST_F(DailyScreens, TheAdClaimTriplesTheRewardOnlyForAWatchedVideo) {
  struct Case {
    const char* name;
    int video;  // 0 none ready, 1 watched, 2 closed early
    int flies;
    bool toast;
    bool signedAfter;
  };
  const Case cases[] = {
      {"no video ready", 0, 0, true, false},
      {"watched", 1, 1, false, true},
      {"closed early", 2, 0, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Puts the module back to an unclaimed week, so every case starts with a reward to take.
    SignIn().SignedDays = 0;
    SignIn().LastSignInTime = 0.0;
    NoVideo none;
    ReadyVideo ready;
    ready.watched = c.video == 1;
    // The two services are unrelated types, so one side is cast to the interface to give the
    // conditional a common pointer type.
    Install(c.video == 0 ? static_cast<core::ports::IRewardedVideoService*>(&none) : &ready);
    DailySignInForm* form = OpenSignIn();
    ASSERT_NE(form, nullptr);
    w.recorder.events.clear();
    w.recorder.toasts.clear();
    w.analytics.lines.clear();
    form->ClaimWithAd();
    w.world.Step();
    // Read after the claim, but still for day 1, so it is the same base reward that the screen
    // tripled.
    const int tripled = SignIn().GetSignInReward(1) * DailySignInForm::kAdMultiplier;
    EXPECT_EQ(w.recorder.Count("Fly(" + std::to_string(tripled) + ",)"), c.flies);
    EXPECT_EQ(w.recorder.toasts.size(), c.toast ? 1u : 0u);
    EXPECT_EQ(SignIn().IsSignedToday(), c.signedAfter);
    EXPECT_EQ(Controls(*form), c.signedAfter ? "0010" : "1101");
    // A video that was started leaves one line whether it was watched or closed early; one that
    // was never ready leaves none.
    EXPECT_EQ(w.analytics.lines.size(), c.video == 0 ? 0u : 1u);
    CloseSignIn();
  }
}

TEST_F(DailyScreens, TheCountdownFollowsRealTimeAboutOnceASecond) {
  // Ten seconds before midnight, so the label starts at 00:00:10.
  w.world.m_Clock.Set(LocalMs(2026, 5, 10, 23, 59, 50));
  DailySignInForm* form = OpenSignIn();
  ASSERT_NE(form, nullptr);
  auto* label = form->FieldWidget("m_CountdownText")->GetComponent<engine::ui::Text>();
  EXPECT_EQ(label->GetText(), "00:00:10");
  // Moves the wall clock without stepping the world, so the label can change only through the
  // direct updates below.
  w.world.m_Clock.AdvanceMs(3000);
  form->OnUpdate(0.0f, 0.5f);
  EXPECT_EQ(label->GetText(), "00:00:10") << "not yet a second";
  // 0.5 and 0.6 add up to 1.1 s, which passes the one-second mark. The new text is taken from the
  // clock, which moved by 3 s, so it jumps from 10 to 7 rather than to 9.
  form->OnUpdate(0.0f, 0.6f);
  EXPECT_EQ(label->GetText(), "00:00:07");
}

TEST_F(DailyScreens, TheRatingPromptRecordsASubmitAndNothingForNotNow) {
  auto& remark = w.world.m_DataModules->GetData<data::RemarkDataModule>();
  const auto open = [this] {
    core::UIHelper::OpenForm(&w.world.m_Screens, core::UIFormId::UICommentFrom);
    w.world.Steps(1);
    return dynamic_cast<RatePromptForm*>(core::UIHelper::GetForm(&w.world.m_Screens, core::UIFormId::UICommentFrom));
  };
  RatePromptForm* prompt = open();
  ASSERT_NE(prompt, nullptr);
  // The star index counts from 0, so 1 lights the first two stars.
  prompt->SetStars(1);
  const std::vector<bool> lit = {prompt->IsStarLit(0), prompt->IsStarLit(1), prompt->IsStarLit(2),
                                 prompt->IsStarLit(3), prompt->IsStarLit(4)};
  EXPECT_EQ(lit, (std::vector<bool>{true, true, false, false, false}));
  prompt->NotNow();
  w.world.Steps(1);
  EXPECT_FALSE(core::UIHelper::HasForm(&w.world.m_Screens, core::UIFormId::UICommentFrom));
  // Declining leaves no trace, so the prompt can be opened again below and still record a submit.
  EXPECT_EQ(remark.GetDoneFlag(), 0);

  prompt = open();
  ASSERT_NE(prompt, nullptr);
  prompt->Submit();
  w.world.Steps(1);
  EXPECT_FALSE(core::UIHelper::HasForm(&w.world.m_Screens, core::UIFormId::UICommentFrom));
  EXPECT_EQ(remark.GetDoneFlag(), 1);
}

TEST_F(DailyScreens, AnAirdropClaimAdvancesTheCycleClosesAndFliesItsCoins) {
  struct Case {
    const char* name;
    int step;
    bool viaAd;
    const char* fly;
    int stepAfter;
  };
  // The plain claim pays the base of 120 and the video three times that, 360, because the lowest
  // draw makes the multiplier 3. The step moves on by one with either claim, and 4 goes back to 0.
  const Case cases[] = {
      {"step 0 offers no video", 0, false, "Fly(120,airdrop_plain)", 1},
      {"step 1 always offers it", 1, true, "Fly(360,airdrop_ad)", 2},
      {"plain at a step with a video", 2, false, "Fly(120,airdrop_plain)", 3},
      {"the last step wraps", 4, false, "Fly(120,airdrop_plain)", 0},
  };
  ReadyVideo ready;
  Install(&ready);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AirdropRewardForm* form = OpenAirdrop(c.step);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->IsAdOffered(), c.step != 0);
    // A step without a video shows the single plain button, and the others show the holder with
    // the video choice; the two are never shown together.
    EXPECT_EQ(form->FieldWidget("m_SinglePlainObject")->IsActiveSelf(), c.step == 0);
    EXPECT_EQ(form->FieldWidget("m_AdHolder")->IsActiveSelf(), c.step != 0);
    w.recorder.events.clear();
    if (c.viaAd) {
      form->OnWatchAd();
    } else {
      form->OnPlainClaim();
      form->OnPlainClaim();  // one drop, one claim
    }
    w.world.Steps(1);
    // Comparing the whole list shows both that the right flight started and that the second plain
    // claim added nothing.
    EXPECT_EQ(w.recorder.events, std::vector<std::string>{c.fly});
    EXPECT_EQ(Airdrop().AirdropStep, c.stepAfter);
    EXPECT_FALSE(AirdropOpen());
  }
}

TEST_F(DailyScreens, TheAirdropChoicesSlideApartAfterThreeSecondsAndAMissingVideoKeepsTheScreen) {
  NoVideo none;
  Install(&none);
  AirdropRewardForm* form = OpenAirdrop(1);
  ASSERT_NE(form, nullptr);
  engine::ui::Widget* plain = form->FieldWidget("m_ChoicePlainObject");
  // The plain choice starts at scale 0, so it cannot be seen until the intro has run.
  EXPECT_EQ(plain->Rect().GetLocalScale(), glm::vec3(0.0f));
  EXPECT_TRUE(form->IsIntroPending());
  w.world.RunUntil([form] { return !form->IsIntroPending(); }, 400);
  // The end of the intro only starts the slide; these frames let both buttons reach their final
  // positions.
  w.world.Steps(40);
  EXPECT_FLOAT_EQ(plain->Rect().GetLocalPosition().x, AirdropRewardForm::kPlainButtonX);
  EXPECT_FLOAT_EQ(form->FieldWidget("m_AdHolder")->Rect().GetLocalPosition().x, AirdropRewardForm::kAdHolderX);

  w.recorder.toasts.clear();
  // No video is ready, so the tap gives a toast, and neither the screen nor the step in the cycle
  // may change.
  form->OnWatchAd();
  w.world.Steps(1);
  EXPECT_EQ(w.recorder.toasts.size(), 1u);
  EXPECT_TRUE(AirdropOpen());
  EXPECT_EQ(Airdrop().AirdropStep, 1);
}

TEST_F(DailyScreens, TheTaskListShowsEachTaskAndTakesACompletedOneOnceFromItsRewardPanel) {
  // Puts the player past the level from which tasks are offered.
  w.world.Prefs().GetStore().SetLevelProgress(data::ServerSettings::kTaskLevel + 1);
  Tasks().AddTaskProgress(data::TaskKind::LoginTask);
  ASSERT_TRUE(Tasks().IsTaskComplete(data::TaskKind::LoginTask));
  TaskListForm* form = OpenTasks();
  ASSERT_NE(form, nullptr);
  ASSERT_EQ(form->GetRowCount(), static_cast<int>(Tasks().GetTasks().size()));
  // The last row is the task for finishing all the others, which is why its state differs from a
  // normal unfinished row below.
  ASSERT_EQ(Tasks().GetTasks().back().TaskId, static_cast<int>(data::TaskKind::FinishAllTask));
  std::vector<std::string> states = RowStates(*form);
  EXPECT_EQ(states.front(), "claim");
  EXPECT_EQ(states[1], "unfinished");
  EXPECT_EQ(states.back(), "ad-disabled");
  EXPECT_FALSE(form->IsRewardPanelShown());

  // Read before the claim, to compare with both the panel's amount and the flight.
  const int reward = ShownReward(0);
  ASSERT_GT(reward, 0);
  // Claiming a row only opens the reward panel; the coins fly once a choice is made there.
  form->ClaimRow(0);
  w.world.Steps(1);
  ASSERT_TRUE(form->IsRewardPanelShown());
  EXPECT_FLOAT_EQ(form->GetPendingAmount(), static_cast<float>(reward));
  w.recorder.events.clear();
  form->ClaimSingle();  // the skip button is not in yet
  EXPECT_TRUE(form->IsRewardPanelShown());
  // The single claim is ignored until the skip button is ready, so the test waits for it before
  // tapping twice.
  w.world.RunUntil([form] { return form->IsSkipReady(); }, 400);
  form->ClaimSingle();
  form->ClaimSingle();
  w.world.Steps(1);
  EXPECT_FALSE(form->IsRewardPanelShown());
  EXPECT_EQ(w.recorder.events, std::vector<std::string>{"Fly(" + std::to_string(reward) + ",task_reward)"});
  EXPECT_EQ(RowStates(*form).front(), "claimed");
  // The login task was the only completed one, so closing the list turns the notice dot off.
  EXPECT_FALSE(Tasks().HasClaimableTask());
  form->CloseAndNotify();
  w.world.Steps(1);
  EXPECT_EQ(dots, (std::vector<std::string>{"DailyMissionEnum off"}));
}

TEST_F(DailyScreens, TheTaskPanelVideoTriplesTheRewardAndAMissingOneKeepsThePanelAndTheTask) {
  w.world.Prefs().GetStore().SetLevelProgress(data::ServerSettings::kTaskLevel + 1);
  Tasks().AddTaskProgress(data::TaskKind::LoginTask);
  // Adds progress until the task reports completion, so the test does not depend on how many
  // levels it needs; 20 is just a limit, and the assertion after it catches a miss.
  for (int pass = 0; pass < 20 && !Tasks().IsTaskComplete(data::TaskKind::PassLevelTask); ++pass) {
    Tasks().AddTaskProgress(data::TaskKind::PassLevelTask);
  }
  ASSERT_TRUE(Tasks().IsTaskComplete(data::TaskKind::PassLevelTask));
  NoVideo none;
  Install(&none);
  TaskListForm* form = OpenTasks();
  ASSERT_NE(form, nullptr);
  const int reward = ShownReward(0);
  form->ClaimRow(0);
  w.world.Steps(1);
  form->ClaimWithAd();
  w.world.Steps(1);
  EXPECT_EQ(w.recorder.toasts.size(), 1u);
  EXPECT_TRUE(form->IsRewardPanelShown());
  // Without a video the task stays completed and unclaimed, so the player can still choose again
  // in the open panel.
  EXPECT_TRUE(Tasks().IsTaskComplete(data::TaskKind::LoginTask));

  ReadyVideo ready;
  // Swapped while the panel is open: the next claim must use the service installed now, not the
  // one present when the form opened.
  Install(&ready);
  w.recorder.events.clear();
  // The video claim does not wait for the skip button, unlike the single one.
  form->ClaimWithAd();
  w.world.Steps(1);
  EXPECT_FALSE(form->IsRewardPanelShown());
  EXPECT_EQ(w.recorder.events, std::vector<std::string>{"Fly(" + std::to_string(reward * 3) + ",task_reward)"});
  EXPECT_EQ(RowStates(*form).front(), "claimed");
  form->CloseAndNotify();
  w.world.Steps(1);
  // The completed pass-level task is still unclaimed, so the dot goes on instead of off.
  EXPECT_EQ(dots, (std::vector<std::string>{"DailyMissionEnum on"})) << "another completed task is left";
}

TEST_F(DailyScreens, TheTaskListAndTheAirdropReportTheirOffersAndClaims) {
  // Gives the placement name that the offers below are expected to start with.
  w.world.m_Nodes.SetText("AdRewardedPlacement", "rewarded_video");
  ReadyVideo ready;
  Install(&ready);

  AirdropRewardForm* drop = OpenAirdrop(1);
  ASSERT_NE(drop, nullptr);
  EXPECT_EQ(w.analytics.lines, std::vector<std::string>{"drone opened"});
  EXPECT_EQ(ready.offers, std::vector<std::string>{"rewarded_video airdrop"});
  w.analytics.lines.clear();
  drop->OnWatchAd();
  // The number after "drone ad" is the multiplier, 3 here, and the plain claim further down
  // reports 1.
  EXPECT_EQ(w.analytics.lines, (std::vector<std::string>{"drone ad 3", "video airdrop shown"}));
  w.analytics.lines.clear();
  OpenAirdrop(0)->OnPlainClaim();
  EXPECT_EQ(w.analytics.lines, (std::vector<std::string>{"drone opened", "drone plain 1"}));

  // Two completed tasks are needed, one to take plainly and one to take with a video.
  w.world.Prefs().GetStore().SetLevelProgress(data::ServerSettings::kTaskLevel + 1);
  Tasks().AddTaskProgress(data::TaskKind::LoginTask);
  for (int pass = 0; pass < 20 && !Tasks().IsTaskComplete(data::TaskKind::PassLevelTask); ++pass) {
    Tasks().AddTaskProgress(data::TaskKind::PassLevelTask);
  }
  TaskListForm* tasks = OpenTasks();
  ASSERT_NE(tasks, nullptr);
  // Cleared after opening, so the next check sees only the offer made by the reward panel.
  ready.offers.clear();
  w.analytics.lines.clear();
  tasks->ClaimRow(0);
  w.world.Steps(1);
  EXPECT_EQ(ready.offers, std::vector<std::string>{"rewarded_video daily_task"}) << "the reward panel offers a video";
  w.world.RunUntil([tasks] { return tasks->IsSkipReady(); }, 400);
  tasks->ClaimSingle();
  w.world.Steps(1);
  const std::vector<std::string> states = RowStates(*tasks);
  // The login row now reads "claimed", so the first "claim" found belongs to another completed
  // task; its position in the list is the row index.
  const auto next = std::find(states.begin(), states.end(), "claim");
  ASSERT_NE(next, states.end());
  tasks->ClaimRow(static_cast<int>(next - states.begin()));
  w.world.Steps(1);
  tasks->ClaimWithAd();
  w.world.Steps(1);
  // The ids are taken from the enum, so the expected lines stay right if its values change.
  const std::string login = std::to_string(static_cast<int>(data::TaskKind::LoginTask));
  const std::string passLevel = std::to_string(static_cast<int>(data::TaskKind::PassLevelTask));
  // The plain claim reports the bare id. The video claim adds the shown video and an " x" after
  // its id.
  EXPECT_EQ(w.analytics.lines,
            (std::vector<std::string>{"task " + login, "video daily_task shown", "task " + passLevel + " x"}));
}

// The claim by video that every reward screen shares: a second tap while the video plays shows
// no second one and claims nothing plain, and a video that ends after the screen has closed pays
// nothing and reports nothing.
TEST_F(DailyScreens, AVideoClaimPlaysOnceAndAVideoEndingAfterTheScreenClosedPaysNothing) {
  HeldVideo video;
  Install(&video);
  // The result screen in the last case needs a finished level to show.
  w.EndLevel(1, true, 1, 0);
  struct Case {
    const char* name;
    core::UIFormId form;
    std::function<RewardForm*()> open;
    std::function<void(RewardForm&)> watch;
    std::function<void(RewardForm&)> plain;
  };
  // Each entry opens one form type, and the casts in its other functions rely on receiving that
  // same form back.
  const Case cases[] = {
      {"sign-in", core::UIFormId::UISignInForm, [this] { return OpenSignIn(); },
       [](RewardForm& f) { static_cast<DailySignInForm&>(f).ClaimWithAd(); },
       [](RewardForm& f) { static_cast<DailySignInForm&>(f).Claim(); }},
      {"air drop", core::UIFormId::UIAirDropForm, [this] { return OpenAirdrop(1); },
       [](RewardForm& f) { static_cast<AirdropRewardForm&>(f).OnWatchAd(); },
       [](RewardForm& f) { static_cast<AirdropRewardForm&>(f).OnPlainClaim(); }},
      {"result", core::UIFormId::UIResultForm, [this] { return w.OpenResult(true); },
       [](RewardForm& f) { static_cast<LevelResultForm&>(f).OnClaimWithAd(); },
       [](RewardForm& f) { static_cast<LevelResultForm&>(f).OnClaimPlain(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RewardForm* form = c.open();
    ASSERT_NE(form, nullptr);
    video.shows = 0;
    // Two video taps and a plain one arrive while the video is still playing; the first alone may
    // have an effect.
    c.watch(*form);
    c.watch(*form);
    c.plain(*form);
    EXPECT_EQ(video.shows, 1);
    EXPECT_TRUE(form->IsVideoShowing());
    // The screen goes away while its callback is still waiting in the video service.
    core::UIHelper::CloseForm(&w.world.m_Screens, c.form);
    w.world.Steps(1);
    // Cleared after the close, so anything recorded from here on comes from the late callback.
    w.recorder.events.clear();
    w.analytics.lines.clear();
    ASSERT_TRUE(video.pending);
    // The callback is taken out before it runs, so it cannot run twice and the next case starts
    // with none pending. The true reports a fully watched video, the case that would normally pay.
    std::exchange(video.pending, nullptr)(true);
    w.world.Steps(2);
    EXPECT_EQ(w.recorder.Count("Added"), 0);
    EXPECT_TRUE(std::none_of(w.recorder.events.begin(), w.recorder.events.end(), [](const std::string& e) {
      return e.starts_with("Fly(");
    })) << ::testing::PrintToString(w.recorder.events);
    EXPECT_EQ(w.analytics.lines, std::vector<std::string>{});
  }
}

// The menu opens the daily screens without the coin bar; a claim there still lands and pays.
TEST_F(DailyScreens, AClaimOpenedWithoutTheCoinBarStillLandsAndPays) {
  // The form is opened directly below because OpenSignIn would open the coin bar itself and hide
  // what is tested here.
  ASSERT_FALSE(core::UIHelper::HasForm(&w.world.m_Screens, core::UIFormId::UITopCoinForm));
  core::UIHelper::OpenForm(&w.world.m_Screens, core::UIFormId::UISignInForm);
  w.world.Steps(2);
  auto* form = dynamic_cast<DailySignInForm*>(
      core::UIHelper::GetForm(&w.world.m_Screens, core::UIFormId::UISignInForm));
  ASSERT_NE(form, nullptr);
  // Opening the sign-in screen has to bring up the coin bar by itself, since a flight is not
  // credited while the bar is closed.
  EXPECT_TRUE(core::UIHelper::HasForm(&w.world.m_Screens, core::UIFormId::UITopCoinForm));
  const double before = w.Coins();
  const int reward = SignIn().GetSignInReward(1);
  form->Claim();
  w.world.RunUntil([&] { return w.Coins() == before + reward; }, 640);
  EXPECT_EQ(w.Coins(), before + reward);
}

}  // namespace
}  // namespace sniper::screens::test
