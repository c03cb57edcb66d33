/*
 * Restores the tutorial's stage and finished flag at load and writes them back through a writer
 * registered for the guidance slot. Stage changes touch memory only and reach the store when
 * SaveGuidance runs.
 */
#include "data/daily/GuidanceDataModule.h"

#include "core/utility/GameLog.h"
#include "data/level/LevelDataModule.h"
#include "data/progress/PlayerDataCenter.h"

namespace sniper::data {

void GuidanceDataModule::OnLoad() {
  // The defaults come first, so they stand when there is no store or the saved stage is rejected.
  m_Stage = TutorialStep::FirstEnterBattle;
  m_IsFinished = false;
  if (const PlayerDataCenter* store = Store()) {
    const std::int32_t stored = store->GetGuidanceStep();
    if (IsTutorialStep(stored)) {
      m_Stage = static_cast<TutorialStep>(stored);
    } else {
      core::GameLog::Error("GuidanceDataModule: the saved stage {} is no tutorial step; the tutorial starts over",
                           stored);
    }
    // Read even when the stage was rejected, so a finished tutorial stays finished.
    m_IsFinished = store->GetGuidanceDone();
  }
  // The writer captures this, which is why OnUnload has to remove it.
  SetWriter(ProgressWriterSlot::Guidance, [this](PlayerDataCenter& store) { SaveGuidance(store); });
}

void GuidanceDataModule::OnUnload() { RemoveWriter(ProgressWriterSlot::Guidance); }

void GuidanceDataModule::SetGuidanceStage(TutorialStep stage) {
  m_Stage = stage;
  if (stage == TutorialStep::Finish) {
    m_IsFinished = true;
  }
}

bool GuidanceDataModule::IsGuidanceFinished() const {
  const LevelDataModule* levels = Levels();
  // At level 2 this is true even with the flag unset; the flag itself is not changed.
  return m_IsFinished || (levels != nullptr && levels->GetCurrentLevelId() > 1);
}

void GuidanceDataModule::ShowPendingGuidance() {
  if (m_Stage == TutorialStep::DragShoot) {
    Outside().OpenScreen(core::UIFormId::UIGuidanceForm, TutorialStep::DragShoot);
  }
}

void GuidanceDataModule::SaveGuidance(PlayerDataCenter& store) const {
  store.SetGuidanceStep(static_cast<std::int32_t>(m_Stage));
  store.SetGuidanceDone(m_IsFinished);
}

}  // namespace sniper::data
