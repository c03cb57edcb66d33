#pragma once

namespace sniper::targets::ports {

class IKillStatsRecorder;
class ITargetIndicator;
class ITargetOutlineDresser;

// The outside services every target uses, wired once by the composition root (tests swap them).
// Null: the call does nothing. The services must outlive every shown target. Main thread only.
class TargetPorts {
 public:
  static ITargetIndicator* Indicator() { return s_Indicator; }
  static void SetIndicator(ITargetIndicator* indicator) { s_Indicator = indicator; }
  static IKillStatsRecorder* KillStats() { return s_KillStats; }
  static void SetKillStats(IKillStatsRecorder* recorder) { s_KillStats = recorder; }
  // Outlines for the renderers of targets built in code; null: they are built without.
  static ITargetOutlineDresser* OutlineDresser() { return s_OutlineDresser; }
  static void SetOutlineDresser(ITargetOutlineDresser* dresser) { s_OutlineDresser = dresser; }
  static void Reset() {
    s_Indicator = nullptr;
    s_KillStats = nullptr;
    s_OutlineDresser = nullptr;
  }

 private:
  static inline ITargetIndicator* s_Indicator = nullptr;
  static inline IKillStatsRecorder* s_KillStats = nullptr;
  static inline ITargetOutlineDresser* s_OutlineDresser = nullptr;
};

}  // namespace sniper::targets::ports
