/*
 * Runs hooks stage by stage once per frame, and turns measured time into frames of fixed length.
 * Feed collects time and calls Step for each whole frame; Step advances the clock first, so hooks
 * see the new frame's times, then runs each stage's hooks in the order they were added. Remove
 * only marks an entry, and Step erases marked ones after the last stage, so indexes hold while
 * hooks run.
 */
#include "engine/loop/FrameScheduler.h"

#include <algorithm>

namespace sniper::engine {

const char* ToString(FrameStage stage) {
  switch (stage) {
    case FrameStage::Input: return "Input";
    case FrameStage::Procedures: return "Procedures";
    case FrameStage::Events: return "Events";
    case FrameStage::Entities: return "Entities";
    case FrameStage::Screens: return "Screens";
    case FrameStage::Timers: return "Timers";
    case FrameStage::Physics: return "Physics";
    case FrameStage::Animation: return "Animation";
    case FrameStage::LateUpdate: return "LateUpdate";
    case FrameStage::Render: return "Render";
  }
  return "Unknown";
}

int FrameScheduler::Add(FrameStage stage, std::string name, Hook hook) {
  const int token = m_NextToken++;
  // Also when added during a Step for a later stage: it waits for the next frame.
  m_Stages[static_cast<size_t>(stage)].push_back(Entry{token, std::move(name), std::move(hook), false, m_StepCount + 1});
  return token;
}

void FrameScheduler::Remove(int token) {
  for (auto& stage : m_Stages) {
    for (auto& entry : stage) {
      if (entry.token == token) {
        entry.removed = true;
      }
    }
  }
}

void FrameScheduler::Step(double realSeconds) {
  m_Time.Advance(realSeconds);
  ++m_StepCount;
  for (auto& stage : m_Stages) {
    // Hooks added during this stage wait for the next frame; removed ones are skipped at once.
    const size_t count = stage.size();
    for (size_t i = 0; i < count; ++i) {
      // A hook added during step 5 has firstStep 6, so step 5 passes over it even in a later
      // stage.
      if (stage[i].removed || stage[i].firstStep > m_StepCount) {
        continue;
      }
      FrameContext context{m_Time.DeltaTime(), m_Time.UnscaledDeltaTime(), &m_Time};
      Hook hook = stage[i].hook;  // the vector may grow while the hook runs
      hook(context);
    }
  }
  for (auto& stage : m_Stages) {
    std::erase_if(stage, [](const Entry& e) { return e.removed; });
  }
}

int FixedStepLoop::Feed(double measuredSeconds, const BeforeFrame& beforeFrame) {
  // A negative measurement counts as zero.
  m_Accumulator += std::max(0.0, measuredSeconds);
  int frames = 0;
  while (m_Accumulator >= Time::kFrameSeconds && frames < kMaxCatchUpFrames) {
    // On a refusal the frame's time stays in the accumulator, so a later Feed can still run it.
    if (beforeFrame && !beforeFrame()) {
      return frames;
    }
    m_Scheduler.Step(Time::kFrameSeconds);
    m_Accumulator -= Time::kFrameSeconds;
    ++frames;
  }
  if (frames == kMaxCatchUpFrames) {
    // After a long stall the backlog is cut to one frame at most, so the loop does not keep
    // running full catch-up bursts; a remainder below one frame is kept.
    m_Accumulator = std::min(m_Accumulator, Time::kFrameSeconds);
  }
  return frames;
}

}  // namespace sniper::engine
