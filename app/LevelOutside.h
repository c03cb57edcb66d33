#pragma once

#include "data/level/ports/ILevelOutside.h"

namespace sniper::app {

// The level module's calls into screens, world sounds, tasks, the debug level clock, the hero
// bonus and the remote settings, wired to the real helpers. Interstitials, analytics and the
// daily queues are not built yet and keep the do-nothing defaults.
class LevelOutside final : public data::ILevelOutside {
 public:
  void OpenScreen(core::UIFormId form) override;
  std::optional<int> PlayWorldSound(core::SoundId sound) override;
  void AddTaskProgress(std::string_view taskName, int steps) override;
  void RecordLevelTime(int levelId, double spanSeconds, double battleSeconds) override;
  double GetHeroRewardValue() const override;
  int GetInterstitialMode() const override;
  float GetLevelGateValue() const override;
  const std::type_info* GetHitEffectLogicType() const override;
};

}  // namespace sniper::app
