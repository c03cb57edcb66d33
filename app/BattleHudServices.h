#pragma once

#include "level/battle/IBattleHudServices.h"

namespace sniper::app {

// The battle screen's services in the real game: the base component's debug switch, the tutorial
// of the guidance module, the trial gun in use and the coin box's decorative coin burst. The gun's
// picture belongs to the showroom and keeps the interface's answer ("none") until then.
class BattleHudServices final : public level::IBattleHudServices {
 public:
  bool IsOpenGM() const override;
  bool IsGuidanceFinished() const override;
  void SetGuidanceStage(int stage) override;
  void ShowPendingGuidance() override;
  // Its name and its scope: the gun's own plus what the trial parts add.
  std::optional<TrialGun> GetCurrentTrialGun() const override;
  void FlyCoinsFromWorld(double amount, int iconCount, const glm::vec3& position, float spread) override;
};

}  // namespace sniper::app
