/*
 * Writes a task record as colon-separated integers and reads it back, rejecting text of another
 * shape. The field order is the saved format, so both methods must change together.
 */
#include "data/daily/TaskProgressRecord.h"

#include <array>

#include <fmt/format.h>

#include "data/progress/ProgressText.h"

namespace sniper::data {

std::string TaskProgressRecord::ToText() const {
  return fmt::format("{}:{}:{}:{}:{}:{}:{}:{}", TaskId, State, GoldReward, DiamondReward, IsFinishAll, Progress,
                     TargetCount, Notified);
}

std::optional<TaskProgressRecord> TaskProgressRecord::Parse(std::string_view text) {
  std::array<std::int32_t, 8> values{};
  size_t start = 0;
  for (size_t i = 0; i < values.size(); ++i) {
    const size_t colon = text.find(':', start);
    const bool last = i + 1 == values.size();
    // The first seven parts need a colon after them and the eighth must have none, so seven or
    // nine values both fail.
    if (last != (colon == std::string_view::npos)) {
      return std::nullopt;
    }
    const std::string_view part = text.substr(start, last ? std::string_view::npos : colon - start);
    if (!progress_text::ParseInt(part, values[i])) {
      return std::nullopt;
    }
    start = colon + 1;
  }
  // Filled by position: "2:1:50:0:0:5:5:1" is task 2, complete, 50 gold, progress 5 of 5, already
  // notified.
  TaskProgressRecord record{values[0], values[1], values[2], values[3], values[4], values[5], values[6], values[7]};
  if (record.State < kOpen || record.State > kClaimed) {
    return std::nullopt;
  }
  return record;
}

}  // namespace sniper::data
