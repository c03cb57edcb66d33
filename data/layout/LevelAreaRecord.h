#pragma once

#include <cstdint>
#include <vector>

#include "data/layout/LevelCameraSetting.h"
#include "data/layout/PlayerPointRecord.h"
#include "data/layout/TargetSpawnRecord.h"

namespace sniper::data {

// One area (shooting spot) of a level. Area ids equal their positions; id 0 is the start area.
struct LevelAreaRecord {
  LevelAreaRecord() = default;
  explicit LevelAreaRecord(std::int32_t areaId) : m_AreaId(areaId) {}

  std::int32_t m_AreaId = 1;
  bool m_IsCanDoSlowTime = true;
  PlayerPointRecord m_PlayerPointData;
  std::vector<TargetSpawnRecord> m_TargetPointDatas;
  LevelCameraSetting m_LevelCameraSerializeData;
};

}  // namespace sniper::data
