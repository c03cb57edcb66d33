#pragma once

#include "data/level/ports/ILevelOutside.h"

namespace sniper::app {

class AdServices;

// The level module's calls into screens, world sounds, interstitials and analytics, tasks, the
// debug level clock, the hero bonus and the remote settings, wired to the real helpers. The daily
// queues are not built yet and keep the do-nothing defaults.
class LevelOutside final : public data::ILevelOutside {
 public:
  // Not owned; null: no interstitial and no end-of-battle report.
  void SetAdServices(AdServices* services) { m_Ads = services; }

  void ShowInterstitialAfterLevel() override;
  void ReportEndBattle(bool success) override;
  void OpenScreen(core::UIFormId form) override;
  std::optional<int> PlayWorldSound(core::SoundId sound) override;
  void AddTaskProgress(std::string_view taskName, int steps) override;
  void RecordLevelTime(int levelId, double spanSeconds, double battleSeconds) override;
  double GetHeroRewardValue() const override;
  int GetInterstitialMode() const override;
  float GetLevelGateValue() const override;
  const std::type_info* GetHitEffectLogicType() const override;

 private:
  AdServices* m_Ads = nullptr;
};

}  // namespace sniper::app
