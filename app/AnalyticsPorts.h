#pragma once

#include <cstdint>
#include <vector>

#include "level/ports/ILevelAnalytics.h"
#include "targets/ports/IKillStatsRecorder.h"

namespace sniper::ads {
class AnalyticsEventReporter;
class AnalyticsSink;
}  // namespace sniper::ads
namespace sniper::data {
class DailyStatsRecorder;
}

namespace sniper::app {

// A target's kill: the analytics report, then today's target queues of the stats recorder.
class KillStatsRecorder final : public targets::ports::IKillStatsRecorder {
 public:
  KillStatsRecorder(ads::AnalyticsEventReporter& reporter, data::DailyStatsRecorder& stats)
      : m_Reporter(reporter), m_Stats(stats) {}
  void ReportTargetKilled(core::TargetKind kind, double lastSpanSeconds,
                          const std::vector<core::KillKind>& killKinds) override;
  void RecordTarget(core::TargetKind kind) override;

 private:
  ads::AnalyticsEventReporter& m_Reporter;
  data::DailyStatsRecorder& m_Stats;
};

// The level runtime's moments: the entry (the reporter's battle entry and the sink's level event
// with the level id as text) and the kill camera's start and length.
class LevelAnalytics final : public level::ports::ILevelAnalytics {
 public:
  LevelAnalytics(ads::AnalyticsEventReporter& reporter, ads::AnalyticsSink& sink)
      : m_Reporter(reporter), m_Sink(sink) {}
  void ReportLevelEntry(std::int32_t levelId) override;
  void ReportKillCamStarted() override;
  void ReportKillCamDuration(double seconds) override;

 private:
  ads::AnalyticsEventReporter& m_Reporter;
  ads::AnalyticsSink& m_Sink;
};

}  // namespace sniper::app
