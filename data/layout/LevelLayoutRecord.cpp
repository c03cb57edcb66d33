/*
 * Finds areas by id within a layout and resolves path references to their spline components.
 */
#include "data/layout/LevelLayoutRecord.h"

#include "core/utility/GameLog.h"
#include "engine/scene/GameObject.h"
#include "engine/spline/SplinePath.h"

namespace sniper::data {

// Compares stored ids instead of indexing, and the first match wins. The pointer refers into the
// vector, so changing the area list can invalidate it.
const LevelAreaRecord* LevelLayoutRecord::GetArea(std::int32_t areaId) const {
  for (const LevelAreaRecord& area : m_ScenesAreaDatas) {
    if (area.m_AreaId == areaId) {
      return &area;
    }
  }
  core::GameLog::Error("LevelLayoutRecord: no area with id {} in layout {}", areaId, m_LevelId);
  return nullptr;
}

// Null covers both an object that is not there and one without a spline path.
engine::SplinePath* LevelLayoutRecord::PathOf(const engine::ObjectHandle& pathObject) {
  engine::GameObject* object = pathObject.Get();
  return object != nullptr ? object->GetComponent<engine::SplinePath>() : nullptr;
}

}  // namespace sniper::data
