/*
 * Drives the menu phase with its screens, music, trial offers and level starts, and checks what
 * the player would see and what the next phases receive. A test brings the menu up, through
 * EnterMenuAndOpenHome or by entering the phase itself, then acts through a button, the navigator,
 * the event bus or a scripted request. It steps frames until the outcome shows, and reads it from
 * the fixture's counters, the data nodes and the name of the current phase. Requests take effect
 * over later steps, so how many steps lie between an action and its check is part of what is
 * tested.
 */
#include <any>
#include <optional>
#include <string>
#include <vector>

#include "core/screens/UIHelper.h"
#include "engine/ui/Button.h"
#include "engine/ui/Widget.h"
#include "screens/RewardScreenServices.h"
#include "screens/TrialOfferForm.h"
#include "screens/WeaponStoreForm.h"
#include "tests/procedures/MenuFixture.h"
#include "tests/support/LogCapture.h"

namespace sniper::procedures::test {
namespace {

using core::MusicId;

// Gives these tests a suite name of their own; their state comes from MenuFixture, which gtest
// builds anew for every test.
class MenuPhaseTest : public MenuFixture {};

// The screens reach the same trial offers as the menu, as in the game.
class ScopedTrialOffers {
 public:
  // Hands over only the address of the offers, so they must outlive this object.
  explicit ScopedTrialOffers(core::ports::ITrialGunOffers& offers) {
    screens::RewardScreenServices services;
    services.trialOffers = &offers;
    screens::RewardScreenServices::Install(services);
  }
  // Nothing installed earlier is saved or put back, so these scopes are not meant to be nested.
  ~ScopedTrialOffers() { screens::RewardScreenServices::Reset(); }
  // A copy would reset the services in its own destructor while the first object still counts on
  // them.
  ScopedTrialOffers(const ScopedTrialOffers&) = delete;
  ScopedTrialOffers& operator=(const ScopedTrialOffers&) = delete;
};

// Holds the showroom back for five steps to show that the home menu waits for it while the rest of
// the entry work does not: the showroom is asked for once, the trial guns are cleared once and the
// fresh-entry flag is turned off.
TEST_F(MenuPhaseTest, TheHomeMenuOpensOnceTheShowroomReportsReadyWithTheMainMusic) {
  sniper::test::LogCapture log;
  m_Showcase.SetReady(false);
  m_Procedures.Start<MenuPhase>();
  Steps(5);
  EXPECT_FALSE(IsOpen(UIFormId::UIHomeMenuForm)) << "the showroom is not ready";
  EXPECT_EQ(m_Showcase.GetEnsureCount(), 1);
  EXPECT_EQ(m_TrialGuns.GetClearCount(), 1);
  EXPECT_EQ(m_Showcase.GetMenuPhase(), &Menu());
  // The fallback is true, so a false answer proves that the phase wrote the flag; a missing node
  // would fail here.
  EXPECT_FALSE(m_Nodes.GetBool(PhaseKeys::kMenuFreshEntry, true));

  m_Showcase.SetReady(true);
  ASSERT_TRUE(StepUntil([this] { return IsOpen(UIFormId::UIHomeMenuForm); }, 3));
  EXPECT_EQ(CurrentMusicAsset(), MusicAsset(MusicId::bgm_main));
  ASSERT_NE(Home(), nullptr);
  EXPECT_EQ(Home()->GetMenuPhase(), &Menu()) << "the menu phase is its user data";

  // Once per visit: closed by the player, it stays closed.
  Home()->Close();
  // The showroom is still ready during these steps, so a phase that looked at readiness alone
  // would open the menu a second time and start its music again.
  Steps(5);
  EXPECT_FALSE(IsOpen(UIFormId::UIHomeMenuForm));
  EXPECT_EQ(MusicStarts(MusicId::bgm_main), 1);
  EXPECT_EQ(OwnErrors(log), 0);
}

// Follows one press through three phases. The press itself sets the level to loading and hides the
// showroom, the next step delivers the request to the menu, and the step after that changes the
// phase. Checks placed between the steps pin down which effect belongs to which.
TEST_F(MenuPhaseTest, TheStartButtonRunsThroughSceneLoadingIntoTheLevelPhase) {
  sniper::test::LogCapture log;
  EnterMenuAndOpenHome();
  bool timerRan = false;
  // Serves as a witness: leaving the menu must cancel this timer, so its callback must not have
  // run by the end of the test.
  m_Timer.AddTimer(5.0f, [&timerRan] { timerRan = true; });

  Home()->PressStart();
  EXPECT_EQ(Levels().GetCurrentState(), core::LevelState::Loading);
  EXPECT_EQ(m_Showcase.GetHideCount(), 1);
  EXPECT_TRUE(m_Nodes.GetBool(PhaseKeys::kMenuFreshEntry)) << "the next entry sets the menu up again";
  Step();  // the request reaches the menu in the event stage
  EXPECT_EQ(m_StartedLevels, std::vector<int>{1});
  EXPECT_TRUE(Menu().IsStartRequested());
  // The scene id travels in the procedure manager's data. With -1 as the fallback, a missing value
  // cannot pass for scene 1; once scene loading has read it, the key must be gone.
  EXPECT_EQ(m_Procedures.GetInt(PhaseKeys::kNextSceneId, -1), 1);
  EXPECT_EQ(Current(), "MenuPhase");

  Step();
  ASSERT_EQ(Current(), "SceneLoadingPhase");
  EXPECT_EQ(Loading().GetSceneId(), 1);
  EXPECT_EQ(m_Timer.ActiveCount() + m_Timer.PendingCount(), 0) << "leaving the menu cancels every timer";
  EXPECT_TRUE(m_Startup.IsLoadingCoverShown());
  EXPECT_EQ(core::SoundHelper::CurrentMusic(), std::nullopt);
  EXPECT_FALSE(m_Procedures.HasData(PhaseKeys::kNextSceneId));

  ASSERT_TRUE(StepUntil([this] { return Current() == "LevelPhase"; }, 5));
  EXPECT_TRUE(m_SceneManager.SceneIsLoaded("scenes/desert_01.json"));
  EXPECT_FALSE(IsOpen(UIFormId::UIHomeMenuForm)) << "scene loading closed the menu's screens";
  Steps(3);
  EXPECT_EQ(m_SceneLoadedIds, std::vector<int>{1});
  EXPECT_EQ(Levels().GetCurrentState(), core::LevelState::Prepare) << "the level data heard the scene";
  EXPECT_FALSE(timerRan);
  EXPECT_EQ(OwnErrors(log), 0);
}

// Asks for the same screen three times: first when it is closed, then while it loads, then when it
// is open. Just the first request may create a screen and start music, so both counts must stay at
// 1.
TEST_F(MenuPhaseTest, TheGunShopOpenedTwiceOpensOnceAndStartsTheShopMusic) {
  EnterMenuAndOpenHome();
  // std::any gives its content back only for the exact type stored, so the pointer is cast to the
  // interface first. Stored as a pointer to the concrete phase, it would not be found by code
  // asking for IMenuPhase*.
  Navigator().OpenForm(UIFormId::UIGunShopForm, std::any(static_cast<core::ports::IMenuPhase*>(&Menu())));
  Navigator().OpenForm(UIFormId::UIGunShopForm, {});  // still loading
  EXPECT_TRUE(Navigator().IsFormOpen(UIFormId::UIGunShopForm));
  Step();
  Navigator().OpenForm(UIFormId::UIGunShopForm, {});  // open
  Step();
  EXPECT_EQ(OpenCount(UIFormId::UIGunShopForm), 1);
  EXPECT_EQ(CurrentMusicAsset(), MusicAsset(MusicId::bgm_shop));
  EXPECT_EQ(MusicStarts(MusicId::bgm_shop), 1);

  // The screen's close button closes it; the navigator forgets it and may open it again.
  auto* shop = dynamic_cast<screens::WeaponStoreForm*>(core::UIHelper::GetForm(m_UI.get(), UIFormId::UIGunShopForm));
  ASSERT_NE(shop, nullptr);
  shop->OnCloseClicked();
  Step();
  EXPECT_FALSE(IsOpen(UIFormId::UIGunShopForm));
  // No value at all means that the navigator has dropped its entry; an entry holding an empty
  // serial would mean that an opening was refused.
  EXPECT_FALSE(Navigator().GetRememberedSerial(UIFormId::UIGunShopForm).has_value());
  Navigator().OpenForm(UIFormId::UIGunShopForm, {});
  Step();
  EXPECT_EQ(OpenCount(UIFormId::UIGunShopForm), 1);
  // The count goes from 1 to 2 because this opening is a real one, unlike the repeated requests
  // above.
  EXPECT_EQ(MusicStarts(MusicId::bgm_shop), 2);
}

TEST_F(MenuPhaseTest, TheMusicFollowsTheScreenTheNavigatorOpens) {
  struct Case {
    UIFormId form;
    bool withArgs;
    std::optional<MusicId> music;  // none: stopped; bgm_main: left as it was
  };
  // The gun shop changes the music with or without arguments, the coin screen in neither case, and
  // the other two just when opened with arguments. For example, UITestFireForm with arguments
  // stops the main music, so the expected asset is the empty string; without arguments bgm_main
  // plays on.
  const Case cases[] = {
      {UIFormId::UIGunShopForm, false, MusicId::bgm_shop},  {UIFormId::UIGunShopForm, true, MusicId::bgm_shop},
      {UIFormId::UIWeaponTuningForm, true, MusicId::bgm_shop}, {UIFormId::UIWeaponTuningForm, false, MusicId::bgm_main},
      {UIFormId::UITestFireForm, true, std::nullopt},       {UIFormId::UITestFireForm, false, MusicId::bgm_main},
      {UIFormId::UIGetCoinForm, false, MusicId::bgm_main},  {UIFormId::UIGetCoinForm, true, MusicId::bgm_main},
  };
  EnterMenuAndOpenHome();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(core::ToString(c.form)) + (c.withArgs ? " with args" : ""));
    // Every case begins with the main music, since "left as it was" can be told from "changed"
    // only when the starting point is known, whatever the case before it played.
    core::SoundHelper::PlayMusic(&m_Sound, MusicId::bgm_main);
    if (c.withArgs) {
      // The arguments themselves are empty: withArgs selects which of the navigator's two methods
      // is called, and that choice alone makes the difference in the table.
      Navigator().OpenFormWithArgs(c.form, {});
    } else {
      Navigator().OpenForm(c.form, {});
    }
    EXPECT_EQ(CurrentMusicAsset(), c.music ? MusicAsset(*c.music) : "");
    // Closed before a step has run, while the screen is still loading. The step below would let
    // the load finish, so a screen that ignored the close would show up there.
    Navigator().CloseForm(c.form);
    EXPECT_FALSE(Navigator().IsFormOpen(c.form));
    Step();
    EXPECT_FALSE(IsOpen(c.form)) << "closed while loading: never opens";
  }
}

