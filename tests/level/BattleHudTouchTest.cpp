/*
 * Drives the battle screen with pointer input, direct calls and bus events, and checks the scope,
 * the aim, the range display and the tutorial hint. A test opens the screen, puts the level into
 * the wait for the scope where a press should open it, and then reads the form, its widgets, the
 * level state and the recorded events. Press, Move and Release only queue input for the next
 * frame, so a step has to follow before their effect can be checked. Waits are counted in frames
 * of 1/64 s.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/events/ShootingEvents.h"
#include "level/battle/HudAnimator.h"
#include "level/battle/IBattleHudServices.h"
#include "level/battle/PointerEventRelay.h"
#include "tests/level/BattleHudFixture.h"
#include "tests/support/LogCapture.h"

namespace sniper::level::test {
namespace {

using core::LevelState;

class BattleHudTouch : public ::testing::Test {
 protected:
  BattleHudWorld m_Hud;
};

TEST_F(BattleHudTouch, OpensFromTheRealScreenFileAndWritesTheAimPoint) {
  // Capturing starts before the screen opens, so errors logged while it loads count too.
  sniper::test::LogCapture capture;
  BattleHudForm* hud = m_Hud.Open();
  ASSERT_NE(hud, nullptr);
  // The aim anchor sits at the screen's centre (1080 x 1920).
  EXPECT_EQ(m_Hud.world.Players().AimScreenPoint, glm::vec3(540.0f, 960.0f, 0.0f));
  EXPECT_FALSE(hud->IsScopeOpen());
  EXPECT_FALSE(m_Hud.Field("m_DebugButton")->IsActiveSelf());
  EXPECT_FALSE(m_Hud.Find("ScopeOverlay")->IsActiveSelf());
  EXPECT_TRUE(m_Hud.Find("OverviewHint")->IsActiveSelf());
  EXPECT_EQ(capture.ErrorCount(), 0);
}

TEST_F(BattleHudTouch, PressDragRestAndReleaseDriveTheScopeAndTheAim) {
  BattleHudForm* hud = m_Hud.Open();
  // A press opens the scope here because the level is waiting for it; during area processing the
  // same press would only start the aim.
  m_Hud.WaitForScope();

  m_Hud.Press();
  m_Hud.Step();
  EXPECT_TRUE(hud->IsScopeOpen());
  EXPECT_EQ(m_Hud.State(), LevelState::OpenShootCam);
  EXPECT_TRUE(m_Hud.Find("ScopeOverlay")->IsActiveSelf());
  EXPECT_FALSE(m_Hud.Find("OverviewHint")->IsActiveSelf());
  EXPECT_EQ(m_Hud.Find("ScopeOverlay")->GetComponent<HudAnimator>()->CurrentState(), "Open");
  // The level phase moves on to shooting 0.5 s of real time later (32 frames of 1/64 s).
  m_Hud.Steps(30);
  // The press frame and these 30 make at most 31 frames, or 0.484 s, still short of the half
  // second. Two more reach it whether or not the press frame counts.
  EXPECT_EQ(m_Hud.State(), LevelState::OpenShootCam);
  m_Hud.Steps(2);
  EXPECT_EQ(m_Hud.State(), LevelState::Normal);
  EXPECT_EQ(m_Hud.recorder.events, (std::vector<std::string>{"AimStart", "ScopeOpen"}));

  // A drag past the threshold moves the aim through the raw axes; its first step fires nothing.
  m_Hud.Move(BattleHudWorld::kTouchPoint + glm::vec2(20.0f, 5.0f));
  m_Hud.Step();
  EXPECT_FLOAT_EQ(m_Hud.axes.GetAxisRaw("Mouse X"), 20.0f);
  EXPECT_FLOAT_EQ(m_Hud.axes.GetAxisRaw("Mouse Y"), 5.0f);
  EXPECT_TRUE(hud->IsFingerMoving());
  // Resting: 0.06 s of real time after the last drag step the finger counts as resting.
  m_Hud.Steps(2);
  EXPECT_TRUE(hud->IsFingerMoving());
  // 0.06 s is 3.84 frames. The drag frame and the two after it make 3 frames (0.047 s), and this
  // one makes 4 (0.0625 s), so the finger comes to rest here.
  m_Hud.Steps(1);
  EXPECT_FALSE(hud->IsFingerMoving());
  m_Hud.Move(BattleHudWorld::kTouchPoint + glm::vec2(30.0f, 5.0f));
  m_Hud.Step();
  EXPECT_TRUE(hud->IsFingerMoving());
  m_Hud.Release(BattleHudWorld::kTouchPoint + glm::vec2(30.0f, 5.0f));
  // The first frame handles the release and the second gives the events it fired time to reach the
  // recorder.
  m_Hud.Steps(2);
  EXPECT_FALSE(hud->IsFingerMoving());
  EXPECT_EQ(m_Hud.recorder.events, (std::vector<std::string>{"AimStart", "ScopeOpen", "AimTouch(true)",
                                                             "AimTouch(false)", "FireRelease"}));
  // Letting go fires the shot but leaves the scope open; closing it is the work of the overview
  // transition.
  EXPECT_TRUE(hud->IsScopeOpen());
}

TEST_F(BattleHudTouch, ScopeClosesHalfASecondOfRealTimeAfterTheOverviewTransition) {
  BattleHudForm* hud = m_Hud.Open();
  m_Hud.WaitForScope();
  m_Hud.Press();
  m_Hud.Step();
  m_Hud.Release(BattleHudWorld::kTouchPoint);
  // More than the 32 frames that lead from the opened scope to shooting.
  m_Hud.Steps(40);
  ASSERT_EQ(m_Hud.State(), LevelState::Normal);

  // Slow motion does not stretch the hold.
  m_Hud.world.SetGameSpeed(0.1f);
  int actions = 0;
  m_Hud.world.m_Bus.Fire(nullptr, core::OverviewTransitionEventArgs::Create([&actions] { ++actions; }));
  m_Hud.Step();
  // The scope counts as closed from the first frame, while its overlay stays active with "Close"
  // set until the hold is over.
  EXPECT_FALSE(hud->IsScopeOpen());
  EXPECT_TRUE(hud->IsScopeClosing());
  EXPECT_TRUE(m_Hud.Find("ScopeOverlay")->GetComponent<HudAnimator>()->GetBool("Close"));
  EXPECT_TRUE(m_Hud.Find("ScopeOverlay")->IsActiveSelf());
  // In real time the hold is 32 frames; in game time at speed 0.1 it would be 320. The action must
  // still be waiting after these 30 frames and must have run after two more.
  m_Hud.Steps(30);
  EXPECT_EQ(actions, 0);
  m_Hud.Steps(2);
  EXPECT_EQ(actions, 1);
  EXPECT_FALSE(hud->IsScopeClosing());
  EXPECT_FALSE(m_Hud.Find("ScopeOverlay")->IsActiveSelf());
  EXPECT_TRUE(m_Hud.Find("OverviewHint")->IsActiveSelf());
  // Back at the overview with the level in play: the level waits for the scope again, so the
  // next press opens it instead of firing blind.
  EXPECT_EQ(m_Hud.State(), LevelState::WaitingOpenScope);
  // Waiting longer than another hold shows that the action runs once and is not repeated.
  m_Hud.Steps(40);
  EXPECT_EQ(actions, 1);
  m_Hud.world.SetGameSpeed(1.0f);
  m_Hud.Press();
  m_Hud.Step();
  EXPECT_TRUE(hud->IsScopeOpen());
  EXPECT_EQ(m_Hud.State(), LevelState::OpenShootCam);
  // Opening again has to clear the flag left by the last close.
  EXPECT_FALSE(m_Hud.Find("ScopeOverlay")->GetComponent<HudAnimator>()->GetBool("Close"));
}

TEST_F(BattleHudTouch, ATransitionWithoutActionClosesTheScopeToo) {
  BattleHudForm* hud = m_Hud.Open();
  m_Hud.WaitForScope();
  // The direct call needs no queued input or frame. The transition is fired right behind it, so it
  // arrives before the level has moved on to shooting.
  hud->OnTouchDown();
  m_Hud.world.m_Bus.Fire(nullptr, core::OverviewTransitionEventArgs::Create(nullptr));
  // 0.6 s is 38.4 frames, rounded up to 39: enough for the event's delivery and the 32 frames of
  // the hold.
  m_Hud.StepSeconds(0.6);
  EXPECT_FALSE(hud->IsScopeClosing());
  EXPECT_FALSE(m_Hud.Find("ScopeOverlay")->IsActiveSelf());
}

TEST_F(BattleHudTouch, APressOutsideTheWaitForTheScopeOnlyStartsTheAim) {
  BattleHudForm* hud = m_Hud.Open();
  // None of the three ready marks is set, so the level stays in area processing and does not start
  // to wait for the scope.
  ASSERT_TRUE(m_Hud.world.Levels().StartAreaProcessing());
  m_Hud.Press();
  m_Hud.Step();
  m_Hud.Release(BattleHudWorld::kTouchPoint);
  m_Hud.Steps(2);
  EXPECT_FALSE(hud->IsScopeOpen());
  EXPECT_EQ(m_Hud.State(), LevelState::ProcessingArea);
  EXPECT_EQ(m_Hud.recorder.events, (std::vector<std::string>{"AimStart", "FireRelease"}));
}

TEST_F(BattleHudTouch, SimulateTapTouchesDownAndReleases) {
  BattleHudForm* hud = m_Hud.Open();
  m_Hud.WaitForScope();
  hud->SimulateTap();
  // Press and release both happened inside SimulateTap, so one frame delivers all three events.
  m_Hud.Step();
  EXPECT_TRUE(hud->IsScopeOpen());
  EXPECT_EQ(m_Hud.recorder.events, (std::vector<std::string>{"AimStart", "ScopeOpen", "FireRelease"}));
}

TEST_F(BattleHudTouch, RangeTweensOnRealTimeAndDropsToZeroOnTheFinalShot) {
  BattleHudForm* hud = m_Hud.Open();
  hud->TweenRange(300.0f);
  // The aimed range takes the new value at once; the shown range gets there over the following
  // frames.
  EXPECT_FLOAT_EQ(hud->GetLastAimedRange(), 300.0f);
  m_Hud.StepSeconds(0.55);
  EXPECT_FLOAT_EQ(hud->GetShownRange(), 300.0f);
  EXPECT_EQ(m_Hud.TextOf("m_RangeText"), "300m");

  hud->TweenRange(100.0f);
  // Four frames leave the tween from 300 to 100 under way, so the final shot has to break into it.
  m_Hud.Steps(4);
  ASSERT_NE(m_Hud.world.Session(), nullptr);
  m_Hud.world.Session()->FinishingShot = true;
  m_Hud.Steps(2);
  EXPECT_FLOAT_EQ(hud->GetShownRange(), 0.0f);
  m_Hud.StepSeconds(0.6);
  // Had the old tween gone on, the display would have reached 100 by now.
  EXPECT_FLOAT_EQ(hud->GetShownRange(), 0.0f);
  EXPECT_EQ(m_Hud.TextOf("m_RangeText"), "0m");
}

TEST_F(BattleHudTouch, ClosingClearsThePressReleaseAndDragCallbacksOnly) {
  BattleHudForm* hud = m_Hud.Open();
  auto* touch = m_Hud.Field("m_TouchArea")->GetComponent<FireFormEventRelay>();
  ASSERT_NE(touch, nullptr);
  // All five callbacks are checked first, so that the ones empty after closing are known to have
  // been cleared by it.
  EXPECT_TRUE(touch->m_OnPress && touch->m_OnRelease && touch->m_OnDrag && touch->m_OnBeginDrag && touch->m_OnEndDrag);
  m_Hud.world.m_Screens.CloseUIForm(*hud->GetUIForm());
  EXPECT_FALSE(touch->m_OnPress || touch->m_OnRelease || touch->m_OnDrag);
  EXPECT_TRUE(touch->m_OnBeginDrag && touch->m_OnEndDrag);
  // Unsubscribed: an overview transition reaches nobody.
  EXPECT_EQ(m_Hud.world.m_Bus.Count(core::OverviewTransitionEventArgs::EventId()), 0);
}

// Stands in for the services behind the screen and notes the calls made to it. By default the
// debug switch is off and the tutorial is finished. Setting any stage marks the tutorial finished,
// so the screen sees it end after the first press.
class StubServices final : public IBattleHudServices {
 public:
  bool gm = false;
  bool guidanceFinished = true;
  std::vector<int> stages;
  int pendingShown = 0;
  bool IsOpenGM() const override { return gm; }
  bool IsGuidanceFinished() const override { return guidanceFinished; }
  void SetGuidanceStage(int stage) override {
    stages.push_back(stage);
    guidanceFinished = true;
  }
  void ShowPendingGuidance() override { ++pendingShown; }
};

TEST_F(BattleHudTouch, DebugButtonShowsOnlyWithTheDebugSwitch) {
  StubServices services;
  services.gm = true;
  // The services are shared by all forms through a static setter and are set before the screen
  // opens. The fixture's destructor puts them back to null.
  BattleHudForm::SetServices(&services);
  m_Hud.Open();
  EXPECT_TRUE(m_Hud.Field("m_DebugButton")->IsActiveSelf());
}

TEST_F(BattleHudTouch, TutorialHintWaitsHalfASecondAndTheFirstPressEndsTheTutorial) {
  StubServices services;
  services.guidanceFinished = false;
  BattleHudForm::SetServices(&services);
  BattleHudForm* hud = m_Hud.Open();
  hud->OnAreaReady();
  // 31 frames are 0.484 s, just before the hint is due; with two more it is 0.516 s and the hint
  // has been shown.
  m_Hud.Steps(31);
  EXPECT_EQ(services.pendingShown, 0);
  m_Hud.Steps(2);
  EXPECT_EQ(services.pendingShown, 1);
  // Starts a second wait, which the press cuts off: the shown count stays at 1 through the next 39
  // frames.
  hud->OnAreaReady();
  hud->OnPress();
  m_Hud.StepSeconds(0.6);
  EXPECT_EQ(services.stages, std::vector<int>{-1});
  EXPECT_EQ(services.pendingShown, 1);
}

}  // namespace
}  // namespace sniper::level::test
