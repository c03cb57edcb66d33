/*
 * Clears the version list numbers out of procedure data on entry, then waits for the download
 * report.
 */
#include "core/procedures/VersionUpdatePhase.h"

#include "core/procedures/PhaseKeys.h"
#include "core/procedures/ResourceCheckPhase.h"
#include "engine/log/Log.h"
#include "framework/procedure/ProcedureManager.h"

namespace sniper::procedures {

void VersionUpdatePhase::OnEnter(framework::ProcedureManager& owner) {
  m_Downloaded = false;
  m_VersionListLength = owner.GetInt(PhaseKeys::kVersionListLength);
  // Removed so that a later entry cannot meet numbers left from this one.
  owner.RemoveData(PhaseKeys::kVersionListLength);
  owner.RemoveData(PhaseKeys::kVersionListHashCode);
  owner.RemoveData(PhaseKeys::kVersionListCompressedLength);
  owner.RemoveData(PhaseKeys::kVersionListCompressedHashCode);
}

void VersionUpdatePhase::ReportVersionListDownloaded(bool success) {
  if (!success) {
    // Nothing but the log changes, so a later success still lets OnUpdate go on to the resource
    // check.
    engine::log::Error("VersionUpdatePhase: the version list download failed");
    return;
  }
  m_Downloaded = true;
}

void VersionUpdatePhase::OnUpdate(framework::ProcedureManager& owner, float, float) {
  if (m_Downloaded) {
    owner.ChangeState<ResourceCheckPhase>();
  }
}

}  // namespace sniper::procedures