// Presses the buttons found by their paths in the widget tree, so the test covers the wiring from
// widget to handler as well as the handlers' effects. A renamed or moved widget breaks it.
TEST_F(MenuPhaseTest, TheHomeMenusButtonsWorkThroughTheirClicks) {
  EnterMenuAndOpenHome();
  const engine::ui::Widget* root = Home()->GetRoot();
  Step();
  EXPECT_TRUE(IsOpen(UIFormId::UITopCoinForm)) << "the coin bar is up with the hub";
  root->Find("RightColumn/GunShopButton")->GetComponent<engine::ui::Button>()->OnClick().Invoke();
  // Both clicks come before the step, so the two screens are requested in the same frame and both
  // must still open.
  root->Find("OptionButton")->GetComponent<engine::ui::Button>()->OnClick().Invoke();
  Step();
  EXPECT_TRUE(IsOpen(UIFormId::UIGunShopForm));
  EXPECT_TRUE(IsOpen(UIFormId::UISettingForm));
  EXPECT_TRUE(Navigator().IsFormOpen(UIFormId::UIGunShopForm));
  EXPECT_FALSE(m_Startup.IsLoadingCoverShown()) << "the gun store lifts the cover the hub put up";
  EXPECT_FALSE(IsOpen(UIFormId::UIHomeMenuForm)) << "the store takes the whole screen";
  auto* shop = dynamic_cast<screens::WeaponStoreForm*>(core::UIHelper::GetForm(m_UI.get(), UIFormId::UIGunShopForm));
  ASSERT_NE(shop, nullptr);
  shop->OnCloseClicked();
  Step();
  ASSERT_TRUE(IsOpen(UIFormId::UIHomeMenuForm)) << "its close button brings the hub back";
  // Looked up afresh instead of through root, so the press does not depend on the hub having kept
  // the same widget tree while the store covered it.
  Home()->GetRoot()->Find("StartEntry/StartButton")->GetComponent<engine::ui::Button>()->OnClick().Invoke();
  EXPECT_TRUE(StepUntil([this] { return Current() == "SceneLoadingPhase"; }, 3));
}

