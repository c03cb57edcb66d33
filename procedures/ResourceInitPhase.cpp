/*
 * Starts the resource initialisation on entry; its completion callback only raises a flag, which
 * OnUpdate turns into the phase change on a later check.
 */
#include "procedures/ResourceInitPhase.h"

#include "core/GameManager.h"
#include "procedures/PreloadPhase.h"
#include "engine/log/Log.h"
#include "framework/procedure/ProcedureManager.h"
#include "framework/resource/ResourceManager.h"

namespace sniper::procedures {

void ResourceInitPhase::OnEnter(framework::ProcedureManager&) {
  // Cleared before the call, so a completion reported from inside InitResources still counts.
  m_InitDone = false;
  framework::ResourceManager* resource = core::GameManager::Resource();
  if (resource == nullptr) {
    engine::log::Error("ResourceInitPhase: there is no resource component to initialise");
    return;
  }
  resource->InitResources([this] { ReportResourceInitComplete(); });
}

void ResourceInitPhase::OnUpdate(framework::ProcedureManager& owner, float, float) {
  if (m_InitDone) {
    owner.ChangeState<PreloadPhase>();
  }
}

}  // namespace sniper::procedures
