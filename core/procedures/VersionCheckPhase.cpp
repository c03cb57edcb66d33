/*
 * Keeps the latest reported outcome and lets OnUpdate act on it, so the reports themselves change
 * no phase.
 */
#include "core/procedures/VersionCheckPhase.h"

#include "core/procedures/PhaseKeys.h"
#include "core/procedures/ResourceCheckPhase.h"
#include "core/procedures/VersionUpdatePhase.h"
#include "framework/procedure/ProcedureManager.h"

namespace sniper::procedures {

void VersionCheckPhase::OnEnter(framework::ProcedureManager&) {
  m_Outcome = Outcome::Waiting;
}

void VersionCheckPhase::ReportVersionUpdateNeeded(const VersionListInfo& info) {
  // Copied, since the caller's object need not live until OnUpdate reads the numbers.
  m_Info = info;
  m_Outcome = Outcome::UpdateNeeded;
}

void VersionCheckPhase::ReportVersionListCurrent() {
  m_Outcome = Outcome::Current;
}

void VersionCheckPhase::ReportVersionCheckFailed() {
  m_Outcome = Outcome::Failed;
}

void VersionCheckPhase::OnUpdate(framework::ProcedureManager& owner, float, float) {
  switch (m_Outcome) {
    case Outcome::UpdateNeeded:
      // VersionUpdatePhase clears these four keys when it is entered, so they are written before
      // the change of state.
      owner.SetInt(PhaseKeys::kVersionListLength, m_Info.length);
      owner.SetInt(PhaseKeys::kVersionListHashCode, m_Info.hashCode);
      owner.SetInt(PhaseKeys::kVersionListCompressedLength, m_Info.compressedLength);
      owner.SetInt(PhaseKeys::kVersionListCompressedHashCode, m_Info.compressedHashCode);
      owner.ChangeState<VersionUpdatePhase>();
      return;
    case Outcome::Current:
      owner.ChangeState<ResourceCheckPhase>();
      return;
    // Both stay here; after a failure a later report can still replace the outcome and move the
    // flow on.
    case Outcome::Waiting:
    case Outcome::Failed:
      return;
  }
}

}  // namespace sniper::procedures