TEST_F(MenuPhaseTest, AScreenTheManagerRefusesIsRememberedAsNone) {
  EnterMenuAndOpenHome();
  // Opened through UIHelper, past the navigator, which therefore has no record of it. When the
  // navigator then asks for the same screen, the manager turns the second copy down.
  ASSERT_TRUE(core::UIHelper::OpenForm(m_UI.get(), UIFormId::UIGetCoinForm).has_value());
  Step();
  Navigator().OpenCoinShop("test");
  // An optional inside an optional: the outer one tells whether the navigator tried to open the
  // screen, the inner one holds the serial it got. Here the outer has a value and the inner is
  // empty, so the screen does not count as open for the navigator although one copy is on show.
  const auto remembered = Navigator().GetRememberedSerial(UIFormId::UIGetCoinForm);
  ASSERT_TRUE(remembered.has_value());
  EXPECT_EQ(*remembered, std::nullopt);
  EXPECT_FALSE(Navigator().IsFormOpen(UIFormId::UIGetCoinForm));
  EXPECT_EQ(OpenCount(UIFormId::UIGetCoinForm), 1);
}

// With an offer pending, the press leads to the trial screen and leaves the level alone: no
// loading state, no started level, showroom not hidden. The start goes ahead once the player has
// closed that screen.
TEST_F(MenuPhaseTest, APendingTrialGunOfferOpensTheTrialScreenAndIsCountedInsteadOfStarting) {
  EnterMenuAndOpenHome();
  // Lives until the end of the test, since the trial screen reports through these services when it
  // is shown and again when it is closed.
  const ScopedTrialOffers installed(m_TrialGuns);
  const core::ports::TrialGunOffer offer{103, {1003, 2002}};
  m_TrialGuns.SetOffer(offer);
  Home()->PressStart();
  Steps(2);
  EXPECT_TRUE(IsOpen(UIFormId::UITryUseForm));
  EXPECT_EQ(m_TrialGuns.GetOfferCount(), 1);
  EXPECT_EQ(m_TrialGuns.GetApplied(), std::vector<core::ports::TrialGunOffer>{offer});
  EXPECT_NE(Levels().GetCurrentState(), core::LevelState::Loading);
  EXPECT_TRUE(m_StartedLevels.empty());
  EXPECT_EQ(m_Showcase.GetHideCount(), 0);
  EXPECT_EQ(Current(), "MenuPhase");
  framework::UIForm* form = m_UI->GetUIForm(AssetOf(UIFormId::UITryUseForm));
  // A missing form and a form with other logic both end as null here, so the one assertion below
  // covers both before trial is used.
  auto* trial = form != nullptr ? dynamic_cast<screens::TrialOfferForm*>(&form->Logic()) : nullptr;
  ASSERT_NE(trial, nullptr);
  EXPECT_EQ(trial->GetOffer(), std::optional(offer)) << "[offer, menu phase]";
  EXPECT_EQ(m_TrialGuns.GetShows(), std::vector<int>{core::ports::ITrialGunOffers::kMenuPlace});

  // Declined: the next offer is picked and the level starts with the player's own gun.
  trial->OnCloseClicked();
  ASSERT_TRUE(StepUntil([this] { return Current() == "SceneLoadingPhase"; }, 3));
  EXPECT_EQ(m_StartedLevels, std::vector<int>{1});
  EXPECT_TRUE(m_TrialGuns.GetUses().empty());
  EXPECT_EQ(m_TrialGuns.GetRepickCount(), 1);
  EXPECT_EQ(m_TrialGuns.GetCurrentUse(), std::nullopt);
}

