#pragma once

namespace sniper::level::ports {

class ILevelAnalytics;

// The outside services of the level runtime, wired once by the composition root (tests swap
// them). Null: the report goes nowhere. Main thread only.
class LevelPorts {
 public:
  static ILevelAnalytics* Analytics() { return s_Analytics; }
  static void SetAnalytics(ILevelAnalytics* analytics) { s_Analytics = analytics; }
  static void Reset() { s_Analytics = nullptr; }

 private:
  static inline ILevelAnalytics* s_Analytics = nullptr;
};

}  // namespace sniper::level::ports
