#pragma once

#include <cstdint>

#include "core/events/types/TargetKind.h"
#include "data/layout/TargetStance.h"
#include "engine/scene/Handle.h"

namespace sniper::data {

// One target of an area. The spot and the three paths are objects of the same scene (a path
// object carries a SplinePath component); they are empty in the theme rows' copies.
struct TargetSpawnRecord {
  TargetSpawnRecord() = default;
  explicit TargetSpawnRecord(std::int32_t pointId) : m_PointId(pointId) {}

  std::int32_t m_PointId = 1;
  core::TargetKind m_EnumTargetType = core::TargetKind::Target1;
  TargetStance m_EnumTargetAttackType = TargetStance::Stand;
  engine::ObjectHandle m_TargetPointTransform;
  engine::ObjectHandle TargetPatrolPath;
  engine::ObjectHandle TargetAttackPath;
  engine::ObjectHandle TargetStartPath;
  bool IsUseNav = true;
  // Authoring copies only: pass targets are decided by the target row.
  bool IsPassTarget = false;
  bool IsShowHitTip = false;
  float OutlineDelayTime = 0.0f;
};

}  // namespace sniper::data
