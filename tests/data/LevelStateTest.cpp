/*
 * Drives the level module through its states and checks the state it ends in, the events it fires,
 * the errors it logs and its effects on the outside. A table pairs requests with the rule expected
 * of them, and one test crosses that table with the states from core::AllLevelStates. The other
 * tests play out sequences such as load, shoot, fail and revive. LevelWorld gathers what the
 * module reports; tests call Deliver before reading the gathered events and Forget to drop those
 * of the setup.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "core/events/GameEvents.h"
#include "tests/data/LevelFixture.h"
#include "tests/support/LogCapture.h"

namespace sniper::data::test {
namespace {

using core::LevelResult;
using core::LevelState;

// Allowed stands for one change event and no error. Refused stands for one error and an unchanged
// state. Silent stands for neither event nor error, also with the state unchanged.
enum class Outcome { Allowed, Refused, Silent };

// The new state is read only when the outcome is Allowed; for the other two the test compares with
// the state before the call, so None is just a filler.
struct Expectation {
  Outcome outcome;
  LevelState newState = LevelState::None;
};

// The rule is given the state the module had before the call and works out what the call must do
// from there.
struct Request {
  const char* name;
  std::function<void(LevelDataModule&)> call;
  std::function<Expectation(LevelState)> rule;
};

// The allowed list is tried first, then the Gameover exception, and whatever is left is refused.
// WinLevel in Gameover, for example, matches neither Normal nor WaitingOpenScope, so
// silentInGameover turns what would be Refused into Silent: a second ending that arrives late must
// not log.
Expectation AllowedIn(LevelState state, std::initializer_list<LevelState> from, LevelState to,
                      bool silentInGameover = false) {
  for (LevelState allowed : from) {
    if (state == allowed) {
      return {Outcome::Allowed, to};
    }
  }
  if (silentInGameover && state == LevelState::Gameover) {
    return {Outcome::Silent};
  }
  return {Outcome::Refused};
}

// The first two rows spell out their rules because a list of allowed states doesn't suit them.
// LoadCurrentLevel is accepted in every state but Loading, and OnSceneLoaded is ignored without an
// error in every state but Loading.
std::vector<Request> Requests() {
  using S = LevelState;
  return {
      {"LoadCurrentLevel", [](LevelDataModule& m) { m.LoadCurrentLevel(); },
       [](S s) { return s == S::Loading ? Expectation{Outcome::Refused} : Expectation{Outcome::Allowed, S::Loading}; }},
      {"OnSceneLoaded", [](LevelDataModule& m) { m.OnSceneLoaded(1); },
       [](S s) { return s == S::Loading ? Expectation{Outcome::Allowed, S::Prepare} : Expectation{Outcome::Silent}; }},
      {"StartAreaProcessing", [](LevelDataModule& m) { m.StartAreaProcessing(); },
       [](S s) { return AllowedIn(s, {S::Prepare, S::Normal, S::WaitingOpenScope, S::ReStart}, S::ProcessingArea); }},
      {"ReturnToWaitingOpenScope", [](LevelDataModule& m) { m.ReturnToWaitingOpenScope(); },
       [](S s) { return AllowedIn(s, {S::Normal}, S::WaitingOpenScope); }},
      {"TryEnterWaitingOpenScope", [](LevelDataModule& m) { m.TryEnterWaitingOpenScope(); },
       [](S s) { return AllowedIn(s, {S::ProcessingArea}, S::WaitingOpenScope); }},
      {"OpenScope", [](LevelDataModule& m) { m.OpenScope(); },
       [](S s) { return AllowedIn(s, {S::WaitingOpenScope}, S::OpenShootCam); }},
      {"EnterShooting", [](LevelDataModule& m) { m.EnterShooting(); },
       [](S s) { return AllowedIn(s, {S::OpenShootCam}, S::Normal); }},
      {"PauseLevel", [](LevelDataModule& m) { m.PauseLevel(); },
       [](S s) { return AllowedIn(s, {S::ProcessingArea, S::WaitingOpenScope, S::OpenShootCam, S::Normal}, S::Pause); }},
      // The fixture pauses from "Normal".
      {"ResumeLevel", [](LevelDataModule& m) { m.ResumeLevel(); },
       [](S s) { return AllowedIn(s, {S::Pause}, S::Normal); }},
      {"WinLevel", [](LevelDataModule& m) { m.WinLevel(); },
       [](S s) { return AllowedIn(s, {S::Normal, S::WaitingOpenScope}, S::Gameover, true); }},
      {"RequestFail", [](LevelDataModule& m) { m.RequestFail(); },
       [](S s) { return AllowedIn(s, {S::Normal, S::WaitingOpenScope}, S::Gameover, true); }},
      {"RequestTimeOut", [](LevelDataModule& m) { m.RequestTimeOut(); },
       [](S s) { return AllowedIn(s, {S::Normal, S::WaitingOpenScope}, S::Gameover, true); }},
      {"Revive", [](LevelDataModule& m) { m.Revive(); }, [](S s) { return AllowedIn(s, {S::Gameover}, S::ReLive); }},
      {"ContinueAfterRevive", [](LevelDataModule& m) { m.ContinueAfterRevive(); },
       [](S s) { return AllowedIn(s, {S::ReLive}, S::WaitingOpenScope); }},
  };
}

// Level 1 running, in the given state, with nothing recorded yet.
void EnterState(LevelWorld& world, LevelState state) {
  // Loading first makes sure a level is running, because requests without one follow other rules,
  // tested separately. A failed ASSERT in this helper returns from the helper only, so the calling
  // test would go on.
  ASSERT_TRUE(world.module.LoadCurrentLevel());
  if (state == LevelState::Pause) {
    // Pause is entered through PauseLevel from Normal instead of being set directly, since the
    // ResumeLevel row expects Normal as the state to return to.
    world.module.SetLevelState(LevelState::Normal);
    ASSERT_TRUE(world.module.PauseLevel());
  } else {
    world.module.SetLevelState(state);
  }
  ASSERT_EQ(world.module.GetCurrentState(), state);
  // Without this the changes made by the load would be counted along with the one change the
  // caller expects.
  world.Forget();
}

TEST(LevelStateMachine, EveryRequestInEveryStateFiresOneEventOrLogsOneErrorOrIsSilent) {
  for (const Request& request : Requests()) {
    for (const auto& [state, stateName] : core::AllLevelStates()) {
      SCOPED_TRACE(std::string(request.name) + " in " + std::string(stateName));
      // A new world for each pair keeps bullets, runs and events of one request from affecting the
      // next.
      LevelWorld world;
      EnterState(world, state);
      const Expectation expected = request.rule(state);
      // The capture opens after EnterState, so only errors of the request itself are counted.
      sniper::test::LogCapture log;
      request.call(world.module);
      world.Deliver();
      switch (expected.outcome) {
        case Outcome::Allowed:
          EXPECT_EQ(log.ErrorCount(), 0);
          // This has to be an ASSERT because the next line reads element 0.
          ASSERT_EQ(world.changes.size(), 1u);
          EXPECT_EQ(world.changes[0], (StateChange{1, state, expected.newState}));
          EXPECT_EQ(world.module.GetCurrentState(), expected.newState);
          break;
        case Outcome::Refused:
          EXPECT_EQ(log.ErrorCount(), 1);
          EXPECT_TRUE(world.changes.empty());
          EXPECT_EQ(world.module.GetCurrentState(), state);
          break;
        case Outcome::Silent:
          EXPECT_EQ(log.ErrorCount(), 0);
          EXPECT_TRUE(world.changes.empty());
          EXPECT_EQ(world.module.GetCurrentState(), state);
          break;
      }
    }
  }
}

TEST(LevelStateMachine, WithNoLevelRunningRequestsLogExceptTheQuietOnes) {
  struct Case {
    const char* name;
    std::function<void(LevelDataModule&)> call;
    int errors;
  };
  // Requests that ask a running level to change its state log one error each. The four quiet ones,
  // a loaded scene, a restart, an exit and a timer tick, must do nothing at all when no level is
  // there.
  const Case cases[] = {
      {"StartAreaProcessing", [](LevelDataModule& m) { m.StartAreaProcessing(); }, 1},
      {"OpenScope", [](LevelDataModule& m) { m.OpenScope(); }, 1},
      {"PauseLevel", [](LevelDataModule& m) { m.PauseLevel(); }, 1},
      {"WinLevel", [](LevelDataModule& m) { m.WinLevel(); }, 1},
      {"RequestFail", [](LevelDataModule& m) { m.RequestFail(); }, 1},
      {"Revive", [](LevelDataModule& m) { m.Revive(); }, 1},
      {"OnSceneLoaded", [](LevelDataModule& m) { m.OnSceneLoaded(1); }, 0},
      {"RestartLevel", [](LevelDataModule& m) { m.RestartLevel(); }, 0},
      {"ExitLevel", [](LevelDataModule& m) { m.ExitLevel(); }, 0},
      {"TickLevelTimer", [](LevelDataModule& m) { m.TickLevelTimer(5.0f); }, 0},
  };
  for (const Case& c : cases) {
    LevelWorld world;
    sniper::test::LogCapture log;
    c.call(world.module);
    world.Deliver();
    EXPECT_EQ(log.ErrorCount(), c.errors) << c.name;
    EXPECT_TRUE(world.changes.empty()) << c.name;
  }
}

TEST(LevelStateMachine, InitialisationIsQuietAndSettingTheSameStateFiresNothing) {
  LevelWorld world;
  EXPECT_EQ(world.module.GetCurrentState(), LevelState::None);
  EXPECT_EQ(world.module.GetRunningLevelId(), LevelDataModule::kNoLevelId);
  world.module.LoadCurrentLevel();
  world.Forget();
  // The load has already put the module in Loading, so this sets the state it is in. Forget has
  // dropped the change from None, which leaves the list empty unless this call fires.
  world.module.SetLevelState(LevelState::Loading);
  world.Deliver();
  EXPECT_TRUE(world.changes.empty());
}

TEST(LevelStateMachine, NormalPathFromLoadingToNormal) {
  LevelWorld world;
  // Progress 3 becomes the running level id, which is why each change at the end of the test
  // carries a 3.
  world.store.SetLevelProgress(3);
  ASSERT_TRUE(world.module.LoadCurrentLevel());
  world.Deliver();
  EXPECT_EQ(world.startedLevels, std::vector<int>{3});
  EXPECT_EQ(world.module.GetBulletCount(), 5);
  world.bus.Fire(nullptr, core::SceneLoadedEventArgs::Create(2));  // another scene: ignored
  world.bus.Fire(nullptr, core::SceneLoadedEventArgs::Create(1));
  world.Deliver();
  ASSERT_TRUE(world.module.StartAreaProcessing());
  // A and two calls for B are not enough: a repeated mark doesn't stand in for the missing C. Once
  // C arrives the module moves on to WaitingOpenScope by itself, which is why OpenScope can follow
  // at once.
  world.module.MarkAreaReadyA();
  world.module.MarkAreaReadyB();
  world.module.MarkAreaReadyB();
  EXPECT_EQ(world.module.GetCurrentState(), LevelState::ProcessingArea);
  world.module.MarkAreaReadyC();
  ASSERT_TRUE(world.module.OpenScope());
  EXPECT_TRUE(world.module.IsOpeningScope());
  ASSERT_TRUE(world.module.EnterShooting());
  EXPECT_TRUE(world.module.IsShooting());
  EXPECT_FALSE(world.module.IsOpeningScope());
  world.Deliver();
  using S = LevelState;
  EXPECT_EQ(world.changes, (std::vector<StateChange>{{3, S::None, S::Loading},
                                                     {3, S::Loading, S::Prepare},
                                                     {3, S::Prepare, S::ProcessingArea},
                                                     {3, S::ProcessingArea, S::WaitingOpenScope},
                                                     {3, S::WaitingOpenScope, S::OpenShootCam},
                                                     {3, S::OpenShootCam, S::Normal}}));
}

TEST(LevelStateMachine, AFailAtReviveCountOneAndRatioExactlySixTenthsOffersTheContinueOnce) {
  LevelWorld world;
  world.store.SetReviveCount(1);
  world.PlayToNormal();
  // Three fifths lies exactly on the limit, so an offer here shows that the comparison includes
  // equality.
  world.runs.Last()->ratio = 3.0f / 5.0f;
  world.Forget();
  ASSERT_TRUE(world.module.RequestFail());
  world.Deliver();
  // The offer takes the place of the result: the state is Gameover, but no Fail has been sent. The
  // single revive is spent when the screen opens, as the count is 0 before Revive is called.
  EXPECT_EQ(world.outside.screens, std::vector<core::UIFormId>{core::UIFormId::UIContinueForm});
  EXPECT_EQ(world.store.GetReviveCount(-1), 0);
  EXPECT_TRUE(world.results.empty());
  EXPECT_EQ(world.module.GetCurrentState(), LevelState::Gameover);

  ASSERT_TRUE(world.module.Revive());
  // No bullet was fired in this run, so the count of 3 shows that Revive sets the number of
  // bullets. Adding 3 to the starting 5 would give 8.
  EXPECT_EQ(world.module.GetBulletCount(), 3);
  EXPECT_EQ(world.outside.sounds, std::vector<core::SoundId>{core::SoundId::Reload_fire});
  EXPECT_TRUE(world.runs.Last()->revived);
  ASSERT_TRUE(world.module.ContinueAfterRevive());
  EXPECT_EQ(world.module.GetCurrentState(), LevelState::WaitingOpenScope);
  ASSERT_TRUE(world.module.OpenScope());
  ASSERT_TRUE(world.module.EnterShooting());
  // The second failure in the same run sends Fail straight away. The screen list still has one
  // entry, the offer made for the first failure.
  ASSERT_TRUE(world.module.RequestFail());
  world.Deliver();
  EXPECT_EQ(world.results, std::vector<LevelResult>{LevelResult::Fail});
  EXPECT_EQ(world.outside.screens.size(), 1u);
  EXPECT_EQ(world.outside.tasks, std::vector<std::string>{"ResurgenceTask"});
}

TEST(LevelStateMachine, ATimedLevelNeverOffersAContinue) {
  LevelWorld world;
  world.store.SetLevelProgress(4);
  world.PlayToNormal();
  EXPECT_TRUE(world.module.HasTimeLimit());
  // With a full ratio, poor progress can't be the reason why no continue screen opens.
  world.runs.Last()->ratio = 1.0f;
  // The limit of this level is 90 seconds and reaching it is enough: 89.5 leaves the level in
  // Normal, and the next 0.5 ends it.
  world.module.TickLevelTimer(89.5f);
  EXPECT_EQ(world.module.GetCurrentState(), LevelState::Normal);
  world.module.TickLevelTimer(0.5f);
  world.Deliver();
  EXPECT_EQ(world.module.GetCurrentState(), LevelState::Gameover);
  EXPECT_EQ(world.results, std::vector<LevelResult>{LevelResult::Fail});
  EXPECT_TRUE(world.outside.screens.empty());

  // The same rule has to hold when a timed level fails for another reason than the clock, so this
  // world fails by request with no time ticked.
  LevelWorld failing;
  failing.store.SetLevelProgress(4);
  failing.PlayToNormal();
  failing.runs.Last()->ratio = 1.0f;
  failing.module.RequestFail();
  failing.Deliver();
  EXPECT_TRUE(failing.outside.screens.empty());
  EXPECT_EQ(failing.results, std::vector<LevelResult>{LevelResult::Fail});
}

TEST(LevelStateMachine, AnUntimedLevelsClockNeverRunsOut) {
  LevelWorld world;
  world.PlayToNormal();
  // The elapsed time is expected to stay 0, so without a limit the clock doesn't advance at all;
  // it isn't merely kept from ending the level.
  world.module.TickLevelTimer(1000.0f);
  EXPECT_EQ(world.module.GetCurrentState(), LevelState::Normal);
  EXPECT_FLOAT_EQ(world.module.GetElapsedTime(), 0.0f);
}

TEST(LevelStateMachine, TickLevelTimerOutsideNormalDoesNotAdvanceTheClock) {
  LevelWorld world;
  // A timed level is needed here, because in an untimed one the clock would stay at 0 even without
  // the pause.
  world.store.SetLevelProgress(4);
  world.PlayToNormal();
  world.module.PauseLevel();
  world.module.TickLevelTimer(10.0f);
  EXPECT_FLOAT_EQ(world.module.GetElapsedTime(), 0.0f);
}

TEST(LevelStateMachine, TheTimeLimitRunsOverTheWholeBattleScopeClosedOrNot) {
  LevelWorld world;
  world.store.SetLevelProgress(4);
  ASSERT_TRUE(world.module.LoadCurrentLevel());
  world.module.OnSceneLoaded(1);
  ASSERT_TRUE(world.module.StartAreaProcessing());
  // Calling this directly moves the module on without the three ready marks.
  ASSERT_TRUE(world.module.TryEnterWaitingOpenScope());
  world.module.TickLevelTimer(30.0f);
  EXPECT_FLOAT_EQ(world.module.GetElapsedTime(), 0.0f) << "the area's scope has not opened yet";

  struct Step {
    LevelState state;
    float seconds;
    float elapsedAfter;
  };
  // Time in OpenShootCam is not counted at this point, but it is in the steps below. The
  // difference is the first EnterShooting, after which both closing and reopening the scope use up
  // time.
  ASSERT_TRUE(world.module.OpenScope());
  world.module.TickLevelTimer(1.0f);
  EXPECT_FLOAT_EQ(world.module.GetElapsedTime(), 0.0f) << "the first opening of an area is not counted";
  ASSERT_TRUE(world.module.EnterShooting());
  world.module.SetIsShooting(false);  // the overview after a kill camera clears the shoot-camera flag
  // Each step adds its seconds to a running total: 10, 60, 60.5, 70 and 89. The total stops one
  // second short of the 90 second limit, so no result may have been sent when the loop ends.
  const Step steps[] = {
      {LevelState::Normal, 10.0f, 10.0f},            // aiming
      {LevelState::WaitingOpenScope, 50.0f, 60.0f},  // the scope closed after a kill
      {LevelState::OpenShootCam, 0.5f, 60.5f},       // reopening
      {LevelState::Normal, 9.5f, 70.0f},
      {LevelState::WaitingOpenScope, 19.0f, 89.0f},
  };
  for (const Step& step : steps) {
    // Setting the state directly allows jumps that no single request offers, such as Normal to
    // WaitingOpenScope during the battle.
    world.module.SetLevelState(step.state);
    world.module.TickLevelTimer(step.seconds);
    SCOPED_TRACE(core::ToString(step.state));
    EXPECT_FLOAT_EQ(world.module.GetElapsedTime(), step.elapsedAfter);
  }
  world.Deliver();
  EXPECT_TRUE(world.results.empty());
  // 89 + 1 reaches the limit while the module is still in WaitingOpenScope, the state of the last
  // step.
  world.module.TickLevelTimer(1.0f);
  world.Deliver();
  EXPECT_EQ(world.module.GetCurrentState(), LevelState::Gameover) << "time ran out with the scope closed";
  EXPECT_EQ(world.results, std::vector<LevelResult>{LevelResult::Fail});
  EXPECT_TRUE(world.outside.screens.empty()) << "a timed level offers no continue";
}

TEST(LevelStateMachine, AHostageKillEndsTheLevelWithoutAContinue) {
  LevelWorld world;
  world.PlayToNormal();
  // A full ratio rules out low progress as the cause, so the missing screen is due to the way the
  // level was failed.
  world.runs.Last()->ratio = 1.0f;
  ASSERT_TRUE(world.module.FailLevelNoContinue());
  world.Deliver();
  EXPECT_TRUE(world.outside.screens.empty());
  EXPECT_EQ(world.results, std::vector<LevelResult>{LevelResult::Fail});
  // The mark has to be down again once the failure is handled, or it would carry over to a later
  // one.
  EXPECT_FALSE(world.module.IsNoContinue());
}

TEST(LevelStateMachine, FinishingLevelSevenSavesEightAndARestartLoadsTheSavedLevel) {
  LevelWorld world;
  world.store.SetLevelProgress(7);
  world.PlayToNormal();
  ASSERT_TRUE(world.module.WinLevel());
  // The win stores 7 + 1 = 8 as progress, while the record sent outside names 7, the level that
  // was played.
  world.module.FinishLevel(true);
  EXPECT_EQ(world.store.GetLevelProgressWithSkip(), 8);
  EXPECT_EQ(world.outside.recordedLevels, std::vector<int>{7});
  EXPECT_EQ(world.outside.recordedSpans, (std::vector<std::vector<double>>{{1.5, 2.0}}))
      << "the debug record keeps every aim span of the run, not their sum";
  world.Forget();
  // The restart reads the stored progress again, so it loads 8. It passes through Loading before
  // ReStart, which gives two changes, both with the new id.
  world.module.RestartLevel();
  world.Deliver();
  EXPECT_EQ(world.module.GetRunningLevelId(), 8) << "the current level, which the win moved on";
  EXPECT_EQ(world.startedLevels, std::vector<int>{8});
  EXPECT_EQ(world.changes, (std::vector<StateChange>{{8, LevelState::Gameover, LevelState::Loading},
                                                     {8, LevelState::Loading, LevelState::ReStart}}));
  // Last now means the run made by the restart, so the reset is counted on the new run and the
  // release on the old one.
  EXPECT_EQ(world.runs.Last()->progressResets, 1);
  EXPECT_EQ(world.runs.released, 1) << "the run of the first attempt went back";

  LevelWorld failed;
  failed.store.SetLevelProgress(7);
  failed.PlayToNormal();
  ASSERT_TRUE(failed.module.RequestFail());
  // A loss leaves the stored progress at 7, so the same restart path brings back the same level.
  failed.module.FinishLevel(false);
  failed.Forget();
  failed.module.RestartLevel();
  failed.Deliver();
  EXPECT_EQ(failed.startedLevels, std::vector<int>{7}) << "after a failure the saved level is the same one";
}

TEST(LevelStateMachine, RestartWhileLoadingStillResetsAndEntersReStart) {
  LevelWorld world;
  world.module.LoadCurrentLevel();
  world.Forget();
  sniper::test::LogCapture log;
  // The load inside the restart is refused because the module is already in Loading, which
  // accounts for the one error. The restart goes on regardless, so there is a single change, from
  // Loading to ReStart.
  world.module.RestartLevel();
  world.Deliver();
  EXPECT_EQ(log.ErrorCount(), 1);
  EXPECT_EQ(world.changes, (std::vector<StateChange>{{1, LevelState::Loading, LevelState::ReStart}}));
  EXPECT_EQ(world.runs.Last()->progressResets, 1);
}

TEST(LevelStateMachine, CheckOutOfBulletsFailIsTrueWhenTheBulletsAreGoneAndNoBlastMayStillWin) {
  LevelWorld world;
  world.PlayToNormal();
  EXPECT_FALSE(world.module.CheckOutOfBulletsFail()) << "bullets left";
  for (int i = 0; i < 5; ++i) {
    world.module.ConsumeBullet();
  }
  EXPECT_TRUE(world.module.IsOutOfBullets());
  // A fail is accepted only in Normal and WaitingOpenScope, so in Pause it logs an error and the
  // state stays. The check still answers true, because its answer is about the bullets and not
  // about whether the fail went through.
  ASSERT_TRUE(world.module.PauseLevel());  // the kill camera holds the level
  {
    sniper::test::LogCapture log;
    EXPECT_TRUE(world.module.CheckOutOfBulletsFail()) << "out of bullets, even though the fail is refused";
    EXPECT_EQ(log.ErrorCount(), 1);
    EXPECT_EQ(world.module.GetCurrentState(), LevelState::Pause);
  }
  ASSERT_TRUE(world.module.ResumeLevel());
  // With the last area and the object-hit flag both set, the check answers false and asks for no
  // fail. Clearing the flag alone is then enough for the same call to end the level.
  world.runs.Last()->lastArea = true;
  world.module.SetIsObjectHitShot(true);
  EXPECT_FALSE(world.module.CheckOutOfBulletsFail()) << "the running blast may still win";
  EXPECT_EQ(world.module.GetCurrentState(), LevelState::Normal);
  world.module.SetIsObjectHitShot(false);
  EXPECT_TRUE(world.module.CheckOutOfBulletsFail());
  EXPECT_EQ(world.module.GetCurrentState(), LevelState::Gameover);
}

TEST(LevelStateMachine, ConsumeBulletStopsAtZero) {
  LevelWorld world;
  world.PlayToNormal();
  std::vector<int> counts;
  // The handler may cast the argument without a check, since it is subscribed under the id of that
  // very event type.
  world.bus.Subscribe(core::BulletCountChangedEventArgs::EventId(), framework::HandlerKey{&counts, 1},
                      [&](const void*, const framework::GameEventArgs& e) {
                        counts.push_back(static_cast<const core::BulletCountChangedEventArgs&>(e).GetBulletCount());
                      });
  for (int i = 0; i < 4; ++i) {
    world.module.ConsumeBullet();
  }
  EXPECT_FALSE(world.module.IsOutOfBullets());
  world.module.ConsumeBullet();
  EXPECT_TRUE(world.module.IsOutOfBullets());
  world.module.ConsumeBullet();
  EXPECT_EQ(world.module.GetBulletCount(), 0);
  world.Deliver();
  // Six calls give six events. The sixth finds no bullet left, so it reports 0 again instead of
  // going to -1.
  EXPECT_EQ(counts, (std::vector<int>{4, 3, 2, 1, 0, 0}));
}

TEST(LevelStateMachine, ExtraBulletsAddTheReviveBulletsToTheNextStart) {
  LevelWorld world;
  // The grant has to come before the load, which is where the bullets are counted out: 5 + 3 = 8.
  // Finishing the level uses the grant up, even after a loss.
  world.module.GrantExtraBullets();
  world.module.LoadCurrentLevel();
  EXPECT_EQ(world.module.GetBulletCount(), 8);
  world.module.FinishLevel(false);
  EXPECT_FALSE(world.module.HasExtraBullets());
}

TEST(LevelStateMachine, ExitFiresExitWithTheLevelAndAllowsTheNextLoad) {
  LevelWorld world;
  world.outside.interstitialMode = 2;
  world.store.SetLevelProgress(2);
  world.PlayToNormal();
  world.Forget();
  world.module.ExitLevel();
  world.Deliver();
  EXPECT_EQ(world.changes, (std::vector<StateChange>{{2, LevelState::Normal, LevelState::Exit}}));
  // After the exit no level counts as running and the current run is null. The fixture still
  // reaches the old run through Last, which shows its props were reset once.
  EXPECT_FALSE(world.module.IsLevelRunning());
  EXPECT_EQ(world.module.GetCurrentRun(), nullptr);
  EXPECT_EQ(world.runs.Last()->propResets, 1);
  EXPECT_EQ(world.outside.interstitials, 1);
  sniper::test::LogCapture log;
  EXPECT_TRUE(world.module.LoadCurrentLevel());
  EXPECT_EQ(log.ErrorCount(), 0);
}

TEST(LevelStateMachine, ContinueAfterABlastGoesStraightBackToNormal) {
  LevelWorld world;
  world.PlayToNormal();
  world.module.RequestTimeOut();
  world.module.Revive();
  // With this set, ContinueAfterRevive skips WaitingOpenScope, the state it enters otherwise.
  world.runs.Last()->finishingShot = true;
  ASSERT_TRUE(world.module.ContinueAfterRevive());
  EXPECT_EQ(world.module.GetCurrentState(), LevelState::Normal);
}

TEST(LevelStateMachine, ALevelIdBelowOneIsRefusedWithTheId) {
  LevelWorld world;
  // 0 is the highest id that must be refused, and the error has to quote it.
  world.store.SetLevelProgress(0);
  sniper::test::LogCapture log;
  EXPECT_FALSE(world.module.LoadCurrentLevel());
  EXPECT_EQ(log.CountContaining(engine::log::Level::Error, "level id 0"), 1);
}

}  // namespace
}  // namespace sniper::data::test
