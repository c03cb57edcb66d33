#pragma once

#include <string_view>

#include "data/daily/ports/IDailyOutside.h"
#include "targets/ports/IKillTaskRecorder.h"

namespace sniper::app {

class AdServices;

// The daily modules' calls into the running procedure, the screen, analytics and the store
// review, wired to the real components. Screens open through the default; the unlockable-gun
// query asks the showroom.
class DailyOutside final : public data::IDailyOutside {
 public:
  // Not owned; null: reports and the store review do nothing.
  void SetAdServices(AdServices* services) { m_Ads = services; }

  void RequestStoreReview() override;
  void ReportTaskCompleted(int taskKind) override;
  void ReportSignInClaimed(int day, bool multiplied) override;
  void ReportOnlineBoxClaimed(int boxId, int amount, bool byAd) override;
  void ReportOnlineBoxAdClaimed(int rowId, int amount) override;
  void ReportAirdropStarted() override;
  bool IsMenuProcedureCurrent() const override;
  bool HasUnlockableGun() const override;
  float GetScreenWidthPixels() const override;

 private:
  AdServices* m_Ads = nullptr;
};

// The soldiers' kills counted for the kill tasks of the task module of the registered data.
class KillTaskRecorder final : public targets::ports::IKillTaskRecorder {
 public:
  void AddTaskProgress(std::string_view taskName, int steps) override;
};

}  // namespace sniper::app
