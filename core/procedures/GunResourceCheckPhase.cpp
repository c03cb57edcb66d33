/*
 * Latches a reported update count until the next update turns it into a phase change, so the
 * report itself switches nothing.
 */
#include "core/procedures/GunResourceCheckPhase.h"

#include "core/procedures/GunResourceUpdatePhase.h"
#include "core/procedures/MenuPhase.h"
#include "framework/procedure/ProcedureManager.h"

namespace sniper::procedures {

void GunResourceCheckPhase::OnEnter(framework::ProcedureManager&) {
  // The old m_UpdateCount may stay, as OnUpdate reads it only after a new report has replaced it.
  m_Checked = false;
}

void GunResourceCheckPhase::ReportGunResourceCheck(std::int32_t updateCount) {
  m_Checked = true;
  m_UpdateCount = updateCount;
}

void GunResourceCheckPhase::OnUpdate(framework::ProcedureManager& owner, float, float) {
  if (!m_Checked) {
    return;
  }
  if (m_UpdateCount > 0) {
    owner.ChangeState<GunResourceUpdatePhase>();
  } else {
    owner.ChangeState<MenuPhase>();
  }
}

}  // namespace sniper::procedures
