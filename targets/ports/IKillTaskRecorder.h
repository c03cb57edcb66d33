#pragma once

#include <string_view>

namespace sniper::targets::ports {

// Where the progress of the kill tasks goes (the task module of the composition root).
class IKillTaskRecorder {
 public:
  virtual ~IKillTaskRecorder() = default;
  virtual void AddTaskProgress(std::string_view taskName, int steps) = 0;
};

}  // namespace sniper::targets::ports
