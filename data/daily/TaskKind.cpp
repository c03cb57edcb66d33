/*
 * Maps task kinds to names and back. Both directions use the ToString switch, so a name is spelled
 * in one place and the two cannot drift apart.
 */
#include "data/daily/TaskKind.h"

#include <array>

namespace sniper::data {
namespace {

// FromName searches only this list, so a new kind must be added here as well as to the switch.
constexpr std::array<TaskKind, 7> kKinds{TaskKind::None,         TaskKind::LoginTask,      TaskKind::KillFoeTask1,
                                         TaskKind::PassLevelTask, TaskKind::KillFoeTask2, TaskKind::ResurgenceTask,
                                         TaskKind::FinishAllTask};

}  // namespace

const char* ToString(TaskKind kind) {
  switch (kind) {
    case TaskKind::None: return "None";
    case TaskKind::LoginTask: return "LoginTask";
    case TaskKind::KillFoeTask1: return "KillFoeTask1";
    case TaskKind::PassLevelTask: return "PassLevelTask";
    case TaskKind::KillFoeTask2: return "KillFoeTask2";
    case TaskKind::ResurgenceTask: return "ResurgenceTask";
    case TaskKind::FinishAllTask: return "FinishAllTask";
  }
  return "Unknown";
}

// The match is case-sensitive, and "None" succeeds with TaskKind::None, so a caller that needs a
// real task has to test for it.
bool FromName(std::string_view name, TaskKind& out) {
  for (TaskKind kind : kKinds) {
    if (name == ToString(kind)) {
      out = kind;
      return true;
    }
  }
  return false;
}

}  // namespace sniper::data
