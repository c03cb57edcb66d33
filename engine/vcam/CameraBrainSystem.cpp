#include "engine/vcam/CameraBrainSystem.h"

#include <vector>

#include "engine/scene/Scene.h"
#include "engine/vcam/CameraBrain.h"

namespace sniper::engine {

void CameraBrainSystem::Update(const FrameContext& frame) {
  std::vector<ComponentHandle<CameraBrain>> brains;
  for (CameraBrain* brain : m_Scene.FindComponents<CameraBrain>()) {
    brains.emplace_back(brain);
  }
  for (const auto& handle : brains) {
    CameraBrain* brain = handle.Get();
    if (brain != nullptr && brain->IsActiveAndEnabled()) {
      brain->ManualUpdate(brain->GetIgnoreTimeScale() ? frame.realDeltaSeconds : frame.gameDeltaSeconds);
    }
  }
}

}  // namespace sniper::engine
