/*
 * Keeps the level timings as a map in memory and as one text in the progress store. Loading
 * replaces the whole map from the store, while adding a record changes the map and writes all of
 * it back at once. The reader splits the text at '*' and the writer ends each record with a
 * separator holding that character, so the two have to change together.
 */
#include "data/daily/GmDataModule.h"

#include <nlohmann/json.hpp>

#include "core/utility/GameLog.h"
#include "data/progress/PlayerDataCenter.h"
#include "data/progress/ProgressText.h"
#include "engine/io/JsonReader.h"

namespace sniper::data {

void GmDataModule::OnLoad() {
  SensitivityOverride = -1.0f;
  LoadLevelTimeRecords();
}

void GmDataModule::LoadLevelTimeRecords() {
  const PlayerDataCenter* store = Store();
  // Without a store the text is empty, so the map ends up empty instead of keeping earlier
  // records.
  LevelTimeRecords = ParseLevelTimeRecords(store != nullptr ? store->GetGmState() : std::string());
}

std::map<std::int32_t, LevelTimeRecord> GmDataModule::ParseLevelTimeRecords(std::string_view text) {
  std::map<std::int32_t, LevelTimeRecord> records;
  if (!progress_text::IsBlank(text)) {
    ParseLevelTimeRecordsInto(text, records);
  }
  return records;
}

// Adds to the given map without clearing it, so a piece replaces a record of the same level that
// is already there.
void GmDataModule::ParseLevelTimeRecordsInto(std::string_view text, std::map<std::int32_t, LevelTimeRecord>& records) {
  size_t start = 0;
  // A text ending in '*' leaves start equal to the size; the last piece is then empty and skipped
  // as blank.
  while (start <= text.size()) {
    const size_t star = text.find('*', start);
    const std::string_view piece =
        text.substr(start, star == std::string_view::npos ? std::string_view::npos : star - start);
    if (!progress_text::IsBlank(piece)) {
      nlohmann::json json;
      std::string unreadable;
      engine::JsonReader::Parse(piece, json, unreadable);
      LevelTimeRecord record;
      // Only LevelId is required. A record with LevelId 3 alone loads with no aim times and a
      // level time of 0, but a present field of the wrong type rejects the whole record.
      bool readable = json.is_object() && json.contains("LevelId") && json["LevelId"].is_number_integer();
      if (readable) {
        record.LevelId = json["LevelId"].get<std::int32_t>();
        if (const auto aim = json.find("AimTime"); aim != json.end()) {
          readable = aim->is_array();
          // The range is chosen once, before the loop: an AimTime that is no array is replaced by
          // an empty one, so the body does not run.
          for (const nlohmann::json& span : readable ? *aim : nlohmann::json::array()) {
            readable = readable && span.is_number();
            record.AimTime.push_back(span.is_number() ? span.get<double>() : 0.0);
          }
        }
        if (const auto level = json.find("LevelTime"); level != json.end()) {
          readable = readable && level->is_number();
          record.LevelTime = level->is_number() ? level->get<double>() : 0.0;
        }
      }
      if (readable) {
        records.insert_or_assign(record.LevelId, std::move(record));
      } else {
        core::GameLog::Error("GmDataModule: a saved level time record is not readable and was skipped: '{}'", piece);
      }
    }
    if (star == std::string_view::npos) {
      break;
    }
    start = star + 1;
  }
}

void GmDataModule::AddLevelTimeRecord(std::int32_t levelId, std::vector<double> aimTimes, double levelTime) {
  LevelTimeRecords.insert_or_assign(levelId, LevelTimeRecord{levelId, std::move(aimTimes), levelTime});
  SaveLevelTimeRecords();
}

void GmDataModule::SaveLevelTimeRecords() {
  if (PlayerDataCenter* store = Store()) {
    store->SetGmState(BuildLevelTimeReport(LevelTimeRecords));
  }
}

std::string GmDataModule::BuildLevelTimeReport(const std::map<std::int32_t, LevelTimeRecord>& records) {
  std::string text;
  for (const auto& [id, record] : records) {
    nlohmann::json json;
    json["LevelId"] = record.LevelId;
    json["AimTime"] = record.AimTime;
    json["LevelTime"] = record.LevelTime;
    text += json.dump(2);
    // The last record gets a separator too; the reader skips the line break left after it. Records
    // hold only fixed keys and numbers, so no '*' can occur inside one.
    text += kRecordSeparator;
  }
  return text;
}

}  // namespace sniper::data
