#include "data/progress/DailyStatsRecorder.h"

#include <fmt/format.h>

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

bool DailyStatsRecorder::ParseDayCounts(std::string_view text, DayCounts& out) {
  DayCounts counts{};
  size_t start = 0;
  for (int i = 0; i < kDayCount; ++i) {
    const size_t comma = text.find(',', start);
    const bool last = i == kDayCount - 1;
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

std::string DailyStatsRecorder::FormatDayCounts(const DayCounts& counts) { return fmt::format("{}", fmt::join(counts, ",")); }

void DailyStatsRecorder::Load(const PlayerDataCenter& store) {
  FirstDate = store.GetFirstDate();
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

}  // namespace sniper::data
