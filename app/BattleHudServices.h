#pragma once

#include "level/battle/IBattleHudServices.h"

namespace sniper::app {

// The battle screen's services in the real game: the base component's debug switch, the tutorial
// of the guidance module and the coin box's decorative coin burst. The trial gun and its picture
// belong to the trial-gun and showroom work and keep the interface's answers ("none") until then.
class BattleHudServices final : public level::IBattleHudServices {
 public:
  bool IsOpenGM() const override;
  bool IsGuidanceFinished() const override;
  void SetGuidanceStage(int stage) override;
  void ShowPendingGuidance() override;
  void FlyCoinsFromWorld(double amount, int iconCount, const glm::vec3& position, float spread) override;
};

}  // namespace sniper::app
