#pragma once

#include <vector>

#include "engine/loop/FrameSystem.h"

namespace sniper::engine {

class ParticleSystem;
class Scene;

// Steps the live particle systems of one scene in the LateUpdate stage (attach it after
// Scene::Attach, so emitters stand where this frame left them): each on real seconds when its
// unscaled-time switch is on, else on game seconds (still at game speed 0).
class ParticleSystemUpdater final : public FrameSystem {
 public:
  explicit ParticleSystemUpdater(Scene& scene) : FrameSystem(FrameStage::LateUpdate, "ParticleSystemUpdater"), m_Scene(scene) {}

  void Update(const FrameContext& frame) override;

 private:
  Scene& m_Scene;
  std::vector<ParticleSystem*> m_Systems;
};

}  // namespace sniper::engine
