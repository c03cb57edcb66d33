#pragma once

#include <vector>

#include "engine/loop/FrameSystem.h"
#include "engine/scene/Handle.h"

namespace sniper::engine {

class Animator;
class Scene;

// Drives the live animators of one scene in the Animation stage, after physics: each animator
// gets the frame's game seconds (or real seconds in UnscaledTime mode); root motion and the IK
// pass run inside its update. Animators are visited in scene order.
class AnimationSystem final : public FrameSystem {
 public:
  explicit AnimationSystem(Scene& scene) : FrameSystem(FrameStage::Animation, "AnimationSystem"), m_Scene(scene) {}

  void Update(const FrameContext& frame) override;

 private:
  Scene& m_Scene;
  std::vector<Animator*> m_Found;
  std::vector<ComponentHandle<Animator>> m_Animators;
};

}  // namespace sniper::engine
