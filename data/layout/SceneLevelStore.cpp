/*
 * Finds a level's layout by key and redirects the object references of the stored records through
 * a clone map. Both methods walk the same vector of layouts, and the lookup returns a pointer into
 * it, so changing the vector can leave that pointer dangling.
 */
#include "data/layout/SceneLevelStore.h"

#include "core/utility/GameLog.h"

namespace sniper::data {

const LevelLayoutRecord* SceneLevelStore::GetLevel(std::int32_t levelKey) const {
  for (const LevelLayoutRecord& layout : m_LevelLayouts) {
    if (layout.m_LevelId == levelKey) {
      return &layout;
    }
  }
  // A key without a layout gets the last one, with no error line: with layouts 1, 2 and 3, key 9
  // returns layout 3.
  if (!m_LevelLayouts.empty()) {
    return &m_LevelLayouts.back();
  }
  core::GameLog::Error("SceneLevelStore: no layout for level key {}: the store '{}' holds no layouts",
                       levelKey, m_StoredSceneTitle);
  return nullptr;
}

// A handle field added to one of these records needs its own line here, or it is not remapped.
void SceneLevelStore::RemapReferences(const engine::CloneMap& map) {
  for (LevelLayoutRecord& layout : m_LevelLayouts) {
    layout.m_StartCameraMovePath = map.Map(layout.m_StartCameraMovePath);
    layout.m_SceneOriginMgr = map.Map(layout.m_SceneOriginMgr);
    for (LevelAreaRecord& area : layout.m_ScenesAreaDatas) {
      PlayerPointRecord& player = area.m_PlayerPointData;
      player.m_PlayerHidePointTransform = map.Map(player.m_PlayerHidePointTransform);
      player.VehiclePath = map.Map(player.VehiclePath);
      for (TargetSpawnRecord& target : area.m_TargetPointDatas) {
        target.m_TargetPointTransform = map.Map(target.m_TargetPointTransform);
        target.TargetPatrolPath = map.Map(target.TargetPatrolPath);
        target.TargetAttackPath = map.Map(target.TargetAttackPath);
        target.TargetStartPath = map.Map(target.TargetStartPath);
      }
    }
  }
}

}  // namespace sniper::data
