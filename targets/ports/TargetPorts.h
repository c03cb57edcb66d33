#pragma once

namespace sniper::targets::ports {

class IKillStatsRecorder;
class ITargetIndicator;

// The outside services every target uses, wired once by the composition root (tests swap them).
// Null: the call does nothing. The services must outlive every shown target. Main thread only.
class TargetPorts {
 public:
  static ITargetIndicator* Indicator() { return s_Indicator; }
  static void SetIndicator(ITargetIndicator* indicator) { s_Indicator = indicator; }
  static IKillStatsRecorder* KillStats() { return s_KillStats; }
  static void SetKillStats(IKillStatsRecorder* recorder) { s_KillStats = recorder; }
  static void Reset() {
    s_Indicator = nullptr;
    s_KillStats = nullptr;
  }

 private:
  static inline ITargetIndicator* s_Indicator = nullptr;
  static inline IKillStatsRecorder* s_KillStats = nullptr;
};

}  // namespace sniper::targets::ports
