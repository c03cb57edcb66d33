#pragma once

#include "engine/loop/FrameScheduler.h"

namespace sniper::engine {

class Scene;

// Drives the live animators of one scene in the Animation stage, after physics: each animator
// gets the frame's game seconds (or real seconds in UnscaledTime mode); root motion and the IK
// pass run inside its update. Animators are visited in scene order.
class AnimationSystem {
 public:
  explicit AnimationSystem(Scene& scene) : m_Scene(scene) {}
  ~AnimationSystem();
  AnimationSystem(const AnimationSystem&) = delete;
  AnimationSystem& operator=(const AnimationSystem&) = delete;

  void Update(const FrameContext& frame);
  // Registers Update in FrameStage::Animation; Detach (or destruction) removes it.
  void Attach(FrameScheduler& scheduler);
  void Detach();

 private:
  Scene& m_Scene;
  FrameScheduler* m_Scheduler = nullptr;
  int m_Token = 0;
};

}  // namespace sniper::engine
