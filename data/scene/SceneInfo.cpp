/*
 * Copies a scene row's values at construction, so the info keeps no reference to the row; only the
 * scene path is transformed, by AssetPathHelper.
 */
#include "data/scene/SceneInfo.h"

#include "data/gunmodel/AssetPathHelper.h"
#include "data/tables/SceneRow.h"

namespace sniper::data {

SceneInfo::SceneInfo(const SceneRow& row)
    : m_SceneId(row.Id()),
      m_SceneAssetName(AssetPathHelper::SceneAssetPath(row.ScenePath())),
      m_MusicId(row.MusicId()),
      m_LightAngle(row.LightAngle()),
      m_ShootFarClipPlane(row.ShootFarClipPlane()),
      m_KillTimeFarClipPlane(row.KillTimeFarClipPlane()) {}

}  // namespace sniper::data
