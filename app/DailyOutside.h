#pragma once

#include <string_view>

#include "data/daily/ports/IDailyOutside.h"
#include "targets/ports/IKillTaskRecorder.h"

namespace sniper::app {

// The daily modules' calls into the running procedure and the screen, wired to the real
// components. Screens open through the default; analytics, the store review and the showroom's
// unlockable-gun query are not built yet and keep the do-nothing defaults.
class DailyOutside final : public data::IDailyOutside {
 public:
  bool IsMenuProcedureCurrent() const override;
  float GetScreenWidthPixels() const override;
};

// The soldiers' kills counted for the kill tasks of the task module of the registered data.
class KillTaskRecorder final : public targets::ports::IKillTaskRecorder {
 public:
  void AddTaskProgress(std::string_view taskName, int steps) override;
};

}  // namespace sniper::app
