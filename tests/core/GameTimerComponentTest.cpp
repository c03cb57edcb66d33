/*
 * Drives GameTimerComponent with a hand-advanced engine::Time, so each test decides how many
 * seconds pass and when callbacks may run. An added timer waits in a pending list until the next
 * UpdateTimers, which is why the tests watch PendingCount and ActiveCount as well as the
 * callbacks. The callbacks capture locals by reference and count or record what they are told.
 * Some tests also cancel or add timers from inside a callback and check what the running update
 * still does.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/timer/GameTimerComponent.h"
#include "engine/time/Time.h"

namespace sniper::core {
namespace {

// Binary-exact frames keep the boundaries exact.
constexpr double kFrame = 0.125;

class GameTimerTest : public ::testing::Test {
 protected:
  // Moves the clock first and updates second, so that a timer sees the time of the frame it runs
  // in.
  void Frame(double seconds = kFrame) {
    time.Advance(seconds);
    timers.UpdateTimers();
  }
  engine::Time time;
  // Takes time in its initializer, so it must stay declared after it: members are constructed in
  // declaration order.
  GameTimerComponent timers{time};
};

}  // namespace

TEST_F(GameTimerTest, AZeroDurationTimerCompletesInTheNextFrameAndIsRemoved) {
  int completes = 0;
  GameTimerPtr timer = timers.AddTimer(0.0f, [&] { ++completes; });
  EXPECT_EQ(timers.PendingCount(), 1);
  EXPECT_EQ(completes, 0);
  Frame();
  EXPECT_EQ(completes, 1);
  EXPECT_TRUE(timer->IsCompleted());
  EXPECT_EQ(timers.ActiveCount(), 0);
  Frame();
  EXPECT_EQ(completes, 1);
}

TEST_F(GameTimerTest, UpdateGetsTheElapsedSecondsAndCompletionComesAtTheDuration) {
  std::vector<float> elapsed;
  int completes = 0;
  timers.AddTimer(0.5f, [&] { ++completes; }, [&](float e) { elapsed.push_back(e); });
  // 0.5 s is four frames of 0.125 s. The completing frame still reports its 0.5, and the two
  // frames after it report nothing.
  for (int i = 0; i < 6; ++i) {
    Frame();
  }
  EXPECT_EQ(elapsed, (std::vector<float>{0.125f, 0.25f, 0.375f, 0.5f}));
  EXPECT_EQ(completes, 1);
}

TEST_F(GameTimerTest, ALoopedTimerCompletesOncePerDurationUntilCancelled) {
  int completes = 0;
  GameTimerPtr timer = timers.AddTimer(1.0f, [&] { ++completes; }, nullptr, true);
  // Eight frames make one second, so this runs 5 s and passes the 1 s duration five times.
  for (int i = 0; i < 8 * 5; ++i) {
    Frame();
  }
  EXPECT_EQ(completes, 5);
  EXPECT_FALSE(timer->IsCompleted());
  timer->Cancel();
  Frame();
  EXPECT_EQ(timers.ActiveCount(), 0);
  for (int i = 0; i < 16; ++i) {
    Frame();
  }
  EXPECT_EQ(completes, 5);
}

TEST_F(GameTimerTest, GameSpeedZeroFreezesScaledTimersOnly) {
  int scaled = 0;
  int real = 0;
  timers.AddTimer(1.0f, [&] { ++scaled; });
  timers.AddTimer(1.0f, [&] { ++real; }, nullptr, false, true);
  time.SetTimeScale(0.0f);
  // Sixteen frames are 2 s of real time: enough for the unscaled timer to finish once, while the
  // scaled one gains nothing.
  for (int i = 0; i < 16; ++i) {
    Frame();
  }
  EXPECT_EQ(scaled, 0);
  EXPECT_EQ(real, 1);
  time.SetTimeScale(1.0f);
  for (int i = 0; i < 8; ++i) {
    Frame();
  }
  EXPECT_EQ(scaled, 1);
}

TEST_F(GameTimerTest, PausedForTwoSecondsAFiveSecondTimerCompletesAboutSevenSecondsAfterItWasAdded) {
  int completes = 0;
  GameTimerPtr timer = timers.AddTimer(5.0f, [&] { ++completes; });
  const double added = time.GameTime();
  double completedAt = -1.0;
  int frame = 0;
  // The frame limit ends the loop if the timer never completes; completedAt then stays -1 and the
  // last check fails.
  while (completes == 0 && frame < 200) {
    Frame();
    ++frame;
    if (frame == 8) {  // 1 s in
      timers.PauseAll();
      EXPECT_TRUE(timer->IsPaused());
      EXPECT_FLOAT_EQ(timer->GetElapsed(), 1.0f);
    }
    if (frame == 8 + 16) {  // 2 s later
      timers.ResumeAll();
    }
    if (completes == 1) {
      completedAt = time.GameTime();
    }
  }
  // 1 s before the pause, 2 s paused and the remaining 4 s make 7, with one frame of tolerance.
  EXPECT_NEAR(completedAt - added, 7.0, kFrame + 1e-9);
}

TEST_F(GameTimerTest, CancelAllRightAfterAddDropsThePendingTimerUnreported) {
  int calls = 0;
  GameTimerPtr active = timers.AddTimer(10.0f, [&] { ++calls; });
  Frame();
  GameTimerPtr pending = timers.AddTimer(0.0f, [&] { ++calls; }, [&](float) { ++calls; });
  timers.CancelAll();
  EXPECT_TRUE(active->IsCancelled());
  // A timer still pending is dropped without being marked, unlike the active one, which has been
  // through a frame.
  EXPECT_FALSE(pending->IsCancelled());
  EXPECT_FALSE(pending->IsDone());  // never reported as done
  EXPECT_EQ(timers.ActiveCount(), 0);
  EXPECT_EQ(timers.PendingCount(), 0);
  Frame();
  EXPECT_EQ(calls, 0);
}

TEST_F(GameTimerTest, CancelAllFromACallbackStopsTheRestOfTheUpdate) {
  std::vector<int> calls;
  timers.AddTimer(0.0f, [&] {
    calls.push_back(1);
    timers.CancelAll();
    timers.AddTimer(0.0f, [&] { calls.push_back(3); });
  });
  // Due in the same update as the first timer, so it would push 2 if the loop went on after
  // CancelAll.
  GameTimerPtr second = timers.AddTimer(0.0f, [&] { calls.push_back(2); });
  Frame();
  EXPECT_EQ(calls, (std::vector<int>{1}));
  EXPECT_TRUE(second->IsCancelled());
  EXPECT_EQ(timers.ActiveCount(), 0);
  EXPECT_EQ(timers.PendingCount(), 1);  // added after the cancel: runs next frame
  Frame();
  EXPECT_EQ(calls, (std::vector<int>{1, 3}));
}

TEST_F(GameTimerTest, TimersAddedByCallbacksWaitForTheNextFrame) {
  int inner = 0;
  // If new timers joined the running update, a zero-duration one would complete in the same frame
  // as its creator.
  timers.AddTimer(0.0f, [&] { timers.AddTimer(0.0f, [&] { ++inner; }); });
  Frame();
  EXPECT_EQ(inner, 0);
  EXPECT_EQ(timers.PendingCount(), 1);
  Frame();
  EXPECT_EQ(inner, 1);
}

TEST_F(GameTimerTest, AnOwnerDestroyedMeansNoCompletion) {
  int calls = 0;
  auto owner = std::make_unique<framework::LifeToken>();
  GameTimerPtr timer = timers.AddTimer(0.25f, [&] { ++calls; }, nullptr, false, false, owner->Watch());
  Frame();
  owner.reset();
  // No frame has run since the reset: the timer counts as done as soon as its owner is gone.
  EXPECT_TRUE(timer->IsDone());
  EXPECT_FALSE(timer->IsCancelled());
  Frame();
  Frame();
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(timers.ActiveCount(), 0);
}

TEST_F(GameTimerTest, CancelPauseAndResumeOfADoneTimerDoNothing) {
  GameTimerPtr timer = timers.AddTimer(0.0f);
  Frame();
  ASSERT_TRUE(timer->IsCompleted());
  timer->Cancel();
  timer->Pause();
  EXPECT_FALSE(timer->IsCancelled());
  EXPECT_FALSE(timer->IsPaused());
  GameTimerPtr cancelled = timers.AddTimer(1.0f);
  Frame();
  Frame();
  cancelled->Cancel();
  const float atCancel = cancelled->GetElapsed();
  // Two frames of 0.125 s. The value must then stay frozen, whatever time passes after the cancel.
  EXPECT_FLOAT_EQ(atCancel, 0.25f);
  Frame();
  EXPECT_FLOAT_EQ(cancelled->GetElapsed(), atCancel);
  cancelled->Resume();
  EXPECT_TRUE(cancelled->IsCancelled());
}

TEST_F(GameTimerTest, AnUpdateActionThatCancelsItsTimerEndsItWithoutCompletion) {
  int completes = 0;
  GameTimerPtr timer;
  // The lambda reads timer by reference, which is set by the time Frame runs it. The update action
  // comes before completion, so its cancel still prevents the completion due in this frame.
  timer = timers.AddTimer(0.0f, [&] { ++completes; }, [&](float) { timer->Cancel(); });
  Frame();
  EXPECT_EQ(completes, 0);
  EXPECT_TRUE(timer->IsCancelled());
}

}  // namespace sniper::core
