#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace sniper::data {

// One daily task's progress. Text form: the eight values in declaration order, joined by ':'.
struct TaskProgressRecord {
  static constexpr std::int32_t kOpen = 0;
  static constexpr std::int32_t kComplete = 1;
  static constexpr std::int32_t kClaimed = 2;

  std::int32_t TaskId = 0;
  std::int32_t State = kOpen;
  std::int32_t GoldReward = 0;
  std::int32_t DiamondReward = 0;
  std::int32_t IsFinishAll = 0;
  std::int32_t Progress = 0;
  std::int32_t TargetCount = 0;
  std::int32_t Notified = 0;

  std::string ToText() const;
  // Nothing unless the text holds exactly eight integers joined by ':' and the state is 0, 1 or 2.
  static std::optional<TaskProgressRecord> Parse(std::string_view text);
  bool IsFlagged() const { return Notified > 0; }

  bool operator==(const TaskProgressRecord&) const = default;
};

}  // namespace sniper::data
