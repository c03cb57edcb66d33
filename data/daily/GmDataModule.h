#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "data/daily/DailyDataModule.h"
#include "data/daily/LevelTimeRecord.h"

namespace sniper::data {

// Behind the debug screen: two tuning overrides (not saved) and the timings of the last play of
// each level, saved as one text ("GMLevelTimeInfo"): each record's JSON followed by a '*' line.
class GmDataModule final : public DailyDataModule {
 public:
  static constexpr std::string_view kRecordSeparator = "\n*\n";

  void LoadLevelTimeRecords();
  // An empty map for a blank text. A piece that is not a record's JSON: one error, skipped.
  static std::map<std::int32_t, LevelTimeRecord> ParseLevelTimeRecords(std::string_view text);
  static void ParseLevelTimeRecordsInto(std::string_view text, std::map<std::int32_t, LevelTimeRecord>& records);
  // Replaces the level's record, then saves every record.
  void AddLevelTimeRecord(std::int32_t levelId, std::vector<double> aimTimes, double levelTime);
  void SaveLevelTimeRecords();
  static std::string BuildLevelTimeReport(const std::map<std::int32_t, LevelTimeRecord>& records);

  // Above 0 it replaces every gun's sensitivity; -1 after load.
  float SensitivityOverride = -1.0f;
  // 0 until the debug screen sets it.
  float CameraSmoothingOverride = 0.0f;
  std::map<std::int32_t, LevelTimeRecord> LevelTimeRecords;

 protected:
  void OnLoad() override;
};

}  // namespace sniper::data
