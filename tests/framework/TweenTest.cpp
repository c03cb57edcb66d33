/*
 * Checks the easing functions, keyframed curves, single tweens and sequences by stepping a
 * TweenManager by hand and comparing values. Update takes game time and unscaled time, and a tween
 * advances by one of the two. Tweens read and write their value through callbacks into local
 * variables, so those must still exist whenever the manager moves the tween. Most steps are binary
 * fractions such as 0.5 or 0.125, which add up without rounding, so the tests land exactly on the
 * ends of loops and steps.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/tween/TweenManager.h"
#include "tests/support/LogCapture.h"

namespace sniper::framework {
namespace {

struct Box {
  float value = 0.0f;
  glm::vec3 position{0.0f};
  glm::vec4 colour{1.0f};
};

// Builds a tween from whatever the box holds when it starts to the given end. The callbacks hold
// the box by reference, and its address is also the target that PauseAll, KillAll and IsTweening
// look for.
TweenHandle FloatTween(TweenManager& tweens, Box& box, float end, float seconds) {
  return tweens.DoFloat([&box] { return box.value; }, [&box](const float& v) { box.value = v; }, end, seconds)
      .SetTarget(&box);
}

}  // namespace

TEST(Ease, EveryEaseStartsAtZeroEndsAtOneAndHoldsPastTheEnds) {
  // The cast relies on the Ease values running from 0 to kEaseCount - 1 without gaps.
  for (int i = 0; i < kEaseCount; ++i) {
    const auto ease = static_cast<Ease>(i);
    // Compared exactly, without a tolerance: a finished tween must show its end value and not
    // something close to it.
    EXPECT_EQ(EvaluateEase(ease, 0.0f), 0.0f) << ToString(ease);
    EXPECT_EQ(EvaluateEase(ease, 1.0f), 1.0f) << ToString(ease);
    EXPECT_EQ(EvaluateEase(ease, -0.5f), 0.0f) << ToString(ease);
    EXPECT_EQ(EvaluateEase(ease, 2.0f), 1.0f) << ToString(ease);
    // Near the ends the curve is close to them: no jump at 0 or 1.
    EXPECT_NEAR(EvaluateEase(ease, 1e-6f), 0.0f, 0.01f) << ToString(ease);
    EXPECT_NEAR(EvaluateEase(ease, 1.0f - 1e-6f), 1.0f, 0.01f) << ToString(ease);
    EXPECT_STRNE(ToString(ease), "Unknown");
  }
}

TEST(Ease, KnownMidpoints) {
  struct Case {
    Ease ease;
    float t;
    float expected;
  };
  // Values worked out by hand. OutQuad at 0.5 is 1 - 0.5 * 0.5 = 0.75, InOutQuad at 0.25 is 2 *
  // 0.25 * 0.25 = 0.125, and InExpo at 0.5 is 2 to the power -5 = 0.03125.
  const Case cases[] = {
      {Ease::Linear, 0.25f, 0.25f},  {Ease::InQuad, 0.5f, 0.25f},     {Ease::OutQuad, 0.5f, 0.75f},
      {Ease::InOutQuad, 0.25f, 0.125f}, {Ease::InCubic, 0.5f, 0.125f}, {Ease::InOutSine, 0.5f, 0.5f},
      {Ease::OutBounce, 0.5f, 0.765625f}, {Ease::InExpo, 0.5f, 0.03125f},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(EvaluateEase(c.ease, c.t), c.expected, 1e-5f) << ToString(c.ease);
  }
  EXPECT_LT(EvaluateEase(Ease::InBack, 0.2f), 0.0f);     // pulls back first
  EXPECT_GT(EvaluateEase(Ease::OutElastic, 0.2f), 1.0f);  // overshoots
}

TEST(EaseCurve, KeyframedCurvesHoldTheirEndValuesOutsideTheKeys) {
  // Rises to 1 at the middle key and falls back to 0. At 0.75 it is halfway down, so 0.5.
  const EaseCurve punch = EaseCurve::Linear({{0.0f, 0.0f}, {0.5f, 1.0f}, {1.0f, 0.0f}});
  EXPECT_FLOAT_EQ(punch.Evaluate(0.25f), 0.5f);
  EXPECT_FLOAT_EQ(punch.Evaluate(0.5f), 1.0f);
  EXPECT_FLOAT_EQ(punch.Evaluate(0.75f), 0.5f);
  EXPECT_FLOAT_EQ(punch.Evaluate(-3.0f), 0.0f);
  EXPECT_FLOAT_EQ(punch.Evaluate(7.0f), 0.0f);
  // The two zeros after time and value make the curve flat at its keys. It passes 0.5 in the
  // middle but lags behind a straight line near the start.
  const EaseCurve smooth({{0.0f, 0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}});
  EXPECT_FLOAT_EQ(smooth.Evaluate(0.5f), 0.5f);
  EXPECT_LT(smooth.Evaluate(0.1f), 0.1f);
  // A curve without keys gives back its input, so it acts as a linear ease.
  EXPECT_FLOAT_EQ(EaseCurve().Evaluate(0.3f), 0.3f);
}

TEST(Tween, AFloatTweenRunsOnGameTimeWithItsEase) {
  TweenManager tweens;
  Box box;
  bool completed = false;
  FloatTween(tweens, box, 8.0f, 1.0f).SetEase(Ease::InQuad).OnComplete([&] { completed = true; });
  tweens.Update(0.5f, 0.5f);
  // Half the time with InQuad is 0.5 * 0.5 = 0.25 of the way, and 0.25 * 8 = 2.
  EXPECT_FLOAT_EQ(box.value, 2.0f);
  EXPECT_FALSE(completed);
  tweens.Update(0.5f, 0.5f);
  EXPECT_FLOAT_EQ(box.value, 8.0f);
  EXPECT_TRUE(completed);
  // A completed tween leaves the manager by itself.
  EXPECT_EQ(tweens.Count(), 0);
}

TEST(Tween, ACustomCurveShapesTheTweenAndMayEndAwayFromOne) {
  TweenManager tweens;
  Box box;
  FloatTween(tweens, box, 10.0f, 1.0f).SetEase(EaseCurve::Linear({{0.0f, 0.0f}, {0.5f, 1.0f}, {1.0f, 0.0f}}));
  tweens.Update(0.5f, 0.5f);
  EXPECT_FLOAT_EQ(box.value, 10.0f);
  tweens.Update(0.5f, 0.5f);
  // The last value is the curve's value at its end, here 0, so the box finishes where it began.
  // Forcing the end value of 10 on completion would break such a curve.
  EXPECT_FLOAT_EQ(box.value, 0.0f);
}

TEST(Tween, UnscaledTweensRunAtGameSpeedZeroAndScaledOnesDoNot) {
  TweenManager tweens;
  Box scaled;
  Box unscaled;
  FloatTween(tweens, scaled, 1.0f, 1.0f);
  FloatTween(tweens, unscaled, 1.0f, 1.0f).SetUnscaled(true);
  for (int i = 0; i < 4; ++i) {
    tweens.Update(0.0f, 0.125f);  // game speed 0: no game time passes
  }
  EXPECT_FLOAT_EQ(scaled.value, 0.0f);
  // Four steps of 0.125 unscaled seconds are half of the one second run.
  EXPECT_FLOAT_EQ(unscaled.value, 0.5f);
}

TEST(Tween, DelayAndPerTweenTimeScale) {
  TweenManager tweens;
  Box box;
  int starts = 0;
  box.value = 10.0f;
  TweenHandle handle = FloatTween(tweens, box, 20.0f, 1.0f).SetDelay(0.5f).SetTimeScale(2.0f).OnStart([&] { ++starts; });
  // The time scale also speeds up the delay: 0.125 * 2 = 0.25 of the 0.5 seconds have passed.
  tweens.Update(0.125f, 0.125f);  // 0.25 of the delay
  EXPECT_FLOAT_EQ(box.value, 10.0f);
  box.value = 12.0f;  // the start is read when the delay is over
  tweens.Update(0.25f, 0.25f);    // 0.75: delay over, 0.25 into the run
  EXPECT_EQ(starts, 1);
  // The tween's own time is 0.75, of which 0.25 lies after the delay. From 12 towards 20 that is
  // 12 + 8 * 0.25 = 14; a start read at creation would have given 12.5.
  EXPECT_FLOAT_EQ(box.value, 14.0f);
  // Elapsed counts the delay and is measured in the tween's scaled time.
  EXPECT_FLOAT_EQ(handle.Elapsed(), 0.75f);
}

TEST(Tween, YoyoLoopsGoThereAndBack) {
  TweenManager tweens;
  Box box;
  int completes = 0;
  std::vector<float> seen;
  FloatTween(tweens, box, 4.0f, 1.0f).SetLoops(2, LoopType::Yoyo).OnUpdate([&] { seen.push_back(box.value); }).OnComplete([&] {
    ++completes;
  });
  for (int i = 0; i < 4; ++i) {
    tweens.Update(0.5f, 0.5f);
  }
  // The second loop runs backwards, so the tween completes at its start value 0. OnUpdate sees the
  // last value too, and OnComplete comes once, after both loops.
  EXPECT_EQ(seen, (std::vector<float>{2.0f, 4.0f, 2.0f, 0.0f}));
  EXPECT_EQ(completes, 1);
  EXPECT_EQ(tweens.Count(), 0);
}

TEST(Tween, RestartLoopsAndEndlessLoops) {
  TweenManager tweens;
  Box restart;
  Box endless;
  int restartCompletes = 0;
  int endlessCompletes = 0;
  FloatTween(tweens, restart, 4.0f, 1.0f).SetLoops(3).OnComplete([&] { ++restartCompletes; });
  TweenHandle forever = FloatTween(tweens, endless, 4.0f, 1.0f).SetLoops(-1).OnComplete([&] { ++endlessCompletes; });
  tweens.Update(1.25f, 1.25f);
  // 1.25 seconds is a quarter into the second loop, which starts again from 0: 4 * 0.25 = 1.
  EXPECT_FLOAT_EQ(restart.value, 1.0f);
  tweens.Update(1.75f, 1.75f);
  // Exactly 3 seconds is the end of the last loop. The value must stay at 4 and not wrap to the
  // start of a fourth loop.
  EXPECT_FLOAT_EQ(restart.value, 4.0f);
  EXPECT_EQ(restartCompletes, 1);
  // One large step crosses many loops. The total of 103.5 seconds leaves half a loop, so 2.
  tweens.Update(100.5f, 100.5f);
  EXPECT_FLOAT_EQ(endless.value, 2.0f);
  EXPECT_EQ(endlessCompletes, 0);
  EXPECT_TRUE(forever.IsActive());
  // An endless tween does not complete on its own; killing it with true takes it to the end of a
  // loop and calls OnComplete.
  forever.Kill(true);
  EXPECT_FLOAT_EQ(endless.value, 4.0f);
  EXPECT_EQ(endlessCompletes, 1);
}

TEST(Tween, KillWithoutCompletingNeverCallsOnComplete) {
  TweenManager tweens;
  Box box;
  int completes = 0;
  int kills = 0;
  TweenHandle handle = FloatTween(tweens, box, 1.0f, 1.0f).OnComplete([&] { ++completes; }).OnKill([&] { ++kills; });
  tweens.Update(0.5f, 0.5f);
  handle.Kill(false);
  EXPECT_EQ(completes, 0);
  EXPECT_EQ(kills, 1);
  // The box stays where the tween left it, halfway, and is put neither at the start nor at the
  // end.
  EXPECT_FLOAT_EQ(box.value, 0.5f);
  EXPECT_FALSE(handle.IsActive());
  tweens.Update(1.0f, 1.0f);
  handle.Kill(true);  // a handle of a killed tween does nothing
  EXPECT_EQ(completes, 0);
  EXPECT_EQ(kills, 1);
  EXPECT_FLOAT_EQ(box.value, 0.5f);
}

TEST(Tween, KillWithCompletingShowsTheEndAndCallsBoth) {
  TweenManager tweens;
  Box box;
  std::vector<std::string> calls;
  TweenHandle handle = FloatTween(tweens, box, 3.0f, 1.0f)
                           .SetDelay(5.0f)
                           .OnComplete([&] { calls.push_back("complete"); })
                           .OnKill([&] { calls.push_back("kill"); });
  // The tween is still in its delay and has not been updated once. Completing it skips the delay
  // and the run, and OnComplete comes before OnKill.
  handle.Kill(true);
  EXPECT_FLOAT_EQ(box.value, 3.0f);
  EXPECT_EQ(calls, (std::vector<std::string>{"complete", "kill"}));
}

TEST(Tween, PauseResumeAndKillEveryTweenOfATarget) {
  TweenManager tweens;
  Box a;
  Box b;
  int aCompletes = 0;
  FloatTween(tweens, a, 1.0f, 1.0f).OnComplete([&] { ++aCompletes; });
  // Shares its target with the float tween above, so one call on the target must reach both,
  // whatever value type they move.
  tweens.DoColor(&a, [&a] { return a.colour; }, [&a](const glm::vec4& c) { a.colour = c; }, glm::vec4(0.0f), 1.0f);
  FloatTween(tweens, b, 1.0f, 1.0f);
  EXPECT_EQ(tweens.PauseAll(&a), 2);
  // A paused tween does not count as tweening, although it is still held and can be resumed.
  EXPECT_FALSE(tweens.IsTweening(&a));
  tweens.Update(0.5f, 0.5f);
  EXPECT_FLOAT_EQ(a.value, 0.0f);
  EXPECT_FLOAT_EQ(b.value, 0.5f);
  EXPECT_EQ(tweens.ResumeAll(&a), 2);
  tweens.Update(0.25f, 0.25f);
  EXPECT_FLOAT_EQ(a.value, 0.25f);
  // The alpha channel fades with the others, from 1 towards 0; the half second spent paused is not
  // counted.
  EXPECT_FLOAT_EQ(a.colour.a, 0.75f);
  EXPECT_EQ(tweens.KillAll(&a, false), 2);
  EXPECT_EQ(aCompletes, 0);
  EXPECT_FALSE(tweens.IsTweening(&a));
  EXPECT_TRUE(tweens.IsTweening(&b));
  EXPECT_EQ(tweens.Count(), 1);
}

TEST(Tween, ATweenWhoseTargetIsGoneDoesNothing) {
  TweenManager tweens;
  Box box;
  int calls = 0;
  // Stands for the life of the target. The tween watches it through the link, so the manager can
  // find out that the target is gone without touching it.
  auto token = std::make_unique<LifeToken>();
  FloatTween(tweens, box, 1.0f, 1.0f)
      .SetLink(token->Watch())
      .OnUpdate([&] { ++calls; })
      .OnComplete([&] { ++calls; })
      .OnKill([&] { ++calls; });
  tweens.Update(0.25f, 0.25f);
  EXPECT_EQ(calls, 1);
  // From here on the tween must call nothing, not even OnKill, because its callbacks may refer to
  // what is gone. The box itself still exists, so the test can see that its value was not written
  // again.
  token.reset();
  tweens.Update(1.0f, 1.0f);
  EXPECT_FLOAT_EQ(box.value, 0.25f);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(tweens.Count(), 0);
}

TEST(Tween, PositionRotationAndScaleTweens) {
  TweenManager tweens;
  glm::vec3 position(0.0f);
  glm::vec3 scale(1.0f);
  // The quaternion takes w first, so this is no rotation.
  glm::quat rotation(1.0f, 0.0f, 0.0f, 0.0f);
  const glm::quat quarterTurn = glm::angleAxis(glm::radians(90.0f), glm::vec3(0.0f, 1.0f, 0.0f));
  tweens.DoMove(&position, [&] { return position; }, [&](const glm::vec3& p) { position = p; }, glm::vec3(2.0f, 4.0f, -8.0f), 1.0f);
  tweens.DoScale(&scale, [&] { return scale; }, [&](const glm::vec3& s) { scale = s; }, glm::vec3(3.0f), 1.0f);
  tweens.DoRotate(&rotation, [&] { return rotation; }, [&](const glm::quat& q) { rotation = q; }, quarterTurn, 1.0f);
  tweens.Update(0.5f, 0.5f);
  EXPECT_FLOAT_EQ(position.x, 1.0f);
  EXPECT_FLOAT_EQ(position.z, -4.0f);
  EXPECT_FLOAT_EQ(scale.y, 2.0f);
  // Halfway through a quarter turn is 45 degrees.
  EXPECT_NEAR(glm::degrees(glm::angle(rotation)), 45.0f, 1e-3f);
  tweens.Update(0.5f, 0.5f);
  EXPECT_NEAR(glm::degrees(glm::angle(rotation)), 90.0f, 1e-3f);
}

TEST(Tween, ATweenMadeInACallbackFirstMovesInTheNextUpdate) {
  TweenManager tweens;
  Box first;
  Box second;
  FloatTween(tweens, first, 1.0f, 0.5f).OnComplete([&] { FloatTween(tweens, second, 1.0f, 1.0f); });
  tweens.Update(0.5f, 0.5f);
  // The new tween is made while the manager is in the middle of an update. It must not get a share
  // of that same step, so its first movement is the 0.5 of the next one.
  EXPECT_FLOAT_EQ(second.value, 0.0f);
  tweens.Update(0.5f, 0.5f);
  EXPECT_FLOAT_EQ(second.value, 0.5f);
}

TEST(Sequence, AppendInsertIntervalAndCallbacksRunOnOneTimeline) {
  TweenManager tweens;
  Box a;
  Box b;
  std::vector<std::string> calls;
  SequenceHandle sequence = tweens.CreateSequence();
  // The timeline: "start" at 0, a from 0 to 1, a pause to 1.5, "after interval", then b from 1.5
  // to 2.5. Append and AppendInterval extend the end, while Insert and InsertCallback use the
  // given time and here fall within it, so the length stays 2.5.
  sequence.AppendCallback([&] { calls.push_back("start"); })
      .Append(FloatTween(tweens, a, 1.0f, 1.0f))
      .AppendInterval(0.5f)
      .AppendCallback([&] { calls.push_back("after interval"); })
      .Append(FloatTween(tweens, b, 2.0f, 1.0f))
      .Insert(0.5f, tweens.DoFloat([&] { return b.value; }, [&](const float& v) { b.value = v; }, -1.0f, 0.25f))
      .InsertCallback(2.0f, [&] { calls.push_back("at 2"); });
  sequence.OnComplete([&] { calls.push_back("complete"); });
  EXPECT_FLOAT_EQ(sequence.Duration(), 2.5f);

  tweens.Update(0.75f, 0.75f);
  EXPECT_FLOAT_EQ(a.value, 0.75f);
  EXPECT_FLOAT_EQ(b.value, -1.0f);  // the inserted step ran from 0.5 to 0.75
  EXPECT_EQ(calls, (std::vector<std::string>{"start"}));
  tweens.Update(1.0f, 1.0f);  // 1.75
  EXPECT_FLOAT_EQ(a.value, 1.0f);
  // The step reads its start when it begins at 1.5, after the inserted tween has left b at -1. A
  // quarter of the way from -1 to 2 is -1 + 3 * 0.25 = -0.25.
  EXPECT_FLOAT_EQ(b.value, -0.25f);  // from -1 towards 2, a quarter of the way
  EXPECT_EQ(calls, (std::vector<std::string>{"start", "after interval"}));
  // Goes from 1.75 past the end in one step. The callback at 2 is still called, and before
  // OnComplete.
  tweens.Update(1.0f, 1.0f);
  EXPECT_FLOAT_EQ(b.value, 2.0f);
  EXPECT_EQ(calls, (std::vector<std::string>{"start", "after interval", "at 2", "complete"}));
  EXPECT_EQ(tweens.Count(), 0);
}

TEST(Sequence, JoinStartsWithTheLastStepAndYoyoPlaysBack) {
  TweenManager tweens;
  Box a;
  Box b;
  SequenceHandle sequence = tweens.CreateSequence();
  // Join places b beside a instead of after it, so one loop lasts one second and not two.
  sequence.Append(FloatTween(tweens, a, 1.0f, 1.0f)).Join(FloatTween(tweens, b, 2.0f, 1.0f));
  sequence.SetLoops(2, LoopType::Yoyo);
  tweens.Update(1.0f, 1.0f);
  EXPECT_FLOAT_EQ(a.value, 1.0f);
  EXPECT_FLOAT_EQ(b.value, 2.0f);
  // Half a second into the backward loop both boxes are halfway back to their starts.
  tweens.Update(0.5f, 0.5f);
  EXPECT_FLOAT_EQ(a.value, 0.5f);
  EXPECT_FLOAT_EQ(b.value, 1.0f);
  tweens.Update(0.5f, 0.5f);
  EXPECT_FLOAT_EQ(a.value, 0.0f);
  EXPECT_FALSE(sequence.IsActive());
}

TEST(Sequence, KillingASequenceWithoutCompletingSkipsItsRest) {
  TweenManager tweens;
  Box a;
  int later = 0;
  SequenceHandle sequence = tweens.CreateSequence();
  sequence.Append(FloatTween(tweens, a, 1.0f, 1.0f)).AppendCallback([&] { ++later; });
  tweens.Update(0.5f, 0.5f);
  sequence.Kill(false);
  // Long enough to have passed the callback at 1 second, had the sequence lived on.
  tweens.Update(5.0f, 5.0f);
  EXPECT_EQ(later, 0);
  EXPECT_FLOAT_EQ(a.value, 0.5f);
  EXPECT_EQ(tweens.Count(), 0);
}

TEST(Sequence, StepsCannotBeAddedOnceStarted) {
  test::LogCapture capture;
  TweenManager tweens;
  Box a;
  Box b;
  TweenHandle running = FloatTween(tweens, a, 1.0f, 1.0f);
  SequenceHandle sequence = tweens.CreateSequence();
  sequence.AppendInterval(1.0f);
  tweens.Update(0.25f, 0.25f);
  // Made after the Update, so this sequence has not started. The first error below is therefore
  // due to the running tween and not to the sequence it is added to.
  SequenceHandle fresh = tweens.CreateSequence();
  fresh.Append(running);                           // the tween has started
  sequence.Append(FloatTween(tweens, b, 1.0f, 1.0f));  // the sequence has started
  fresh.Append(fresh);                             // itself
  EXPECT_EQ(capture.ErrorCount(), 3);
}

}  // namespace sniper::framework
