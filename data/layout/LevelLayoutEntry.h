#pragma once

#include <cstdint>
#include <optional>

#include "data/layout/LevelLayoutRecord.h"

namespace sniper::data {

// One row of a map theme's layout rows: the layout number inside the theme and a copy of the
// layout (references empty). A blank row gives LevelId 0 and no layout; 0 is never a layout number.
struct LevelLayoutEntry {
  std::int32_t LevelId = 0;
  std::optional<LevelLayoutRecord> LevelData;
};

}  // namespace sniper::data
