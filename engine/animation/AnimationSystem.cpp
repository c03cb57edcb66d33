#include "engine/animation/AnimationSystem.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Scene.h"

namespace sniper::engine {

void AnimationSystem::Update(const FrameContext& frame) {
  std::vector<ComponentHandle<Animator>> animators;
  for (Animator* animator : m_Scene.FindComponents<Animator>()) {
    animators.emplace_back(animator);
  }
  // Handles: an animation event may destroy another animated object during the walk.
  for (const ComponentHandle<Animator>& handle : animators) {
    Animator* animator = handle.Get();
    if (animator == nullptr || !animator->IsActiveAndEnabled()) {
      continue;
    }
    const float delta =
        animator->GetUpdateMode() == AnimatorUpdateMode::UnscaledTime ? frame.realDeltaSeconds : frame.gameDeltaSeconds;
    animator->Update(delta);
  }
}

}  // namespace sniper::engine
