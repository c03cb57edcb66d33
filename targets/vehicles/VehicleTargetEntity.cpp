/*
 * Holds the patrol path from show to hide.
 */
#include "targets/vehicles/VehicleTargetEntity.h"

#include "core/entity/PathTargetShowData.h"
#include "engine/spline/SplinePath.h"

namespace sniper::targets {

engine::SplinePath* VehicleTargetEntity::GetPatrolPath() const { return m_PatrolPath.Get(); }

void VehicleTargetEntity::OnShow(const std::any& userData) {
  MultiHitTargetEntity::OnShow(userData);
  // Missing show data also clears the handle, so a reused entity cannot keep the path of its last
  // show. The base has handled the user data before it is read here.
  const core::PathTargetShowData* data = GetShowData();
  m_PatrolPath = data != nullptr ? data->GetPatrolPath() : nullptr;
}

void VehicleTargetEntity::OnHide(bool isShutdown, const std::any& userData) {
  MultiHitTargetEntity::OnHide(isShutdown, userData);
  m_PatrolPath = nullptr;
}

}  // namespace sniper::targets
