/*
 * Stands in for the analytics port and keeps what the level reports, for tests to read from its
 * public fields. Construction installs it and destruction resets the ports.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "level/ports/ILevelAnalytics.h"
#include "level/ports/LevelPorts.h"

namespace sniper::level::test {

// Records the level's analytics moments while it is installed (for the scope of the object).
class RecordingLevelAnalytics final : public ports::ILevelAnalytics {
 public:
  RecordingLevelAnalytics() { ports::LevelPorts::SetAnalytics(this); }
  // Reset takes no argument and does not check who is installed, so the lifetimes of two recorders
  // must not overlap.
  ~RecordingLevelAnalytics() override { ports::LevelPorts::Reset(); }
  RecordingLevelAnalytics(const RecordingLevelAnalytics&) = delete;
  RecordingLevelAnalytics& operator=(const RecordingLevelAnalytics&) = delete;

  void ReportLevelEntry(std::int32_t levelId) override { entries.push_back(levelId); }
  void ReportKillCamStarted() override { ++killCamStarts; }
  void ReportKillCamDuration(double seconds) override { killCamSeconds.push_back(seconds); }

  std::vector<std::int32_t> entries;
  int killCamStarts = 0;
  std::vector<double> killCamSeconds;
};

}  // namespace sniper::level::test
