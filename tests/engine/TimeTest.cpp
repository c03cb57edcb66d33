/*
 * Feeds hand-picked seconds to the engine clock, the frame scheduler and the fixed-step loop, and
 * checks which frames and hooks result. The scheduler advances the Time it was given on a Step and
 * then runs its hooks stage by stage; the loop turns fed seconds into whole Steps of its
 * scheduler. Objects are therefore built in the order Time, scheduler, loop, and the Time can be
 * read afterwards to see what a Step did.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/loop/FrameScheduler.h"
#include "engine/time/Time.h"

namespace sniper::engine {

TEST(Time, GameTimeFollowsTheScaleAndRealTimeDoesNot) {
  Time time;
  time.SetTimeScale(0.5f);
  time.Advance(0.25);
  EXPECT_FLOAT_EQ(time.DeltaTime(), 0.125f);
  EXPECT_FLOAT_EQ(time.UnscaledDeltaTime(), 0.25f);
  time.SetTimeScale(0.0f);
  // The totals add up what the two frames contributed: game time 0.25 * 0.5 + 0.25 * 0 = 0.125,
  // real time 0.25 + 0.25 = 0.5. A scale of zero still counts as a frame.
  time.Advance(0.25);
  EXPECT_FLOAT_EQ(time.DeltaTime(), 0.0f);
  EXPECT_DOUBLE_EQ(time.GameTime(), 0.125);
  EXPECT_DOUBLE_EQ(time.RealTimeSinceStartup(), 0.5);
  EXPECT_EQ(time.FrameCount(), 2);
  // Negative scales and fixed steps are clamped to zero, so game time cannot run backwards.
  time.SetTimeScale(-3.0f);
  EXPECT_FLOAT_EQ(time.GetTimeScale(), 0.0f);
  time.SetFixedDeltaTime(-1.0f);
  EXPECT_FLOAT_EQ(time.GetFixedDeltaTime(), 0.0f);
}

TEST(FrameScheduler, RunsStagesInFrameOrderWhateverTheRegistrationOrder) {
  Time time;
  FrameScheduler scheduler(time);
  std::vector<std::string> order;
  // Registers from the last stage to the first, so a scheduler that ran hooks in plain
  // registration order would give the reverse of the expected list.
  for (int s = kFrameStageCount - 1; s >= 0; --s) {
    const auto stage = static_cast<FrameStage>(s);
    scheduler.Add(stage, ToString(stage), [&order, stage](const FrameContext&) { order.push_back(ToString(stage)); });
  }
  // Within one stage the registration order does count, so this hook lands right after the first
  // Timers hook.
  scheduler.Add(FrameStage::Timers, "second timer hook", [&order](const FrameContext&) { order.push_back("Timers2"); });
  scheduler.Step();
  const std::vector<std::string> expected{"Input",  "Procedures", "Events",    "Entities",   "Screens", "Timers",
                                          "Timers2", "Physics",   "Animation", "LateUpdate", "Render"};
  EXPECT_EQ(order, expected);
}

TEST(FrameScheduler, HooksAddedDuringAFrameRunFromTheNextFrameInAnyStage) {
  Time time;
  FrameScheduler scheduler(time);
  std::vector<std::string> log;
  bool added = false;
  scheduler.Add(FrameStage::Procedures, "adder", [&](const FrameContext&) {
    if (!added) {
      added = true;
      // The frame count reads 2 inside the second Step, which shows that the clock moves before
      // the hooks run.
      scheduler.Add(FrameStage::Procedures, "same", [&](const FrameContext& f) { log.push_back("same " + std::to_string(f.time->FrameCount())); });
      scheduler.Add(FrameStage::Timers, "later", [&](const FrameContext& f) { log.push_back("later " + std::to_string(f.time->FrameCount())); });
      scheduler.Add(FrameStage::Input, "earlier", [&](const FrameContext& f) { log.push_back("earlier " + std::to_string(f.time->FrameCount())); });
    }
  });
  scheduler.Step();
  EXPECT_TRUE(log.empty());
  scheduler.Step();
  EXPECT_EQ(log, (std::vector<std::string>{"earlier 2", "same 2", "later 2"}));
}

TEST(FrameScheduler, RemovedHooksStopAtOnceAndHooksGetBothClocks) {
  Time time;
  FrameScheduler scheduler(time);
  int laterRuns = 0;
  int laterToken = 0;
  float game = -1.0f;
  float real = -1.0f;
  // Captures laterToken by reference because the token is assigned after this hook is registered.
  // Input runs before Render, so the removal takes effect within the same frame.
  scheduler.Add(FrameStage::Input, "remover", [&](const FrameContext& f) {
    scheduler.Remove(laterToken);
    game = f.gameDeltaSeconds;
    real = f.realDeltaSeconds;
  });
  laterToken = scheduler.Add(FrameStage::Render, "later", [&](const FrameContext&) { ++laterRuns; });
  time.SetTimeScale(0.0f);
  scheduler.Step(0.5);
  EXPECT_EQ(laterRuns, 0);
  EXPECT_FLOAT_EQ(game, 0.0f);
  EXPECT_FLOAT_EQ(real, 0.5f);
}

TEST(FixedStepLoop, RunsWholeFramesAndCapsTheCatchUp) {
  struct Case {
    double fed;
    int frames;
  };
  const Case cases[] = {{0.0, 0}, {Time::kFrameSeconds * 0.5, 0}, {Time::kFrameSeconds, 1}, {Time::kFrameSeconds * 3.5, 3},
                        {10.0, FixedStepLoop::kMaxCatchUpFrames}, {-1.0, 0}};
  // Builds fresh objects per case because the loop keeps its remainder: the half frame left over
  // from 3.5 would otherwise leak into the next case.
  for (const Case& c : cases) {
    Time time;
    FrameScheduler scheduler(time);
    FixedStepLoop loop(scheduler);
    EXPECT_EQ(loop.Feed(c.fed), c.frames) << c.fed;
    EXPECT_EQ(time.FrameCount(), c.frames);
  }
}

TEST(FixedStepLoop, AStallDropsItsBacklogInsteadOfRunningABurst) {
  Time time;
  FrameScheduler scheduler(time);
  FixedStepLoop loop(scheduler);
  EXPECT_EQ(loop.Feed(10.0), FixedStepLoop::kMaxCatchUpFrames);
  // At most one frame of the stall is carried over.
  EXPECT_LE(loop.Feed(0.0), 1);
  // Whatever is left is now less than a whole frame, and the loop is back to one frame for one
  // frame's time.
  EXPECT_EQ(loop.Feed(0.0), 0);
  EXPECT_EQ(loop.Feed(Time::kFrameSeconds), 1);
}

}  // namespace sniper::engine
