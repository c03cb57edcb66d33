#pragma once

#include <cstdint>
#include <vector>

#include "data/layout/LevelAreaRecord.h"
#include "engine/scene/Handle.h"

namespace sniper::engine {
class SplinePath;
}

namespace sniper::data {

// The layout of one level: its areas in play order, the key matched against the level row's
// SceneAreaId, the camera's opening path and the object holding the level's scene props.
class LevelLayoutRecord {
 public:
  LevelLayoutRecord() = default;
  explicit LevelLayoutRecord(std::int32_t levelId) : m_LevelId(levelId) {}

  std::vector<LevelAreaRecord> m_ScenesAreaDatas;
  std::int32_t m_LevelId = 1;
  engine::ObjectHandle m_StartCameraMovePath;
  // The object carrying the level's prop registry (a component of the level layer).
  engine::ObjectHandle m_SceneOriginMgr;

  // The first area with that id; null, with one error line, when there is none.
  const LevelAreaRecord* GetArea(std::int32_t areaId) const;

  // The path component on a path reference; null when the reference or the component is missing.
  static engine::SplinePath* PathOf(const engine::ObjectHandle& pathObject);
};

}  // namespace sniper::data
