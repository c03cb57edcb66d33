/*
 * Gates the menu behind a count of pending loads; OnEnter zeroes it, so each entry starts the
 * count afresh.
 */
#include "core/procedures/PreloadPhase.h"

#include "core/procedures/MenuPhase.h"
#include "framework/procedure/ProcedureManager.h"

namespace sniper::procedures {

void PreloadPhase::OnEnter(framework::ProcedureManager&) {
  m_PendingLoads = 0;
}

void PreloadPhase::OnUpdate(framework::ProcedureManager& owner, float, float) {
  if (m_PendingLoads == 0) {
    owner.ChangeState<MenuPhase>();
  }
}

}  // namespace sniper::procedures
