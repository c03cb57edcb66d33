/*
 * Moves the figures left by ResourceCheckPhase into members on entry, then waits for a successful
 * report.
 */
#include "core/procedures/ResourceUpdatePhase.h"

#include "core/procedures/PhaseKeys.h"
#include "core/procedures/PreloadPhase.h"
#include "engine/log/Log.h"
#include "framework/procedure/ProcedureManager.h"

namespace sniper::procedures {

void ResourceUpdatePhase::OnEnter(framework::ProcedureManager& owner) {
  m_Updated = false;
  m_UpdateCount = owner.GetInt(PhaseKeys::kUpdateResourceCount);
  m_TotalCompressedLength = owner.GetLong(PhaseKeys::kUpdateResourceTotalCompressedLength);
  // Once copied, the keys go, so a later entry cannot pick up old numbers; the getters serve the
  // copies.
  owner.RemoveData(PhaseKeys::kUpdateResourceCount);
  owner.RemoveData(PhaseKeys::kUpdateResourceTotalCompressedLength);
}

void ResourceUpdatePhase::ReportResourceUpdateResult(bool success) {
  if (!success) {
    // m_Updated is not touched, so a later success still moves on.
    engine::log::Error("ResourceUpdatePhase: the resource update failed");
    return;
  }
  m_Updated = true;
}

void ResourceUpdatePhase::OnUpdate(framework::ProcedureManager& owner, float, float) {
  if (m_Updated) {
    owner.ChangeState<PreloadPhase>();
  }
}

}  // namespace sniper::procedures