TEST_F(MenuPhaseTest, RequestsWithoutALevelOrWithoutASceneAreLoggedAndTheMenuStays) {
  EnterMenuAndOpenHome();
  // Created after the menu is open, so that the counts cover nothing but the requests made here.
  sniper::test::LogCapture log;
  m_Bus.Fire(this, core::StartLevelRequestEventArgs::Create(nullptr));
  Steps(2);
  EXPECT_EQ(OwnErrors(log), 1);

  // A copy of level 1's row paired with a null scene. The event carries the object's address and
  // is delivered in a later step, so the object has to stay alive until the steps below have run.
  const data::LevelInfo withoutScene(*m_Tables.GetDataTable<data::LevelRow>()->GetDataRow(1), nullptr);
  m_Bus.Fire(this, core::StartLevelRequestEventArgs::Create(&withoutScene));
  Steps(2);
  EXPECT_EQ(OwnErrors(log), 2);
  EXPECT_EQ(Current(), "MenuPhase");
  EXPECT_FALSE(m_Procedures.HasData(PhaseKeys::kNextSceneId));

  // A valid press still starts the level, which shows that the two rejected requests left nothing
  // behind in the phase.
  Home()->PressStart();
  EXPECT_TRUE(StepUntil([this] { return Current() == "SceneLoadingPhase"; }, 3));
}

