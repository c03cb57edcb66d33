/*
 * Collects the scene's animators each frame and updates the enabled ones with game or real
 * seconds. The raw pointers become handles before the first update runs, so the second loop can
 * skip an animator destroyed by an earlier one.
 */
#include "engine/animation/AnimationSystem.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Scene.h"

namespace sniper::engine {

void AnimationSystem::Update(const FrameContext& frame) {
  m_Scene.CollectComponents(m_Found);
  m_Animators.clear();
  for (Animator* animator : m_Found) {
    m_Animators.emplace_back(animator);
  }
  // Handles: an animation event may destroy another animated object during the walk.
  for (const ComponentHandle<Animator>& handle : m_Animators) {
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
