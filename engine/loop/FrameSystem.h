#pragma once

#include "engine/loop/FrameScheduler.h"

namespace sniper::engine {

// A per-frame system registered in one stage of the scheduler. Attach registers Update; Detach,
// or destruction, removes it. Derived classes implement Update.
class FrameSystem {
 public:
  FrameSystem(const FrameSystem&) = delete;
  FrameSystem& operator=(const FrameSystem&) = delete;
  virtual ~FrameSystem() { Detach(); }

  virtual void Update(const FrameContext& frame) = 0;

  void Attach(FrameScheduler& scheduler) {
    Detach();
    m_Scheduler = &scheduler;
    m_Token = scheduler.Add(m_Stage, m_Name, [this](const FrameContext& frame) { Update(frame); });
  }
  void Detach() {
    if (m_Scheduler != nullptr) {
      m_Scheduler->Remove(m_Token);
      m_Scheduler = nullptr;
      m_Token = 0;
    }
  }

 protected:
  FrameSystem(FrameStage stage, const char* name) : m_Stage(stage), m_Name(name) {}

 private:
  FrameStage m_Stage;
  const char* m_Name;
  FrameScheduler* m_Scheduler = nullptr;
  int m_Token = 0;
};

}  // namespace sniper::engine