TEST_F(MenuPhaseTest, BackFromALevelWithTheNextLevelChosenStartsItOnceTheHomeMenuIsOpen) {
  // These two flags are what a finished level leaves for the menu. The phase reads them on entry,
  // so they must be set before it starts.
  m_Nodes.SetBool(PhaseKeys::kMenuFreshEntry, true);
  m_Procedures.SetBool(PhaseKeys::kAutoStartNextLevel, true);
  int pauses = 0;
  std::vector<std::string> plays;
  MenuPhase::Services services;
  services.pauseBoxCountdowns = [&pauses] { ++pauses; };
  // Copied into a string at once, because a string_view does not keep its text alive after the
  // call.
  services.reportPlayPressed = [&plays](std::string_view source) { plays.emplace_back(source); };
  Menu().SetServices(services);
  m_Procedures.Start<MenuPhase>();
  EXPECT_TRUE(Menu().IsAutoStartNextLevel());
  // Entry moves the wish from the shared data into the phase, so a later visit to the menu cannot
  // find it and start a level by itself.
  EXPECT_FALSE(m_Procedures.HasData(PhaseKeys::kAutoStartNextLevel));
  ASSERT_TRUE(StepUntil([this] { return IsOpen(UIFormId::UIHomeMenuForm); }, 3));
  // Opening the home menu and starting the level are separate steps: the list is still empty when
  // the menu appears and holds level 1 one step later.
  EXPECT_TRUE(m_StartedLevels.empty());
  Step();
  EXPECT_EQ(m_StartedLevels, std::vector<int>{1}) << "started without a press";
  EXPECT_FALSE(Menu().IsAutoStartNextLevel());
  EXPECT_EQ(pauses, 1);
  EXPECT_EQ(plays, std::vector<std::string>{std::string(MenuFormNavigator::kAutoStartSource)});
  EXPECT_TRUE(StepUntil([this] { return Current() == "SceneLoadingPhase"; }, 2));
}

TEST_F(MenuPhaseTest, ReturningFromTheGunResourcePhasesReportsTheUpdateOutcome) {
  struct Case {
    bool cancelled;
    int done;
    int failed;
  };
  for (const Case c : {Case{false, 1, 0}, Case{true, 0, 1}}) {
    SCOPED_TRACE(c.cancelled ? "cancelled" : "finished");
    core::ports::GunShowcaseStandIn showcase;
    Menu().SetGunShowcase(&showcase);
    // Turned off so that the entry counts as a return from the gun resource phases and not as a
    // first visit.
    m_Nodes.SetBool(PhaseKeys::kMenuFreshEntry, false);
    m_Nodes.SetBool(PhaseKeys::kGunUpdateCancelled, c.cancelled);
    m_Procedures.ChangeState<MenuPhase>();
    EXPECT_EQ(showcase.GetUpdateDoneCount(), c.done);
    EXPECT_EQ(showcase.GetUpdateFailedCount(), c.failed);
    EXPECT_EQ(showcase.GetEnsureCount(), 0) << "no fresh set-up";
    // The next update opens the home menu, since the showroom is ready.
    Step();
    EXPECT_TRUE(Navigator().IsMainMenuOpened());
    m_Procedures.ChangeState<GunResourceCheckPhase>();
    Menu().SetGunShowcase(nullptr);
  }
}

