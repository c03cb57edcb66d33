/*
 * Boots the whole game without a window on a temporary data folder and plays through its hub by
 * way of the live screens and data modules. The helpers find modules, forms and the coin store
 * through the global GameManager, so they speak of whichever host is running. A test steps the
 * host until a condition holds or a frame budget runs out, then acts by clicking a widget, calling
 * a form or firing an event, and steps again. Tests about saving quit and destroy one host and
 * boot another on the same folder, so what the second one shows has outlived the first.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "app/Autoplay.h"
#include "app/GameHost.h"
#include "app/GameHostParts.h"
#include "core/GameManager.h"
#include "core/events/MenuEvents.h"
#include "core/ports/IMenuPhase.h"
#include "core/screens/UIHelper.h"
#include "core/widgets/LoopScrollList.h"
#include "data/daily/AirdropDataModule.h"
#include "data/daily/OnlineBoxDataModule.h"
#include "data/daily/PopupDataModule.h"
#include "data/daily/SignInDataModule.h"
#include "data/daily/TaskDataModule.h"
#include "data/daily/TaskKind.h"
#include "data/modules/DataComponent.h"
#include "data/gunmodel/GunLoadout.h"
#include "data/gunmodel/GunTuningState.h"
#include "data/modules/GunDataModule.h"
#include "data/modules/ItemState.h"
#include "data/modules/UnlockDataModule.h"
#include "data/progress/GamePrefsDataModule.h"
#include "data/progress/PlayerDataCenter.h"
#include "data/server/ServerSettings.h"
#include "engine/camera/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Widget.h"
#include "engine/time/WallClock.h"
#include "screens/DailySignInForm.h"
#include "screens/HomeMenuForm.h"
#include "screens/HomeWeaponSlotView.h"
#include "screens/LevelResultForm.h"
#include "screens/TaskListForm.h"
#include "tests/support/Assets.h"
#include "tests/support/LogCapture.h"

// The hub between levels as a player meets it: back from a won level, the sign-in popup pays its
// day into the saved coins, a finished task pays once tasks are open, and a gun picked in the
// carousel is the gun of the next level.
namespace sniper::scenarios {
namespace {

// Budgets are counted in frames, so a condition that never comes true ends as a failed assertion
// and not as a hang.
constexpr std::int64_t kMaxFramesToMenu = 1200;
// Bounds the loop that plays a whole level, hence 60 times the menu budget (72000 / 1200).
constexpr std::int64_t kMaxFramesOfALevel = 72000;
// Must be a gun that a fresh save does not have equipped: the carousel test waits for it to become
// the current gun, which would otherwise hold at once.
constexpr int kOtherGun = 104;

// Returns null while the module component or the module itself is missing, so a predicate polled
// from the first frame can read null as "not yet".
template <typename T>
T* Module() {
  data::DataComponent* modules = core::GameManager::DataModules();
  return modules != nullptr ? modules->TryGetData<T>() : nullptr;
}

// Call it only once the preferences module exists, as it does when the hub is up. ASSERT_NE cannot
// be used in a function that returns a value, and EXPECT_NE records a failure but does not leave
// before the dereference.
data::PlayerDataCenter& Store() {
  auto* prefs = Module<data::GamePrefsDataModule>();
  EXPECT_NE(prefs, nullptr);
  return *prefs->Store();
}

// Null means either that no such form is open or that the open one is of another type, because
// dynamic_cast turns both into null.
template <typename T>
T* Form(core::UIFormId id) {
  return dynamic_cast<T*>(core::UIHelper::GetForm(core::GameManager::UI(), id));
}

// Builds the host but leaves Boot to the caller, who can then assert on it. Passing the same data
// folder again is how a test restarts the game on its own save. Without a clock, each host gets a
// fixed one of its own; a test that wants to move time passes one in and keeps its pointer.
std::unique_ptr<app::GameHost> MakeHost(const test::TempDir& data, int startLevel = 0,
                                        std::shared_ptr<engine::FixedWallClock> clock = nullptr) {
  app::GameHostConfig config;
  config.assetsDir = test::AssetsDir();
  config.dataDir = data.Path();
  config.startLevel = startLevel;
  config.wallClock = clock != nullptr ? std::move(clock) : std::make_shared<engine::FixedWallClock>();
  return std::make_unique<app::GameHost>(config);
}

// Ready means three things together: the gun data has loaded, the home menu is open and the coin
// bar is open. Waiting for the menu alone could let a test act before the coin bar is there.
bool HubIsUp() {
  // The data first: the screen table is asked for screens only once it has loaded.
  const auto* guns = Module<data::GunDataModule>();
  if (guns == nullptr || !guns->IsLoaded()) {
    return false;
  }
  auto* hub = Form<screens::HomeMenuForm>(core::UIFormId::UIHomeMenuForm);
  return hub != nullptr && core::UIHelper::HasForm(core::GameManager::UI(), core::UIFormId::UITopCoinForm);
}

// Invokes the click event directly, with no pointer input. A failed ASSERT in here returns from
// this helper only, so the calling test goes on to its next line.
void Click(engine::ui::Widget* widget) {
  ASSERT_NE(widget, nullptr);
  auto* button = widget->GetComponent<engine::ui::Button>();
  ASSERT_NE(button, nullptr) << widget->Path();
  button->OnClick().Invoke();
}

// The built-in player plays the level until its result screen takes a claim; the test then takes
// the plain reward, which leaves for the hub (not straight on to the next level).
void WinAndGoBackToTheHub(app::GameHost& host) {
  {
    // The autoplay lives in a scope of its own, so it is gone before the test handles the result
    // screen and the two never both steer the game.
    app::Autoplay autoplay(host);
    for (std::int64_t i = 0; i < kMaxFramesOfALevel; ++i) {
      // The autoplay acts first and the frame is stepped afterwards, so its input belongs to that
      // frame. The phase is checked in between, which ends the loop before another frame runs once
      // the result screen is awaited.
      autoplay.BeforeFrame();
      if (autoplay.GetPhase() == app::Autoplay::Phase::WaitForResultScreen || autoplay.IsFinished()) {
        break;
      }
      host.Step();
    }
    // Success must already be settled while the result screen is still awaited, since that phase
    // is one of the two ways out of the loop.
    ASSERT_TRUE(autoplay.Succeeded()) << autoplay.ResultName();
  }
  screens::LevelResultForm* result = nullptr;
  // The form can be open before its claim buttons work, so the wait covers both; the pointer is
  // looked up again each frame and is valid for the click below.
  ASSERT_TRUE(host.RunUntil(
      [&result] {
        result = Form<screens::LevelResultForm>(core::UIFormId::UIResultForm);
        return result != nullptr && result->AreClaimControlsEnabled();
      },
      kMaxFramesToMenu));
  Click(result->FieldWidget("m_NoThanksButton"));
  ASSERT_TRUE(host.RunUntil([] { return HubIsUp(); }, kMaxFramesToMenu));
}

// GoogleTest makes a new fixture for each test, so each starts with its own data folder. The hosts
// are locals of the test body and are destroyed before the folder.
class HubScenario : public ::testing::Test {
 protected:
  // The screen size is static and shared by all tests in the program. TearDown also runs after a
  // failed ASSERT, so the default size is back for the next test either way.
  void TearDown() override { engine::Screen::SetSize(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight); }
  test::TempDir m_Data;
};

TEST_F(HubScenario, BackFromAWonLevelTheSignInPopupPaysItsDayIntoTheSavedCoins) {
  // Kept outside the first host's scope, because the amount is compared again after that host has
  // been destroyed.
  double expected = 0.0;
  int reward = 0;
  {
    std::unique_ptr<app::GameHost> host = MakeHost(m_Data, 1);
    ASSERT_TRUE(host->Boot()) << host->FatalError();
    WinAndGoBackToTheHub(*host);
    // The popup comes by itself, a moment after the hub opened.
    screens::DailySignInForm* signIn = nullptr;
    ASSERT_TRUE(host->RunUntil(
        [&signIn] {
          signIn = Form<screens::DailySignInForm>(core::UIFormId::UISignInForm);
          return signIn != nullptr;
        },
        120));
    ASSERT_TRUE(host->RunUntil([] { return Module<data::SignInDataModule>() != nullptr; }, 1));
    reward = Module<data::SignInDataModule>()->GetSignInReward(1);
    // With a reward of 0 the expected sum would equal the old one, and the wait below would pass
    // without any payment.
    ASSERT_GT(reward, 0);
    // Read after the level's own reward has been taken and before the claim, so the difference is
    // the sign-in reward alone: 100 coins before and a reward of 50 must give 150.
    const double before = Store().GetCoinsOrZero();
    expected = before + reward;
    signIn->Claim();
    ASSERT_TRUE(host->RunUntil([expected] { return Store().GetCoinsOrZero() == expected; }, 600))
        << "credited " << Store().GetCoinsOrZero() - before << " of " << reward;
    // Quit and destroyed before the second host starts, so two hosts never share the folder.
    host->Quit();
  }
  std::unique_ptr<app::GameHost> again = MakeHost(m_Data);
  ASSERT_TRUE(again->Boot());
  ASSERT_TRUE(again->RunUntil([] { return HubIsUp(); }, kMaxFramesToMenu));
  EXPECT_EQ(Store().GetCoinsOrZero(), expected);
  EXPECT_TRUE(Module<data::SignInDataModule>()->IsSignedToday());
  EXPECT_EQ(Form<screens::DailySignInForm>(core::UIFormId::UISignInForm), nullptr)
      << "the day is taken: no popup on a plain start";
}

TEST_F(HubScenario, OnceTasksAreOpenAFinishedTaskClaimedFromTheHubIsPaidAndKept) {
  {
    // A player who has reached the level at which tasks open.
    std::unique_ptr<app::GameHost> host = MakeHost(m_Data);
    ASSERT_TRUE(host->Boot());
    ASSERT_TRUE(host->RunUntil([] { return HubIsUp(); }, kMaxFramesToMenu));
    // Progress is set directly instead of being won level by level. The host is then restarted so
    // that the next hub opens with the progress already in place.
    Store().SetLevelProgress(data::ServerSettings::kTaskLevel);
    host->Quit();
  }
  double expected = 0.0;
  {
    std::unique_ptr<app::GameHost> host = MakeHost(m_Data);
    ASSERT_TRUE(host->Boot());
    ASSERT_TRUE(host->RunUntil([] { return HubIsUp(); }, kMaxFramesToMenu));
    auto* hub = Form<screens::HomeMenuForm>(core::UIFormId::UIHomeMenuForm);
    engine::ui::Widget* taskEntry = hub->FieldWidget("m_TaskEntry");
    ASSERT_NE(taskEntry, nullptr);
    EXPECT_TRUE(taskEntry->IsActiveSelf()) << "tasks are open at this level";
    // The menu's entry counted today's login: that task waits to be claimed.
    auto* tasks = Module<data::TaskDataModule>();
    ASSERT_TRUE(tasks->IsTaskComplete(data::TaskKind::LoginTask));
    Click(hub->FieldWidget("m_TaskButton"));
    screens::TaskListForm* list = nullptr;
    ASSERT_TRUE(host->RunUntil(
        [&list] {
          list = Form<screens::TaskListForm>(core::UIFormId::UITaskForm);
          return list != nullptr;
        },
        60));
    // ClaimRow takes a position in the list and not a task id, so the id is searched for first: a
    // login task that is third in GetTasks() gives row 2. If it is absent, -1 remains and the
    // assertion below stops the test.
    int row = -1;
    for (int i = 0; i < static_cast<int>(tasks->GetTasks().size()); ++i) {
      if (tasks->GetTasks()[static_cast<std::size_t>(i)].TaskId == static_cast<int>(data::TaskKind::LoginTask)) {
        row = i;
      }
    }
    ASSERT_GE(row, 0);
    const double before = Store().GetCoinsOrZero();
    list->ClaimRow(row);
    // Claiming the row first brings up a reward panel; the single claim is made only once that
    // panel is shown and can be skipped.
    ASSERT_TRUE(host->RunUntil([list] { return list->IsRewardPanelShown() && list->IsSkipReady(); }, 600));
    list->ClaimSingle();
    ASSERT_TRUE(host->RunUntil([before] { return Store().GetCoinsOrZero() > before; }, 600));
    // The wait above ends at the first rise in coins. A predicate that is never true runs all 120
    // frames, so the sum has time to settle before it is kept as the expected value; the false
    // result is ignored on purpose.
    host->RunUntil([] { return false; }, 120);
    expected = Store().GetCoinsOrZero();
    EXPECT_GT(expected, before);
    // After the claim the task no longer counts as complete, so this query means "finished and
    // still to be claimed".
    EXPECT_FALSE(tasks->IsTaskComplete(data::TaskKind::LoginTask)) << "claimed";
    host->Quit();
  }
  std::unique_ptr<app::GameHost> again = MakeHost(m_Data);
  ASSERT_TRUE(again->Boot());
  ASSERT_TRUE(again->RunUntil([] { return HubIsUp(); }, kMaxFramesToMenu));
  EXPECT_EQ(Store().GetCoinsOrZero(), expected);
  EXPECT_FALSE(Module<data::TaskDataModule>()->IsTaskComplete(data::TaskKind::LoginTask))
      << "a claimed task is not paid twice";
}

TEST_F(HubScenario, AGunPickedInTheCarouselIsEquippedAndTheNextLevelIsPlayedWithIt) {
  // Declared outside the first host's scope, so the error count at the end covers both runs.
  test::LogCapture log;
  {
  std::unique_ptr<app::GameHost> host = MakeHost(m_Data);
  ASSERT_TRUE(host->Boot());
  ASSERT_TRUE(host->RunUntil([] { return HubIsUp(); }, kMaxFramesToMenu));
  auto* hub = Form<screens::HomeMenuForm>(core::UIFormId::UIHomeMenuForm);
  const auto* guns = Module<data::GunDataModule>();
  const int equipped = guns->GetCurrentGunId();
  EXPECT_EQ(hub->GetSelectedGunId(), equipped);
  EXPECT_EQ(hub->GetGunOrder().size(), guns->GetAllGunLoadouts().size());
  EXPECT_EQ(hub->GetGunOrder().front(), equipped) << "owned guns come first";
  ASSERT_NE(hub->CellOf(equipped), nullptr);
  EXPECT_TRUE(hub->CellOf(equipped)->IsSelected());
  // The number of cells is bounded by the view and not by the number of guns: with room for 5
  // visible cells, at most 12 may exist.
  EXPECT_LE(hub->GetGunList()->GetCellCount(), hub->GetGunList()->GetVisibleCapacity() * 2 + 2);

  // The player owns another gun and taps its cell.
  Module<data::UnlockDataModule>()->SetGunUnlocked(kOtherGun);
  hub->RefreshGunCells();
  // The change of gun is given up to 10 frames, so the test does not depend on the event being
  // handled inside Fire.
  core::GameManager::Event()->Fire(nullptr, core::ItemUnlockedEventArgs::Create(kOtherGun, core::ItemKind::Gun, true));
  ASSERT_TRUE(host->RunUntil([guns] { return guns->GetCurrentGunId() == kOtherGun; }, 10));
  EXPECT_EQ(hub->GetSelectedGunId(), kOtherGun);
  ASSERT_NE(hub->CellOf(kOtherGun), nullptr);
  Click(&hub->CellOf(kOtherGun)->GetWidget());
  // A few frames pass before the check, so that a late effect of the click would still be seen.
  host->RunUntil([] { return false; }, 5);
  EXPECT_EQ(guns->GetCurrentGunId(), kOtherGun) << "tapping the gun in use changes nothing";
  EXPECT_EQ(Store().GetCurrentGunOrOne(), kOtherGun);

  // Play: the level's player holds that gun.
  Click(hub->FieldWidget("m_StartButton"));
  ASSERT_TRUE(host->RunUntil([&host] { return host->CurrentProcedureName() == "LevelPhase"; }, kMaxFramesToMenu));
  EXPECT_EQ(guns->GetCurrentGunId(), kOtherGun);
  host->Quit();
  }
  std::unique_ptr<app::GameHost> again = MakeHost(m_Data);
  ASSERT_TRUE(again->Boot());
  ASSERT_TRUE(again->RunUntil([] { return HubIsUp(); }, kMaxFramesToMenu));
  EXPECT_EQ(Module<data::GunDataModule>()->GetCurrentGunId(), kOtherGun) << "saved";
  EXPECT_EQ(log.ErrorCount(), 0);
}

// The menu phase as the hub sees it, with a level start waiting or not.
class MenuWithStart final : public core::ports::IMenuPhase {
 public:
  // Keeps a reference to the real menu phase, which must therefore outlive this object.
  MenuWithStart(core::ports::IMenuPhase& menu, bool pending) : m_Menu(menu), m_Pending(pending) {}
  core::ports::IMenuNavigator& GetNavigator() override { return m_Menu.GetNavigator(); }
  // Answered here and not forwarded, so opening the hub with this phase never passes the request
  // to the real one.
  bool RequestGunResources() override { return false; }
  bool IsAutoStartPending() const override { return m_Pending; }

 private:
  core::ports::IMenuPhase& m_Menu;
  bool m_Pending;
};

TEST_F(HubScenario, TheQueuedPopupShowsAMomentAfterTheHubOpensUnlessALevelStartWaits) {
  std::unique_ptr<app::GameHost> host = MakeHost(m_Data);
  ASSERT_TRUE(host->Boot());
  ASSERT_TRUE(host->RunUntil([] { return HubIsUp(); }, kMaxFramesToMenu));
  auto* hub = Form<screens::HomeMenuForm>(core::UIFormId::UIHomeMenuForm);
  // Fetched while the first hub is still open, because the form pointer is not used again after
  // Close.
  core::ports::IMenuPhase* menu = hub->GetMenuPhase();
  ASSERT_NE(menu, nullptr);
  auto* popups = Module<data::PopupDataModule>();
  popups->PushPopupFront(data::PopupKind::Login_CheckIn_Type);
  hub->Close();
  host->RunUntil([] { return false; }, 2);
  // The order matters. The pass with a waiting start must leave the queue at 1, and the second
  // pass then uses that same popup and brings it to 0. The other way round, the queue would
  // already be empty when the waiting start is tested.
  for (const bool pending : {true, false}) {
    SCOPED_TRACE(pending ? "a start waits" : "no start waits");
    MenuWithStart phase(*menu, pending);
    // The cast fixes the type stored in std::any, which is read back by exact type: without it the
    // any would hold a MenuWithStart pointer.
    core::UIHelper::OpenForm(core::GameManager::UI(), core::UIFormId::UIHomeMenuForm,
                             std::any(static_cast<core::ports::IMenuPhase*>(&phase)));
    // All 60 frames are run in both passes, since the absence of a popup can only be judged after
    // the delay in which it would have come.
    host->RunUntil([] { return false; }, 60);
    EXPECT_EQ(popups->GetQueue().size(), pending ? 1u : 0u);
    EXPECT_EQ(core::UIHelper::HasForm(core::GameManager::UI(), core::UIFormId::UISignInForm), !pending);
    auto* reopened = Form<screens::HomeMenuForm>(core::UIFormId::UIHomeMenuForm);
    ASSERT_NE(reopened, nullptr);
    // Closed before the iteration ends, because the form was handed a pointer to a phase that dies
    // with this scope.
    reopened->Close();
    host->RunUntil([] { return false; }, 2);
  }
}

TEST_F(HubScenario, ALockedGunOpensItsTipAndLeavesTheShowroomGunAsItWas) {
  std::unique_ptr<app::GameHost> host = MakeHost(m_Data);
  ASSERT_TRUE(host->Boot());
  ASSERT_TRUE(host->RunUntil([] { return HubIsUp(); }, kMaxFramesToMenu));
  auto* hub = Form<screens::HomeMenuForm>(core::UIFormId::UIHomeMenuForm);
  EXPECT_FALSE(hub->FieldWidget("m_TaskEntry")->IsActiveSelf()) << "tasks open at a later level";
  const auto* guns = Module<data::GunDataModule>();
  const int equipped = guns->GetCurrentGunId();
  // Zero stands for "none found", and the assertion after the loop requires that at least one
  // locked gun exists. With several, the last one is taken.
  std::int32_t locked = 0;
  for (const data::GunLoadout* loadout : guns->GetAllGunLoadouts()) {
    if (loadout->GetPartState().GetGunState() == data::ItemState::NoGet) {
      locked = loadout->GetGunId();
    }
  }
  ASSERT_NE(locked, 0);
  // The handler is called directly, so the locked gun needs no cell in the part of the list now on
  // screen.
  hub->OnGunCellClicked(locked);
  ASSERT_TRUE(host->RunUntil(
      [] { return core::UIHelper::HasForm(core::GameManager::UI(), core::UIFormId::UIUnlockLevelTipForm); }, 60));
  EXPECT_EQ(guns->GetCurrentGunId(), equipped);
  EXPECT_EQ(hub->GetSelectedGunId(), equipped);
  hub->OnGunCellClicked(equipped);
  EXPECT_EQ(hub->GetSelectedGunId(), equipped) << "the gun in use: nothing";
}

TEST_F(HubScenario, AnOnlineBoxCountsDownInTheHubAndIsReadyWhenItsTimeIsUp) {
  // The test shares this clock with the host, which lets it move the game's wall time later.
  auto clock = std::make_shared<engine::FixedWallClock>();
  std::unique_ptr<app::GameHost> host = MakeHost(m_Data, 0, clock);
  ASSERT_TRUE(host->Boot());
  ASSERT_TRUE(host->RunUntil([] { return HubIsUp(); }, kMaxFramesToMenu));
  auto* hub = Form<screens::HomeMenuForm>(core::UIFormId::UIHomeMenuForm);
  EXPECT_FALSE(hub->FieldWidget("m_OnlineBox")->IsActiveSelf()) << "no box waits";
  auto* boxes = Module<data::OnlineBoxDataModule>();
  boxes->OfferedType = data::OnlineBoxDataModule::kBoxTypeA;
  ASSERT_TRUE(boxes->TryAddOfferedBox());
  const int seconds = boxes->GetPendingBoxes().front().RemainingSeconds;
  // Leaves room for the few frames below and for a jump to one second before the end.
  ASSERT_GT(seconds, 2);
  core::GameManager::Event()->Fire(nullptr, core::OnlineBoxClaimedEventArgs::Create());
  host->RunUntil([] { return false; }, 2);
  EXPECT_TRUE(hub->FieldWidget("m_OnlineBox")->IsActiveSelf());
  EXPECT_TRUE(hub->FieldWidget("m_OnlineBoxTimeObject")->IsActiveSelf());
  EXPECT_FALSE(hub->IsBoxReady());

  // Away from the hub for all but the last second of the box's time.
  boxes->PauseBoxCountdowns();
  // A box of 300 seconds would see the clock jump by 299000 ms, leaving 1 second to run out during
  // the wait. The cast comes first, so the multiplication is done in 64 bits.
  clock->AdvanceMs(static_cast<std::int64_t>(seconds - 1) * 1000);
  core::GameManager::Event()->Fire(nullptr, core::OnlineBoxClaimedEventArgs::Create());
  ASSERT_TRUE(host->RunUntil([hub] { return hub->IsBoxReady(); }, 240));
  EXPECT_FALSE(hub->FieldWidget("m_OnlineBoxTimeObject")->IsActiveSelf());
  EXPECT_TRUE(hub->FieldWidget("m_OnlineBoxReadyMark")->IsActiveSelf());
  test::LogCapture log;  // the box reward screen is not built yet
  hub->OpenOnlineBox();
  EXPECT_FALSE(hub->FieldWidget("m_OnlineBox")->IsActiveSelf()) << "a ready box leaves the hub when opened";
}

TEST_F(HubScenario, TheAirDropButtonFollowsTheDroneAndGoesWhenItsFlightEnds) {
  std::unique_ptr<app::GameHost> host = MakeHost(m_Data);
  ASSERT_TRUE(host->Boot());
  ASSERT_TRUE(host->RunUntil([] { return HubIsUp(); }, kMaxFramesToMenu));
  auto* hub = Form<screens::HomeMenuForm>(core::UIFormId::UIHomeMenuForm);
  engine::ui::Widget* button = hub->FieldWidget("m_AirdropButton");
  EXPECT_FALSE(button->IsActiveSelf());
  auto* airdrop = Module<data::AirdropDataModule>();
  // The flight is set up by hand in the data module, before the event that tells the hub about it.
  // One second of flight keeps the wait below short.
  airdrop->IsAirdropActive = true;
  airdrop->FlightSecondsLeft = 1.0f;
  airdrop->DroneX = -120.0f;
  core::GameManager::Event()->Fire(nullptr, core::AirdropReadyEventArgs::Create());
  host->RunUntil([] { return false; }, 3);
  EXPECT_TRUE(button->IsActiveSelf());
  EXPECT_FLOAT_EQ(button->Rect().GetLocalPosition().x, -120.0f);
  // The test clears nothing before this wait, so it is the flight running out that must hide the
  // button.
  ASSERT_TRUE(host->RunUntil([button] { return !button->IsActiveSelf(); }, 120)) << "gone with the drone";
  airdrop->IsAirdropActive = false;
}

}  // namespace
}  // namespace sniper::scenarios
