#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/loop/FrameStage.h"
#include "engine/time/Time.h"

namespace sniper::engine {

// What every per-frame hook receives.
struct FrameContext {
  float gameDeltaSeconds = 0.0f;  // scaled by the game speed; 0 when stopped
  float realDeltaSeconds = 0.0f;
  const Time* time = nullptr;
};

// Runs one frame: advances the clocks, then every stage in FrameStage order.
class FrameScheduler {
 public:
  using Hook = std::function<void(const FrameContext&)>;

  explicit FrameScheduler(Time& time) : m_Time(time) {}

  // Returns a token for Remove. A hook added during a frame first runs in the next frame.
  int Add(FrameStage stage, std::string name, Hook hook);
  void Remove(int token);

  // One frame of the given real duration (the fixed step, headless).
  void Step(double realSeconds = Time::kFrameSeconds);

  Time& GetTime() { return m_Time; }

 private:
  struct Entry {
    int token = 0;
    std::string name;
    Hook hook;
    bool removed = false;
    std::int64_t firstStep = 0;  // the Step in which it first runs
  };
  Time& m_Time;
  std::array<std::vector<Entry>, kFrameStageCount> m_Stages;
  int m_NextToken = 1;
  std::int64_t m_StepCount = 0;
};

// Turns measured wall time into fixed 1/60 s frames, with a cap on catch-up so a stall does not
// run a burst of frames. Headless runs call the scheduler directly and read no clock.
class FixedStepLoop {
 public:
  static constexpr int kMaxCatchUpFrames = 5;

  explicit FixedStepLoop(FrameScheduler& scheduler) : m_Scheduler(scheduler) {}
  // Runs before each frame; false stops the feed (a driver that is done).
  using BeforeFrame = std::function<bool()>;

  // Feeds measured real seconds since the last call; returns the number of frames run. Whatever
  // must happen once per frame (a driver feeding input) goes in beforeFrame, never once per
  // call: a slow frame makes one call run several frames.
  int Feed(double measuredSeconds, const BeforeFrame& beforeFrame = {});

 private:
  FrameScheduler& m_Scheduler;
  double m_Accumulator = 0.0;
};

}  // namespace sniper::engine
