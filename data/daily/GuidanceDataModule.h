#pragma once

#include "data/daily/DailyDataModule.h"
#include "data/daily/TutorialStep.h"

namespace sniper::data {

// The tutorial's stage and whether it is finished ("GuidanceStage", "IsFinishGuidance").
class GuidanceDataModule final : public DailyDataModule {
 public:
  TutorialStep GetStage() const { return m_Stage; }
  // "Finish" also sets the finished flag, which is never cleared.
  void SetGuidanceStage(TutorialStep stage);
  // The flag, or a player past level 1.
  bool IsGuidanceFinished() const;
  // Opens the tutorial screen for the drag-to-shoot stage; nothing for the other stages.
  void ShowPendingGuidance();
  void SaveGuidance(PlayerDataCenter& store) const;

 protected:
  void OnLoad() override;
  void OnUnload() override;

 private:
  TutorialStep m_Stage = TutorialStep::FirstEnterBattle;
  bool m_IsFinished = false;
};

}  // namespace sniper::data
