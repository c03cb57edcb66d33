#pragma once

#include <vector>

#include "core/events/types/TargetKind.h"
#include "core/ids/KillKind.h"

namespace sniper::targets::ports {

// Where a target's kill goes for statistics: the analytics report and the daily counts (the ads
// and analytics module implements it).
class IKillStatsRecorder {
 public:
  virtual ~IKillStatsRecorder() = default;
  virtual void ReportTargetKilled(core::TargetKind kind, double lastSpanSeconds,
                                  const std::vector<core::KillKind>& killKinds) = 0;
  virtual void RecordTarget(core::TargetKind kind) = 0;
};

}  // namespace sniper::targets::ports
