/*
 * Holds a reported check result until the next update, then picks the following phase from the
 * count.
 */
#include "core/procedures/ResourceCheckPhase.h"

#include "core/procedures/PhaseKeys.h"
#include "core/procedures/PreloadPhase.h"
#include "core/procedures/ResourceUpdatePhase.h"
#include "framework/procedure/ProcedureManager.h"

namespace sniper::procedures {

void ResourceCheckPhase::OnEnter(framework::ProcedureManager&) {
  m_Checked = false;
}

void ResourceCheckPhase::ReportResourceCheck(std::int32_t updateCount, std::int64_t totalCompressedLength) {
  m_Checked = true;
  m_UpdateCount = updateCount;
  m_TotalCompressedLength = totalCompressedLength;
}

void ResourceCheckPhase::OnUpdate(framework::ProcedureManager& owner, float, float) {
  if (!m_Checked) {
    return;
  }
  if (m_UpdateCount > 0) {
    // ResourceUpdatePhase reads and removes both values in its OnEnter, so they have to be stored
    // before the change.
    owner.SetInt(PhaseKeys::kUpdateResourceCount, m_UpdateCount);
    owner.SetLong(PhaseKeys::kUpdateResourceTotalCompressedLength, m_TotalCompressedLength);
    owner.ChangeState<ResourceUpdatePhase>();
    return;
  }
  // This path writes no keys, since PreloadPhase would not remove them.
  owner.ChangeState<PreloadPhase>();
}

}  // namespace sniper::procedures
