/*
 * Builds the analytics events and passes them to the sink, with a debug line beside it when
 * logging is on. Most reports start from BuildCommonParams, which rereads the player's state and
 * the stats recorder on each call, then add their own keys. One shown advertisement fans out into
 * several events: the show itself, running totals and day counts. Because counters move between
 * those events, the order of building and counting decides which numbers each one carries.
 */
#include "ads/AnalyticsEventReporter.h"

#include <fmt/format.h>

#include "ads/AnalyticsSink.h"
#include "core/utility/GameUtility.h"
#include "data/progress/DailyStatsRecorder.h"
#include "engine/log/Log.h"
#include "engine/time/WallClock.h"

namespace sniper::ads {

namespace {

std::string Flag(bool value) {
  return std::string(value ? AnalyticsEventReporter::kTrue : AnalyticsEventReporter::kFalse);
}

// Calling an empty std::function throws, so an unset source has to be caught here and replaced by
// the fallback.
template <typename T>
T Read(const std::function<T()>& source, T fallback) {
  return source ? source() : fallback;
}

}  // namespace

AnalyticsEventReporter::AnalyticsEventReporter(AnalyticsSink& sink, data::DailyStatsRecorder& stats,
                                               const engine::WallClock& clock)
    : m_Sink(sink), m_Stats(stats), m_Clock(clock) {}

// The values are a snapshot taken at the call, so an event built before a counter moves keeps the
// old count. With withCommon false the event holds only its name.
AnalyticsEvent AnalyticsEventReporter::BuildCommonParams(std::string name, bool withCommon) const {
  AnalyticsEvent event{std::move(name), {}};
  if (!withCommon) {
    return event;
  }
  event.Add("first_date", m_Stats.FirstDate);
  event.Add("date", core::GameUtility::FormatDateKey(m_Clock.LocalNow()));
  event.Add("coins", fmt::format("{}", Read<double>(m_Sources.coins, 0.0)));
  event.Add("level", std::to_string(Read<std::int32_t>(m_Sources.currentLevel, 0)));
  event.Add("fail_streak", std::to_string(Read<std::int32_t>(m_Sources.consecutiveFailures, 0)));
  event.Add("rv_total", std::to_string(m_Stats.RewardedTotal));
  event.Add("int_total", std::to_string(m_Stats.InterstitialTotal));
  event.Add("version", m_Sources.version);
  event.Add("gun", std::to_string(Read<std::int32_t>(m_Sources.gunId, 0)));
  event.Add("parts", JoinIds(Read<std::vector<std::int32_t>>(m_Sources.partIds, {})));
  return event;
}

// Every id is followed by an underscore, the last one included: 12 and 34 give "#12_34_", and an
// empty list gives "#".
std::string AnalyticsEventReporter::JoinIds(const std::vector<std::int32_t>& ids) {
  std::string text = "#";
  for (const std::int32_t id : ids) {
    text += std::to_string(id);
    text += '_';
  }
  return text;
}

// Keeps the number of distinct event names small: up to 5 a count stands for itself, 6 to 9 fall
// back to 5, and 10 or more become 10.
int AnalyticsEventReporter::BucketCount(int n) {
  if (n < 6) {
    return n;
  }
  return n < 10 ? 5 : 10;
}

void AnalyticsEventReporter::DisplayBanner() { SendEvent(BuildCommonParams("banner_display")); }

void AnalyticsEventReporter::VedioClick(std::string_view sceneTag) {
  AnalyticsEvent event = BuildCommonParams("rv_click");
  event.Add(std::string(kSceneKey), std::string(sceneTag));
  SendEvent(event);
}

// The request is reported whether or not the video was shown; only a shown one goes on to
// DisplayRVFinish, which moves the rewarded counters.
void AnalyticsEventReporter::DisplayRV(std::string_view sceneTag, bool shown) {
  AnalyticsEvent event = BuildCommonParams("rv_request");
  event.Add(std::string(kRequestSceneKey), std::string(sceneTag));
  event.Add(std::string(kShownKey), Flag(shown));
  SendEvent(event);
  if (shown) {
    DisplayRVFinish(sceneTag);
  }
}

void AnalyticsEventReporter::DisplayRVFinish(std::string_view sceneTag) {
  AnalyticsEvent finished = BuildCommonParams("rv_finish");
  finished.Add(std::string(kSceneKey), std::string(sceneTag));
  // Sent before the counters move: with 4 videos so far, rv_finish carries rv_total 4, while the
  // event below is named rv_total_5 and carries 5.
  SendEvent(finished);
  ++m_Stats.RewardedTotal;
  ++m_Stats.RewardedToday;
  // Asked before MarkAdTime, so a source that reads that mark still sees the previous
  // advertisement and not this one. An unset source counts as outside the cool-down.
  if (m_Sources.isWithinAdCooldown && m_Sources.isWithinAdCooldown()) {
    AnalyticsEvent tooOften = BuildCommonParams("rv_too_often");
    tooOften.Add(std::string(kSceneKey), std::string(sceneTag));
    SendEvent(tooOften);
  }
  m_Stats.MarkAdTime();

  AnalyticsEvent total = BuildCommonParams(fmt::format("rv_total_{}", m_Stats.RewardedTotal));
  total.Add("int_total_now", std::to_string(m_Stats.InterstitialTotal));
  SendEvent(total);
  AnalyticsEvent today = BuildCommonParams(fmt::format("rv_today_{}", m_Stats.RewardedToday));
  today.Add("int_today_now", std::to_string(m_Stats.InterstitialToday));
  SendEvent(today);

  // The counting call has to come first, as it supplies the day whose count is then read.
  const int day = m_Stats.CountVideoDay();
  ReportByDay("rv_day_", day, m_Stats.GetVideoDayCount(day), sceneTag);
}

void AnalyticsEventReporter::DisplayINT(std::string_view scene, bool shown, int times) {
  AnalyticsEvent event = BuildCommonParams("int_request");
  event.Add(std::string(kRequestSceneKey), std::string(scene));
  event.Add(std::string(kShownKey), Flag(shown));
  event.Add(std::string(kCountKey), std::to_string(times));
  SendEvent(event);
  if (shown) {
    ReportInterstitialShown(times, scene);
  }
}

// Unlike the rewarded path, this does not raise the interstitial totals but reads them as they
// stand. InterstitialScheduler::OnShown raises them before it calls DisplayINT, so a caller that
// skips that step reports the previous totals.
void AnalyticsEventReporter::ReportInterstitialShown(int times, std::string_view scene) {
  AnalyticsEvent shown = BuildCommonParams("int_show");
  shown.Add(std::string(kCountKey), std::to_string(times));
  shown.Add(std::string(kSceneKey), std::string(scene));
  SendEvent(shown);

  AnalyticsEvent total = BuildCommonParams(fmt::format("int_total_{}", m_Stats.InterstitialTotal));
  total.Add("rv_total_now", std::to_string(m_Stats.RewardedTotal));
  SendEvent(total);
  AnalyticsEvent today = BuildCommonParams(fmt::format("int_today_{}", m_Stats.InterstitialToday));
  today.Add("rv_today_now", std::to_string(m_Stats.RewardedToday));
  SendEvent(today);

  const int day = m_Stats.CountInterstitialDay();
  ReportByDay("int_day_", day, m_Stats.GetInterstitialDayCount(day), scene);
}

// Sends two events per show, one named by day and one by day and bucket. For prefix "rv_day_", day
// 2 and count 7 they are "rv_day_2" and "rv_day_2_5"; both carry the exact count 7. A day outside
// 0 to 6 sends nothing.
void AnalyticsEventReporter::ReportByDay(std::string_view prefix, int day, int count, std::string_view scene) {
  // Only the first seven days of a player's life are reported.
  if (day < 0 || day > 6) {
    return;
  }
  AnalyticsEvent dayEvent = BuildCommonParams(fmt::format("{}{}", prefix, day));
  dayEvent.Add(std::string(kSceneKey), std::string(scene));
  dayEvent.Add(std::string(kCountKey), std::to_string(count));
  SendEvent(dayEvent);
  AnalyticsEvent bucket = BuildCommonParams(fmt::format("{}{}_{}", prefix, day, BucketCount(count)));
  bucket.Add(std::string(kSceneKey), std::string(scene));
  bucket.Add(std::string(kCountKey), std::to_string(count));
  SendEvent(bucket);
}

void AnalyticsEventReporter::DisplayINTMax() { SendEvent(BuildCommonParams("int_max")); }

void AnalyticsEventReporter::EndBattle(const LevelEndFacts& facts) {
  AnalyticsEvent event = BuildCommonParams("end_battle");
  event.Add("win", Flag(facts.won));
  event.Add("revived", Flag(facts.revived));
  // An empty key is written as a word, so the parameter is present in every end_battle event.
  event.Add("trial_gun", facts.trialGunKey.empty() ? std::string(kNoTrialGun) : facts.trialGunKey);
  event.Add("win_streak", std::to_string(facts.consecutiveWins));
  // Named apart from the common fail_streak, which is already in the event; with the same key, Get
  // would return the common value.
  event.Add("level_fail_streak", std::to_string(facts.consecutiveFailures));
  // Level and duration share one parameter: level 12 finished in 83.5 seconds gives "12|83.50".
  event.Add("level_time", fmt::format("{}|{:.2f}", facts.levelId, facts.durationSeconds));
  event.Add("total_wins", std::to_string(facts.totalWins));
  event.Add("total_failures", std::to_string(facts.totalFailures));
  SendEvent(event);
}

// The sink gets the event first, and the debug line does not depend on whether the sink accepted
// it. The line is only assembled when logging is enabled.
void AnalyticsEventReporter::SendEvent(const AnalyticsEvent& event) {
  m_Sink.LogEvent(event);
  if (m_LogEnabled) {
    std::string line = fmt::format("event {}", event.Name);
    for (const auto& [key, value] : event.Params) {
      line += fmt::format(" {}:{}", key, value);
    }
    // Passed as an argument and not as the format string, so braces inside a value are printed as
    // they are.
    engine::log::Debug("{}", line);
  }
}

}  // namespace sniper::ads