TEST_F(MenuPhaseTest, GunResourcesInsideTheAppAreReportedReadyToTheShowroomAtOnce) {
  m_Base.SetEditorResourceMode(true);
  EnterMenuAndOpenHome();
  // False means that no phase change was made: in editor resource mode there is nothing to fetch,
  // and the showroom is told so within the call.
  EXPECT_FALSE(Menu().RequestGunResources());
  EXPECT_EQ(m_Showcase.GetUpdateDoneCount(), 1);
  EXPECT_EQ(Current(), "MenuPhase");
}

// The same request while the level phase is current: it must be answered directly, without an
// error and without pulling the game back to the menu.
TEST_F(MenuPhaseTest, GunResourcesInsideTheAppAreReadyInALevelToo) {
  sniper::test::LogCapture log;
  m_Base.SetEditorResourceMode(true);
  EnterMenuAndOpenHome();
  Home()->PressStart();
  ASSERT_TRUE(StepUntil([this] { return Current() == "LevelPhase"; }, 8));
  // As the result screen's trial gun asks for its model.
  EXPECT_FALSE(Menu().RequestGunResources());
  EXPECT_EQ(m_Showcase.GetUpdateDoneCount(), 1);
  EXPECT_EQ(Current(), "LevelPhase");
  EXPECT_EQ(OwnErrors(log), 0);
}

TEST_F(MenuPhaseTest, AScriptedStartRunsTheLevelAskedForAndLeavesTheProgressAlone) {
  sniper::test::LogCapture log;
  // Stored progress, requested level and scene are the different numbers 2, 5 and 3, so a mix-up
  // between them would show in the checks below.
  m_Store.SetLevelProgress(2);
  // Queued before the menu phase exists as the current one; the phase takes it up after entry, and
  // the queue must then be empty.
  ASSERT_TRUE(RequestLevelStart(5));
  m_Procedures.Start<MenuPhase>();
  ASSERT_TRUE(StepUntil([this] { return Current() == "SceneLoadingPhase"; }, 3));
  EXPECT_EQ(m_StartedLevels, std::vector<int>{5});
  EXPECT_EQ(Levels().GetRunningLevelId(), 5);
  EXPECT_EQ(Loading().GetSceneId(), 3);
  EXPECT_EQ(m_Nodes.GetText(data::PlayerDataCenter::kLevelKey), "2");
  EXPECT_FALSE(Menu().GetQueuedLevelId().has_value());
  ASSERT_TRUE(StepUntil([this] { return Current() == "LevelPhase"; }, 5));
  EXPECT_EQ(OwnErrors(log), 0);

  // Level 0 is refused on the spot with one error, and false tells the caller that nothing was
  // queued.
  EXPECT_FALSE(RequestLevelStart(0));
  EXPECT_EQ(OwnErrors(log), 1);
}

TEST_F(MenuPhaseTest, AScriptedStartWithoutStoredProgressLeavesNoneBehind) {
  ASSERT_TRUE(RequestLevelStart(3));
  m_Procedures.Start<MenuPhase>();
  ASSERT_TRUE(StepUntil([this] { return Current() == "SceneLoadingPhase"; }, 3));
  EXPECT_EQ(m_StartedLevels, std::vector<int>{3});
  // Asks whether the node exists instead of reading its text, since a start that wrote an empty or
  // default progress would also be wrong.
  EXPECT_FALSE(m_Nodes.HasValue(data::PlayerDataCenter::kLevelKey));
}

}  // namespace
}  // namespace sniper::procedures::test
