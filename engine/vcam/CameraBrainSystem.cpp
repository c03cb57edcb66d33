/*
 * Gathers the scene's camera brains, then updates the enabled ones with the delta each has chosen.
 */
#include "engine/vcam/CameraBrainSystem.h"

#include <vector>

#include "engine/scene/Scene.h"
#include "engine/vcam/CameraBrain.h"

namespace sniper::engine {

void CameraBrainSystem::Update(const FrameContext& frame) {
  m_Scene.CollectComponents(m_Found);
  m_Brains.clear();
  for (CameraBrain* brain : m_Found) {
    m_Brains.emplace_back(brain);
  }
  // Resolved one by one, so a brain gone since the collection is skipped.
  for (const auto& handle : m_Brains) {
    CameraBrain* brain = handle.Get();
    if (brain != nullptr && brain->IsActiveAndEnabled()) {
      brain->ManualUpdate(brain->GetIgnoreTimeScale() ? frame.realDeltaSeconds : frame.gameDeltaSeconds);
    }
  }
}

}  // namespace sniper::engine
