/*
 * Starts the resource check on entry and lets the per-frame update act on the answer. The callback
 * only stores its figures; OnUpdate, which is given the owner, reads them once the done flag is
 * set and chooses the next phase.
 */
#include "procedures/ResourceCheckPhase.h"

#include "procedures/PhaseKeys.h"
#include "procedures/PreloadPhase.h"
#include "procedures/ResourceUpdatePhase.h"
#include "procedures/StartupServices.h"
#include "engine/log/Log.h"
#include "framework/procedure/ProcedureManager.h"
#include "framework/resource/ResourceUpdater.h"

namespace sniper::procedures {

void ResourceCheckPhase::OnEnter(framework::ProcedureManager&) {
  // Cleared before the check starts, so an answer delivered from inside CheckResources is not
  // overwritten.
  m_CheckDone = false;
  m_NeedUpdate = false;
  m_UpdateCount = 0;
  m_UpdateSize = 0;
  framework::ResourceUpdater* updater = ResourceUpdaterOrNull();
  if (updater == nullptr) {
    engine::log::Error("ResourceCheckPhase: the resource component cannot update; nothing is checked");
    return;
  }
  // The callback captures this phase, which must therefore still exist when the answer arrives.
  updater->CheckResources(
      [this](int, int, int updateCount, std::int64_t, std::int64_t totalCompressedLength) {
        ReportResourceCheck(updateCount, totalCompressedLength);
      });
}

void ResourceCheckPhase::ReportResourceCheck(std::int32_t updateCount, std::int64_t totalCompressedLength) {
  m_CheckDone = true;
  m_UpdateCount = updateCount;
  m_NeedUpdate = updateCount > 0;
  m_UpdateSize = totalCompressedLength;
}

void ResourceCheckPhase::OnUpdate(framework::ProcedureManager& owner, float, float) {
  if (!m_CheckDone) {
    return;
  }
  if (m_NeedUpdate) {
    // Stored before the change, so the values are in place when the next phase is entered.
    owner.SetInt(PhaseKeys::kUpdateResourceCount, m_UpdateCount);
    owner.SetLong(PhaseKeys::kUpdateResourceTotalCompressedLength, m_UpdateSize);
    owner.ChangeState<ResourceUpdatePhase>();
    return;
  }
  owner.ChangeState<PreloadPhase>();
}

}  // namespace sniper::procedures
