/*
 * Starts the check on entry, stores its answer when the callback arrives, and changes phase from
 * the next update.
 */
#include "procedures/GunResourceCheckPhase.h"

#include "procedures/GunResourceUpdatePhase.h"
#include "procedures/MenuPhase.h"
#include "procedures/PhaseKeys.h"
#include "core/startup/ResourcePackUpdater.h"
#include "framework/procedure/ProcedureManager.h"

namespace sniper::procedures {

void GunResourceCheckPhase::OnEnter(framework::ProcedureManager&) {
  // Cleared before the check starts, so an answer given during the call itself is not overwritten.
  // The callback holds this phase, which must therefore still exist when it runs.
  m_CheckDone = false;
  m_NeedUpdate = false;
  m_UpdateCount = 0;
  m_UpdateSize = 0;
  core::ResourcePackUpdater::CheckExtendResources(
      [this](int, int, int updateCount, std::int64_t, std::int64_t totalCompressedLength) {
        ReportGunResourceCheck(updateCount, totalCompressedLength);
      });
}

void GunResourceCheckPhase::ReportGunResourceCheck(std::int32_t updateCount,
                                                   std::int64_t totalCompressedLength) {
  m_CheckDone = true;
  m_UpdateCount = updateCount;
  m_NeedUpdate = updateCount > 0;
  m_UpdateSize = totalCompressedLength;
}

void GunResourceCheckPhase::OnUpdate(framework::ProcedureManager& owner, float, float) {
  if (!m_CheckDone) {
    return;
  }
  if (m_NeedUpdate) {
    // Both values are stored before the change of state, so they are in place when the next phase
    // starts. With a count of 0 neither is written.
    owner.SetInt(PhaseKeys::kGunUpdateResourceCount, m_UpdateCount);
    owner.SetLong(PhaseKeys::kGunUpdateResourceTotalCompressedLength, m_UpdateSize);
    owner.ChangeState<GunResourceUpdatePhase>();
  } else {
    owner.ChangeState<MenuPhase>();
  }
}

}  // namespace sniper::procedures
