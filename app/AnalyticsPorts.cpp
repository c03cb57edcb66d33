/*
 * Passes kills and level moments from the game's ports on to the reporter, the sink and the day's
 * stats, holding only references to them.
 */
#include "app/AnalyticsPorts.h"

#include <string>

#include "ads/AnalyticsEventReporter.h"
#include "ads/AnalyticsSink.h"
#include "data/progress/DailyStatsRecorder.h"

namespace sniper::app {

// Goes to the reporter alone; the day's stats count this kill only if RecordTarget is called as
// well.
void KillStatsRecorder::ReportTargetKilled(core::TargetKind kind, double lastSpanSeconds,
                                           const std::vector<core::KillKind>& killKinds) {
  m_Reporter.ReportTargetKilled(kind, lastSpanSeconds, killKinds);
}

void KillStatsRecorder::RecordTarget(core::TargetKind kind) {
  m_Stats.RecordTarget(kind);
}

void LevelAnalytics::ReportLevelEntry(std::int32_t levelId) {
  m_Reporter.EnterBattle();
  m_Sink.LogLevelEventC(std::to_string(levelId));
}

void LevelAnalytics::ReportKillCamStarted() {
  m_Reporter.ReportKillCamStarted();
}

void LevelAnalytics::ReportKillCamDuration(double seconds) {
  m_Reporter.ReportKillCamDuration(seconds);
}

}  // namespace sniper::app
