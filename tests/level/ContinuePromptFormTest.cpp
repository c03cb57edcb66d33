/*
 * Opens the continue prompt by failing a level in a LevelFormsWorld, then steps the world frame by
 * frame and checks the countdown, the decline button and how the prompt ends. It can end by
 * running out, by a click on decline, by a rewarded video or by being closed from outside. The
 * world records finishes, level states, toasts, video requests and analytics reports, and the
 * tests read these lists. The prompt closes at once, but its result is read after one more step of
 * the world.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/events/LevelFlowEvents.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "tests/level/LevelFormsFixture.h"
#include "tests/support/LogCapture.h"

namespace sniper::level::test {
namespace {

using core::LevelResult;
using core::LevelState;

// One frame is then 1/64 s, which binary fractions hold exactly, so whole and half seconds fall
// precisely on a frame.
constexpr int kFramesPerSecond = 64;

class ContinuePromptFormTest : public ::testing::Test {
 protected:
  // The cast drops any part of a frame, so durations should be multiples of 1/64 s: 0.5 gives 32
  // frames.
  void StepSeconds(double seconds) { m_World.world.Steps(static_cast<int>(seconds * kFramesPerSecond)); }
  // Null once the prompt has closed, so tests check it before reading a widget after a long wait.
  ContinuePromptForm* Prompt() const { return m_World.Prompt(); }
  std::string SecondsText() const { return LevelFormsWorld::TextOf(Prompt(), "m_SecondsLeftText"); }
  bool DeclineShown() const { return LevelFormsWorld::ActiveOf(Prompt(), "m_DeclineButton"); }
  // The alpha is separate from whether the button is active: the button is switched on first and
  // then fades in from 0.
  float DeclineAlpha() const {
    engine::ui::Widget* group = Prompt()->FieldWidget("m_DeclineGroup");
    return group->GetComponent<engine::ui::CanvasGroup>()->GetAlpha();
  }

  LevelFormsWorld m_World;
};

TEST_F(ContinuePromptFormTest, OpensAtEightSecondsWithTheReviveBulletsAndTheDeclineHidden) {
  m_World.FailWithContinue();
  EXPECT_EQ(m_World.outside.opened, std::vector<core::UIFormId>{core::UIFormId::UIContinueForm});
  EXPECT_EQ(m_World.State(), LevelState::Gameover);
  EXPECT_EQ(SecondsText(), "8");
  EXPECT_EQ(Prompt()->FieldWidget("m_SecondsLeftText")->GetComponent<engine::ui::Text>()->GetColor(), glm::vec4(1.0f));
  // The same 3 bullets that a rewarded video hands out in the revive test.
  EXPECT_EQ(LevelFormsWorld::TextOf(Prompt(), "m_ReviveAmmoText"), "Bullets +3");
  EXPECT_FLOAT_EQ(Prompt()->FieldWidget("m_SecondsLeftRing")->GetComponent<engine::ui::Image>()->GetFillAmount(), 1.0f);
  EXPECT_FALSE(DeclineShown());
  EXPECT_FLOAT_EQ(DeclineAlpha(), 0.0f);
  EXPECT_TRUE(m_World.finishes.empty()) << "the level is not over while the prompt is up";
}

TEST_F(ContinuePromptFormTest, DoingNothingCountsDownShowsDeclineAtFourAndGivesUpAtEight) {
  m_World.FailWithContinue();
  struct Tick {
    int second;
    const char* text;
    bool declineShown;
  };
  // After n seconds the text is 8 - n, and the decline button joins at the fourth.
  const Tick ticks[] = {{1, "7", false}, {2, "6", false}, {3, "5", false}, {4, "4", true},
                        {5, "3", true},  {6, "2", true},  {7, "1", true}};
  for (const Tick& tick : ticks) {
    StepSeconds(1.0);
    SCOPED_TRACE(tick.second);
    ASSERT_NE(Prompt(), nullptr);
    EXPECT_EQ(SecondsText(), tick.text);
    EXPECT_EQ(DeclineShown(), tick.declineShown);
    // The ring shows the share of time left: after 3 s it stands at 5 / 8 = 0.625.
    EXPECT_FLOAT_EQ(Prompt()->FieldWidget("m_SecondsLeftRing")->GetComponent<engine::ui::Image>()->GetFillAmount(),
                    static_cast<float>(8 - tick.second) / 8.0f);
  }
  EXPECT_EQ(Prompt()->FieldWidget("m_SecondsLeftText")->GetComponent<engine::ui::Text>()->GetColor(),
            glm::vec4(1.0f, 0.3f, 0.3f, 1.0f))
      << "the seconds take the late colour with the decline button";
  // The button appeared at 4 s and it is now 7 s, so the fade is long finished.
  EXPECT_FLOAT_EQ(DeclineAlpha(), 1.0f) << "faded in over 1 s";
  EXPECT_TRUE(m_World.finishes.empty());

  StepSeconds(1.0);
  EXPECT_EQ(Prompt(), nullptr) << "closed at 8 s";
  // The finish arrives a step after the prompt has closed.
  m_World.world.Step();
  ASSERT_EQ(m_World.finishes.size(), 1u);
  EXPECT_EQ(m_World.finishes[0].result, LevelResult::Fail);
  EXPECT_EQ(m_World.finishes[0].userData, 0);
  StepSeconds(3.0);
  EXPECT_EQ(m_World.finishes.size(), 1u) << "exactly one result per opening";
  EXPECT_EQ(m_World.State(), LevelState::Gameover);
}

// 1/60 has no exact binary form, so sixty of them may add up to slightly less or more than a
// second. The tick must still fall on frame 60 and not one later, and the error must not build up
// over 480 frames.
TEST_F(ContinuePromptFormTest, AtSixtyFramesASecondEachStepTakesSixtyFramesAndThePromptGivesUpAtEightSeconds) {
  m_World.FailWithContinue();
  const auto frames = [this](int count) {
    for (int i = 0; i < count; ++i) {
      m_World.world.Step(1.0 / 60.0);
    }
  };
  frames(59);
  EXPECT_EQ(SecondsText(), "8");
  frames(1);
  EXPECT_EQ(SecondsText(), "7") << "the first step after 60 frames";
  // 60 + 179 = 239 frames, the last one before the button appears.
  frames(3 * 60 - 1);
  EXPECT_FALSE(DeclineShown());
  frames(1);
  EXPECT_TRUE(DeclineShown()) << "the decline button at 4 s, frame 240";
  frames(4 * 60 - 1);
  ASSERT_NE(Prompt(), nullptr) << "still up at frame 479";
  EXPECT_EQ(SecondsText(), "1");
  frames(1);
  EXPECT_EQ(Prompt(), nullptr) << "given up at 8 s, frame 480";
}

TEST_F(ContinuePromptFormTest, TheDeclineFadeRunsOnRealTimeAndTheCountdownOnGameTime) {
  m_World.FailWithContinue();
  m_World.world.SetGameSpeed(0.5f);
  // 8 real seconds at half speed are 4 game seconds, so the button has only just appeared and its
  // fade is starting.
  StepSeconds(8.0);
  ASSERT_NE(Prompt(), nullptr) << "half speed: 4 game seconds have passed";
  EXPECT_EQ(SecondsText(), "4");
  ASSERT_TRUE(DeclineShown());
  StepSeconds(0.5);
  EXPECT_NEAR(DeclineAlpha(), 0.5f, 0.05f) << "linear over 1 s of real time, whatever the game speed";
  // Brings the total to 16 real seconds, which are the 8 game seconds of the countdown.
  StepSeconds(7.5);
  EXPECT_EQ(Prompt(), nullptr);
  m_World.world.Step();
  EXPECT_EQ(m_World.finishes.size(), 1u);
}

// The screen file with another tick interval.
std::function<void(std::string&, std::string&)> TickInterval(const char* value) {
  return [value](std::string& stem, std::string& text) {
    if (stem == "UIContinueForm") {
      const std::string from = "\"m_TickInterval\": 1";
      // If the screen file no longer contains this exact text, find returns npos and replace
      // throws, so the test fails instead of quietly running with the old interval.
      text.replace(text.find(from), from.size(), std::string("\"m_TickInterval\": ") + value);
    }
  };
}

TEST(ContinuePromptFormFileTest, AHalfSecondStepShowsEachWholeSecondTwiceAndTheDeclineAtThreeAndAHalf) {
  LevelFormsWorld world(TickInterval("0.5"));
  world.FailWithContinue();
  ContinuePromptForm* prompt = world.Prompt();
  EXPECT_FLOAT_EQ(prompt->GetTickInterval(), 0.5f);
  struct Step {
    double atSeconds;
    const char* text;
    bool declineShown;
  };
  // The seconds left are rounded up: 7.5 shows "8" and 7.0 shows "7". The button is still hidden
  // with 5 s left and appears at the first tick below that, which is 4.5 s left with half-second
  // steps and 4 s left with whole ones.
  const Step steps[] = {{0.5, "8", false}, {1.0, "7", false}, {1.5, "7", false}, {2.0, "6", false},
                        {3.0, "5", false}, {3.5, "5", true},  {4.0, "4", true}};
  double at = 0.0;
  for (const Step& step : steps) {
    // The table holds times since opening, so only the difference from the previous row is
    // stepped.
    world.world.Steps(static_cast<int>((step.atSeconds - at) * kFramesPerSecond));
    at = step.atSeconds;
    SCOPED_TRACE(step.atSeconds);
    EXPECT_EQ(LevelFormsWorld::TextOf(prompt, "m_SecondsLeftText"), step.text);
    EXPECT_EQ(LevelFormsWorld::ActiveOf(prompt, "m_DeclineButton"), step.declineShown);
  }
}

TEST_F(ContinuePromptFormTest, DecliningFailsTheLevelAtOnce) {
  m_World.FailWithContinue();
  StepSeconds(5.0);
  ASSERT_TRUE(DeclineShown());
  LevelFormsWorld::Click(Prompt(), "m_DeclineButton");
  EXPECT_EQ(Prompt(), nullptr);
  // The click closes the prompt, and this step brings the result.
  m_World.world.Step();
  ASSERT_EQ(m_World.finishes.size(), 1u);
  EXPECT_EQ(m_World.finishes[0].result, LevelResult::Fail);
  // Goes on to 9 s, past the point where the countdown would have given up.
  StepSeconds(4.0);
  EXPECT_EQ(m_World.finishes.size(), 1u) << "the countdown of a closed prompt does not give up again";
}

TEST_F(ContinuePromptFormTest, ARewardedVideoRevivesWithTheReviveBulletsAndClosesThePrompt) {
  m_World.FailWithContinue();
  m_World.videos.ready = true;
  // The placement asked for comes from this node's text; it is the part before the bar in the
  // request below.
  m_World.world.m_Nodes.SetText(std::string(ContinuePromptForm::kRewardedPlacementNode), "rewarded_video");
  StepSeconds(2.0);
  LevelFormsWorld::Click(Prompt(), "m_WatchVideoButton");
  EXPECT_EQ(m_World.videos.asked, std::vector<std::string>{"rewarded_video|Relive"});
  StepSeconds(1.0);
  ASSERT_NE(Prompt(), nullptr) << "the countdown runs on while the video plays";
  // 2 s before the click and 1 s after it leave 5.
  EXPECT_EQ(SecondsText(), "5");

  m_World.videos.Finish(true);
  EXPECT_EQ(Prompt(), nullptr);
  EXPECT_EQ(m_World.world.Levels().GetBulletCount(), 3);
  EXPECT_FALSE(m_World.world.Levels().IsOutOfBullets());
  EXPECT_EQ(m_World.analytics.reports, std::vector<std::string>{"Relive|rewarded"});
  // Two steps, because the revive passes through two states: ReLive first, then WaitingOpenScope.
  m_World.world.Steps(2);
  EXPECT_EQ(m_World.states, (std::vector<LevelState>{LevelState::ReLive, LevelState::WaitingOpenScope}))
      << "revived, and the controller continues the level";
  EXPECT_TRUE(m_World.world.Session()->Revived);
  StepSeconds(8.0);
  EXPECT_TRUE(m_World.finishes.empty()) << "a revived level is not failed by the old countdown";
}

TEST_F(ContinuePromptFormTest, AVideoClosedEarlyLeavesThePromptCountingAndAResultAfterTheGiveUpIsDropped) {
  m_World.FailWithContinue();
  m_World.videos.ready = true;
  LevelFormsWorld::Click(Prompt(), "m_WatchVideoButton");
  // A video without a reward is reported, but it neither closes the prompt nor resets the
  // countdown.
  m_World.videos.Finish(false);
  ASSERT_NE(Prompt(), nullptr);
  EXPECT_EQ(m_World.analytics.reports, std::vector<std::string>{"Relive|not rewarded"});
  StepSeconds(1.0);
  EXPECT_EQ(SecondsText(), "7");

  // A second video is still playing when the countdown runs out.
  LevelFormsWorld::Click(Prompt(), "m_WatchVideoButton");
  // 1 s + 7 s reach the end of the countdown while the second video is still open.
  StepSeconds(7.0);
  ASSERT_EQ(Prompt(), nullptr);
  // Taken after the give-up, so any bullets handed out by the late reward would show as a
  // difference.
  const int bullets = m_World.world.Levels().GetBulletCount();
  sniper::test::LogCapture log;
  // The result arrives when the prompt is already gone. It must be dropped without a revive, a
  // report or a logged error.
  m_World.videos.Finish(true);
  m_World.world.Step();
  EXPECT_EQ(m_World.State(), LevelState::Gameover) << "a failed level is never revived";
  EXPECT_EQ(m_World.world.Levels().GetBulletCount(), bullets);
  EXPECT_EQ(m_World.analytics.reports.size(), 1u) << "only the first video's report";
  ASSERT_EQ(m_World.finishes.size(), 1u);
  EXPECT_EQ(m_World.finishes[0].result, LevelResult::Fail);
  EXPECT_EQ(log.ErrorCount(), 0);
}

TEST_F(ContinuePromptFormTest, WithoutAReadyVideoTheNoVideoToastShowsAndTheCountdownGoesOn) {
  m_World.FailWithContinue();
  LevelFormsWorld::Click(Prompt(), "m_WatchVideoButton");
  EXPECT_FALSE(m_World.videos.pending) << "nothing is shown";
  // The toast is recorded during the next step, not by the click itself.
  m_World.world.Step();
  ASSERT_EQ(m_World.toasts.size(), 1u);
  EXPECT_FALSE(m_World.toasts[0].text.empty());
  EXPECT_FLOAT_EQ(m_World.toasts[0].seconds, 2.0f);
  EXPECT_FLOAT_EQ(m_World.toasts[0].height, 185.0f);
  ASSERT_NE(Prompt(), nullptr);
  StepSeconds(8.0);
  m_World.world.Step();
  EXPECT_EQ(m_World.finishes.size(), 1u);
}

TEST_F(ContinuePromptFormTest, EveryOpeningStartsAgainAtEightWithTheDeclineHidden) {
  m_World.FailWithContinue();
  // At 5 s the button has been up for a full second and its fade is done, so the alpha of 0 after
  // reopening proves a reset.
  StepSeconds(5.0);
  ASSERT_TRUE(DeclineShown());
  // Closed from outside: no result of its own.
  Prompt()->Close();
  m_World.world.Step();
  EXPECT_TRUE(m_World.finishes.empty());
  // Opens the form directly instead of failing the level again, so whatever is fresh afterwards
  // was reset by the opening itself.
  core::UIHelper::OpenForm(&m_World.world.m_Screens, core::UIFormId::UIContinueForm);
  m_World.world.Step();
  ASSERT_NE(Prompt(), nullptr);
  EXPECT_EQ(SecondsText(), "8");
  EXPECT_FALSE(DeclineShown());
  EXPECT_FLOAT_EQ(DeclineAlpha(), 0.0f);
  StepSeconds(1.0);
  EXPECT_EQ(SecondsText(), "7");
}

// An interval of 0 would never bring the countdown forward. Opening the prompt logs one error and
// uses 1 s instead, so the text reads "7" after 64 frames.
TEST(ContinuePromptFormFileTest, ADeadTickIntervalLogsAndCountsInWholeSeconds) {
  LevelFormsWorld world(TickInterval("0"));
  sniper::test::LogCapture log;
  world.FailWithContinue();
  EXPECT_EQ(log.ErrorCount(), 1);
  EXPECT_FLOAT_EQ(world.Prompt()->GetTickInterval(), 1.0f);
  world.world.Steps(kFramesPerSecond);
  EXPECT_EQ(LevelFormsWorld::TextOf(world.Prompt(), "m_SecondsLeftText"), "7");
}

}  // namespace
}  // namespace sniper::level::test
