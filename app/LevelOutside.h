#pragma once

#include "data/level/ports/ILevelOutside.h"

namespace sniper::app {

class AdServices;

// The level module's calls into screens, world sounds, interstitials and analytics, tasks, the
// debug level clock, today's target queues, the hero bonus and the remote settings, wired to the
// real helpers.
class LevelOutside final : public data::ILevelOutside {
 public:
  // Not owned; null: no interstitial, no end-of-battle report, the queues left alone.
  void SetAdServices(AdServices* services) { m_Ads = services; }

  void ShowInterstitialAfterLevel() override;
  void ReportEndBattle(bool success) override;
  void OpenScreen(core::UIFormId form) override;
  std::optional<int> PlayWorldSound(core::SoundId sound) override;
  void AddTaskProgress(std::string_view taskName, int steps) override;
  void RecordLevelTime(int levelId, const std::vector<double>& aimSpans, double battleSeconds) override;
  double GetHeroRewardValue() const override;
  int GetInterstitialMode() const override;
  float GetLevelGateValue() const override;
  const std::type_info* GetHitEffectLogicType() const override;
  void ClearSecondTargetQueue() override;
  void ClearTargetQueues() override;

 private:
  AdServices* m_Ads = nullptr;
};

}  // namespace sniper::app
