/*
 * Waits for the completion report and leaves on the next update.
 */
#include "core/procedures/ResourceInitPhase.h"

#include "core/procedures/PreloadPhase.h"
#include "framework/procedure/ProcedureManager.h"

namespace sniper::procedures {

void ResourceInitPhase::OnEnter(framework::ProcedureManager&) {
  // Cleared so that a report from an earlier visit cannot end this one.
  m_InitComplete = false;
}

void ResourceInitPhase::OnUpdate(framework::ProcedureManager& owner, float, float) {
  if (m_InitComplete) {
    owner.ChangeState<PreloadPhase>();
  }
}

}  // namespace sniper::procedures
