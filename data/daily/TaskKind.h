#pragma once

#include <cstdint>
#include <string_view>

namespace sniper::data {

// A daily task; also the id of its mission row.
enum class TaskKind : std::int32_t {
  None = 0,
  LoginTask = 1,
  KillFoeTask1 = 2,
  PassLevelTask = 3,
  KillFoeTask2 = 4,
  ResurgenceTask = 5,
  FinishAllTask = 6,
};

const char* ToString(TaskKind kind);
// Exact value name; false (out untouched) when there is none.
bool FromName(std::string_view name, TaskKind& out);

}  // namespace sniper::data
