/*
 * Collects the scene's particle systems afresh on each update into a reused vector, then simulates
 * those active and enabled, without going down to child systems.
 */
#include "engine/particles/ParticleSystemUpdater.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Scene.h"

namespace sniper::engine {

void ParticleSystemUpdater::Update(const FrameContext& frame) {
  m_Scene.CollectComponents(m_Systems);
  for (ParticleSystem* system : m_Systems) {
    if (system->IsActiveAndEnabled()) {
      system->Simulate(system->GetMain().useUnscaledTime ? frame.realDeltaSeconds : frame.gameDeltaSeconds);
    }
  }
}

}  // namespace sniper::engine
