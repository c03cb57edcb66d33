/*
 * Waits for either of two ways out to the menu: a flag polled from the data nodes or a success
 * latched by the report.
 */
#include "core/procedures/GunResourceUpdatePhase.h"

#include "core/GameManager.h"
#include "core/procedures/MenuPhase.h"
#include "core/procedures/PhaseKeys.h"
#include "engine/log/Log.h"
#include "framework/datanode/DataNodeManager.h"
#include "framework/procedure/ProcedureManager.h"

namespace sniper::procedures {

void GunResourceUpdatePhase::OnEnter(framework::ProcedureManager&) {
  m_Downloaded = false;
}

void GunResourceUpdatePhase::ReportGunResourceDownload(bool success) {
  if (!success) {
    // m_Downloaded is left as it was, so a later successful report can still end the wait.
    engine::log::Error("GunResourceUpdatePhase: the gun resource download failed");
    return;
  }
  m_Downloaded = true;
}

void GunResourceUpdatePhase::OnUpdate(framework::ProcedureManager& owner, float, float) {
  const framework::DataNodeManager* nodes = core::GameManager::DataNode();
  // A missing data node manager counts as not cancelled.
  const bool cancelled = nodes != nullptr && nodes->GetBool(PhaseKeys::kGunUpdateCancelled);
  if (cancelled || m_Downloaded) {
    owner.ChangeState<MenuPhase>();
  }
}

}  // namespace sniper::procedures
