#pragma once

#include <cstdint>
#include <vector>

namespace sniper::data {

// The timings of a level's last play; the field names are also its JSON keys.
struct LevelTimeRecord {
  std::int32_t LevelId = 0;
  std::vector<double> AimTime;
  double LevelTime = 0.0;

  bool operator==(const LevelTimeRecord&) const = default;
};

}  // namespace sniper::data
