#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/layout/LevelLayoutEntry.h"

namespace sniper::data {

// The text of a map theme's layout rows: line feeds at the very start and end are ignored, the
// rest splits at every line feed; each line that is not blank is one JSON object
// {"LevelId": n, "LevelData": {<layout record fields>}} with enumerations as integers, 2D vectors
// as {"x", "y"} and references carrying nothing. Entry i is line i; a blank line leaves a
// default entry. A line that is not a valid entry also leaves a default entry, with one error
// line naming the asset and the line. An empty text gives no entries.
class ThemeLayoutRows {
 public:
  ThemeLayoutRows() = delete;

  // Lines longer than this are refused (the rows ship with the game; this only bounds damage).
  static constexpr std::size_t kMaxLineBytes = 1024u * 1024u;

  static std::vector<LevelLayoutEntry> Parse(std::string_view text, std::string_view assetName);
  // One line's entry; false with the reason when it is not a valid entry.
  static bool ParseLine(std::string_view line, LevelLayoutEntry& out, std::string& reason);
};

}  // namespace sniper::data
