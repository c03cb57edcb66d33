/*
 * Entering moves the pending download's count and compressed size from the procedure data into the
 * progress tracker, shows the update view and asks the resource updater for the whole set. The
 * updater's callback sets a flag on success or opens the retry dialog on failure; it changes no
 * state itself. OnUpdate reads the flag and makes the change to the next phase.
 */
#include "procedures/ResourceUpdatePhase.h"

#include "core/GameManager.h"
#include "procedures/PhaseKeys.h"
#include "procedures/PreloadPhase.h"
#include "procedures/StartupServices.h"
#include "core/startup/UpdateDialogParams.h"
#include "engine/log/Log.h"
#include "framework/event/EventBus.h"
#include "framework/procedure/ProcedureManager.h"
#include "framework/resource/ResourceUpdater.h"

namespace sniper::procedures {

void ResourceUpdatePhase::OnEnter(framework::ProcedureManager& owner) {
  m_UpdateDone = false;
  // Both values are read before they are removed below; the tracker keeps the totals from here on.
  m_Progress.Reset(owner.GetInt(PhaseKeys::kUpdateResourceCount),
                   owner.GetLong(PhaseKeys::kUpdateResourceTotalCompressedLength));
  owner.RemoveData(PhaseKeys::kUpdateResourceCount);
  owner.RemoveData(PhaseKeys::kUpdateResourceTotalCompressedLength);
  // Subscribed before StartUpdate, so progress events of the first attempt already reach the
  // tracker.
  if (framework::EventBus* bus = core::GameManager::Event()) {
    m_Progress.Subscribe(*bus, [this] { m_Progress.RefreshView(); });
    m_Subscribed = true;
  }
  SetUpdateViewVisible(true);
  StartUpdate();
}

void ResourceUpdatePhase::StartUpdate() {
  framework::ResourceUpdater* updater = ResourceUpdaterOrNull();
  if (updater == nullptr) {
    engine::log::Error("ResourceUpdatePhase: the resource component cannot update; nothing is downloaded");
    return;
  }
  // The Retry button comes back here. m_UpdateDone stays false until an attempt succeeds, so
  // OnUpdate holds the phase during retries.
  updater->UpdateResources([this](const std::string&, bool success) { ReportResourceUpdateResult(success); });
}

void ResourceUpdatePhase::ReportResourceUpdateResult(bool success) {
  if (success) {
    m_UpdateDone = true;
    return;
  }
  engine::log::Error(kFailedMessage);
  core::UpdateDialogParams params;
  params.Mode = static_cast<std::int32_t>(core::UpdateDialogMode::ConfirmAndCancel);
  params.Title = kFailedTitle;
  params.Message = kFailedDialogMessage;
  params.ConfirmText = kRetryText;
  params.ConfirmAction = [this] { StartUpdate(); };
  params.CancelText = kQuitText;
  params.CancelAction = [] { QuitGame("ResourceUpdatePhase"); };
  ShowUpdatePrompt(params);
}

void ResourceUpdatePhase::OnUpdate(framework::ProcedureManager& owner, float, float) {
  if (m_UpdateDone) {
    owner.ChangeState<PreloadPhase>();
  }
}

void ResourceUpdatePhase::OnLeave(framework::ProcedureManager&, bool) {
  SetUpdateViewVisible(false);
  framework::EventBus* bus = core::GameManager::Event();
  // The bus is looked up afresh, since it may be gone by the time the phase is left.
  if (m_Subscribed && bus != nullptr) {
    m_Progress.Unsubscribe(*bus);
  }
  m_Subscribed = false;
}

}  // namespace sniper::procedures
