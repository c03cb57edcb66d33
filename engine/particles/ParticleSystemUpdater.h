#pragma once

#include "engine/loop/FrameScheduler.h"

namespace sniper::engine {

class Scene;

// Steps the live particle systems of one scene in the LateUpdate stage (attach it after
// Scene::Attach, so emitters stand where this frame left them): each on real seconds when its
// unscaled-time switch is on, else on game seconds (still at game speed 0).
class ParticleSystemUpdater {
 public:
  explicit ParticleSystemUpdater(Scene& scene) : m_Scene(scene) {}
  ~ParticleSystemUpdater();
  ParticleSystemUpdater(const ParticleSystemUpdater&) = delete;
  ParticleSystemUpdater& operator=(const ParticleSystemUpdater&) = delete;

  void Update(const FrameContext& frame);
  void Attach(FrameScheduler& scheduler);
  void Detach();

 private:
  Scene& m_Scene;
  FrameScheduler* m_Scheduler = nullptr;
  int m_Token = 0;
};

}  // namespace sniper::engine
