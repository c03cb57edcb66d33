#pragma once

#include <cstdint>

namespace sniper::level::ports {

// The analytics moments of the level runtime: the level entry and the kill camera (the analytics
// reporter and sink of the composition root implement it).
class ILevelAnalytics {
 public:
  virtual ~ILevelAnalytics() = default;
  virtual void ReportLevelEntry(std::int32_t levelId) = 0;
  virtual void ReportKillCamStarted() = 0;
  // Whole seconds of the wall clock the kill camera played.
  virtual void ReportKillCamDuration(double seconds) = 0;
};

}  // namespace sniper::level::ports
