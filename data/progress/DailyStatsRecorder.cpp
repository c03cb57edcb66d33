/*
 * Keeps the advertisement counts and moves them between its fields and the progress store.
 * Counting changes only the fields; they reach the store when Save runs, and Load replaces them
 * with what the store holds. Both per-day counters go through CountDay, which places an event by
 * the local calendar days since that counter's own stamp. The target queues stand apart: neither
 * Load nor Save touches them.
 */
#include "data/progress/DailyStatsRecorder.h"

#include <fmt/format.h>

#include <cmath>

#include "core/utility/GameUtility.h"
#include "data/progress/PlayerDataCenter.h"
#include "data/progress/ProgressText.h"
#include "engine/log/Log.h"

namespace sniper::data {
namespace {

DailyStatsRecorder::DayCounts ReadDayCounts(const std::string& text, std::string_view key) {
  DailyStatsRecorder::DayCounts counts{};
  if (!DailyStatsRecorder::ParseDayCounts(text, counts)) {
    engine::log::Error("DailyStatsRecorder: '{}' holds '{}', not seven counts; they start from zero", key, text);
    counts.fill(0);
  }
  return counts;
}

}  // namespace

// Fills a local array first, so out changes only when all seven parts parse.
bool DailyStatsRecorder::ParseDayCounts(std::string_view text, DayCounts& out) {
  DayCounts counts{};
  size_t start = 0;
  for (int i = 0; i < kDayCount; ++i) {
    const size_t comma = text.find(',', start);
    const bool last = i == kDayCount - 1;
    // A comma has to follow each part but the last, and none may follow the last. Six parts fail
    // at the sixth, where the comma is missing; eight fail at the seventh, where one is left.
    if (last != (comma == std::string_view::npos)) {
      return false;
    }
    const std::string_view part = text.substr(start, last ? std::string_view::npos : comma - start);
    if (!progress_text::ParseInt(part, counts[static_cast<size_t>(i)])) {
      return false;
    }
    start = comma + 1;
  }
  out = counts;
  return true;
}

// Writes the form ParseDayCounts reads back, such as 1,0,2,0,0,0,0.
std::string DailyStatsRecorder::FormatDayCounts(const DayCounts& counts) { return fmt::format("{}", fmt::join(counts, ",")); }

void DailyStatsRecorder::Load(const PlayerDataCenter& store) {
  FirstDate = store.GetFirstDate();
  if (progress_text::IsBlank(FirstDate)) {
    // A blank first date becomes today's local date, but in this field only; the store gets it
    // with the next Save.
    FirstDate = core::GameUtility::FormatDateKey(Clock().LocalNow());
  }
  RewardedTotal = store.GetStatsInt2();
  InterstitialTotal = store.GetStatsInt3();
  RewardedToday = store.GetStatsInt4();
  InterstitialToday = store.GetStatsInt5();
  LastAdTime = 0.0;
  VideoStamp = store.GetDayStampA();
  VideoDays = ReadDayCounts(store.GetDayCountsA(), PlayerDataCenter::kVideoDaysName);
  InterstitialStamp = store.GetDayStampB();
  InterstitialDays = ReadDayCounts(store.GetDayCountsB(), PlayerDataCenter::kInterstitialDaysName);
}

void DailyStatsRecorder::Save(PlayerDataCenter& store) const {
  store.SetFirstDate(FirstDate);
  store.SetStatsInt2(RewardedTotal);
  store.SetStatsInt3(InterstitialTotal);
  store.SetStatsInt4(RewardedToday);
  store.SetStatsInt5(InterstitialToday);
  store.SetDayStampA(VideoStamp);
  store.SetDayCountsA(FormatDayCounts(VideoDays));
  store.SetDayStampB(InterstitialStamp);
  store.SetDayCountsB(FormatDayCounts(InterstitialDays));
}

// Both queues get the same kind and differ only in when they are emptied.
void DailyStatsRecorder::RecordTarget(core::TargetKind kind) {
  TargetQueue.push_back(kind);
  SecondTargetQueue.push_back(kind);
}

void DailyStatsRecorder::ClearTargetQueues() {
  TargetQueue.clear();
  SecondTargetQueue.clear();
}

const engine::WallClock& DailyStatsRecorder::Clock() const {
  return m_Clock != nullptr ? *m_Clock : core::GameUtility::WallClock();
}

int DailyStatsRecorder::DaysBetween(double localSecondsA, double localSecondsB) {
  // floor rather than a plain cast keeps days before the epoch apart: second -1 falls on day -1,
  // not on day 0. Seconds 86399 and 86401 are two seconds apart but one day.
  const auto dayA = static_cast<std::int64_t>(std::floor(localSecondsA / 86400.0));
  const auto dayB = static_cast<std::int64_t>(std::floor(localSecondsB / 86400.0));
  const std::int64_t days = dayB - dayA;
  // Clamped so that the cast to int cannot overflow when the two times lie absurdly far apart.
  return days > 1'000'000 ? 1'000'000 : (days < -1'000'000 ? -1'000'000 : static_cast<int>(days));
}

int DailyStatsRecorder::CountDay(double& stamp, DayCounts& days) {
  const engine::WallClock& clock = Clock();
  // Exactly 0.0 marks a counter that has not started; the first event sets the stamp and so lands
  // on day 0.
  if (stamp == 0.0) {
    stamp = static_cast<double>(clock.UnixSeconds());
  }
  // The stamp is Unix time; the day boundaries are local.
  const auto stampSeconds = static_cast<std::int64_t>(std::floor(stamp));
  // Uses the offset asked for at the stamp's own time, which may differ from today's under
  // daylight saving. A stamp at 23:00 and an event at 01:00 the next morning give day 1, although
  // only two hours passed.
  const double stampLocal = stamp + clock.UtcOffsetSeconds(stampSeconds);
  int day = DaysBetween(stampLocal, clock.LocalEpochSecondsPrecise());
  if (day < 0) {
    day = 0;
  }
  // Guards the array: index 6 is the last one counted, and a later day changes nothing but the
  // return value.
  if (day < kDayCount) {
    ++days[static_cast<size_t>(day)];
  }
  return day;
}

int DailyStatsRecorder::CountVideoDay() { return CountDay(VideoStamp, VideoDays); }

int DailyStatsRecorder::CountInterstitialDay() { return CountDay(InterstitialStamp, InterstitialDays); }

int DailyStatsRecorder::GetVideoDayCount(int day) const {
  return day >= 0 && day < kDayCount ? VideoDays[static_cast<size_t>(day)] : 0;
}

int DailyStatsRecorder::GetInterstitialDayCount(int day) const {
  return day >= 0 && day < kDayCount ? InterstitialDays[static_cast<size_t>(day)] : 0;
}

void DailyStatsRecorder::MarkAdTime() { LastAdTime = static_cast<double>(Clock().UnixSeconds()); }

void DailyStatsRecorder::ResetDailyCounts() {
  RewardedToday = 0;
  InterstitialToday = 0;
}

}  // namespace sniper::data
