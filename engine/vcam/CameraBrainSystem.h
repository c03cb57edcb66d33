#pragma once

#include <vector>

#include "engine/loop/FrameSystem.h"
#include "engine/scene/Handle.h"

namespace sniper::engine {

class CameraBrain;
class Scene;

// Updates the live camera brains of one scene in the LateUpdate stage: attach it after
// Scene::Attach, so the brains see where everything (and the scene's late steps) moved this
// frame. Each brain runs on game seconds, or real seconds when it ignores the time scale.
class CameraBrainSystem final : public FrameSystem {
 public:
  explicit CameraBrainSystem(Scene& scene) : FrameSystem(FrameStage::LateUpdate, "CameraBrainSystem"), m_Scene(scene) {}

  void Update(const FrameContext& frame) override;

 private:
  Scene& m_Scene;
  std::vector<CameraBrain*> m_Found;
  std::vector<ComponentHandle<CameraBrain>> m_Brains;
};

}  // namespace sniper::engine
