#include "engine/vcam/CameraBrainSystem.h"

#include <vector>

#include "engine/scene/Scene.h"
#include "engine/vcam/CameraBrain.h"

namespace sniper::engine {

CameraBrainSystem::~CameraBrainSystem() { Detach(); }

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

void CameraBrainSystem::Attach(FrameScheduler& scheduler) {
  Detach();
  m_Scheduler = &scheduler;
  m_Token = scheduler.Add(FrameStage::LateUpdate, "CameraBrainSystem", [this](const FrameContext& frame) { Update(frame); });
}

void CameraBrainSystem::Detach() {
  if (m_Scheduler != nullptr) {
    m_Scheduler->Remove(m_Token);
    m_Scheduler = nullptr;
    m_Token = 0;
  }
}

}  // namespace sniper::engine
