#include "engine/particles/ParticleSystemUpdater.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Scene.h"

namespace sniper::engine {

ParticleSystemUpdater::~ParticleSystemUpdater() { Detach(); }

void ParticleSystemUpdater::Update(const FrameContext& frame) {
  for (ParticleSystem* system : m_Scene.FindComponents<ParticleSystem>()) {
    if (system->IsActiveAndEnabled()) {
      system->Simulate(system->GetMain().useUnscaledTime ? frame.realDeltaSeconds : frame.gameDeltaSeconds);
    }
  }
}

void ParticleSystemUpdater::Attach(FrameScheduler& scheduler) {
  Detach();
  m_Scheduler = &scheduler;
  m_Token =
      scheduler.Add(FrameStage::LateUpdate, "ParticleSystemUpdater", [this](const FrameContext& frame) { Update(frame); });
}

void ParticleSystemUpdater::Detach() {
  if (m_Scheduler != nullptr) {
    m_Scheduler->Remove(m_Token);
    m_Scheduler = nullptr;
    m_Token = 0;
  }
}

}  // namespace sniper::engine
