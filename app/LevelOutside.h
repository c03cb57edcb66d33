#pragma once

#include "data/level/ports/ILevelOutside.h"

namespace sniper::app {

// The level module's calls into screens, world sounds, the hero bonus and the remote settings,
// wired to the real helpers. Interstitials, analytics, tasks and the daily queues are not built
// yet and keep the do-nothing defaults.
class LevelOutside final : public data::ILevelOutside {
 public:
  void OpenScreen(core::UIFormId form) override;
  std::optional<int> PlayWorldSound(core::SoundId sound) override;
  double GetHeroRewardValue() const override;
  int GetInterstitialMode() const override;
  float GetLevelGateValue() const override;
  const std::type_info* GetHitEffectLogicType() const override;
};

}  // namespace sniper::app
