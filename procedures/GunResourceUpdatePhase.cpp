/*
 * Runs one download of the gun packs, from entry to the return to the menu. Entry moves the
 * expected count and size from the procedure data into the progress tracker, shows the dialog and
 * starts the updater. The updater's callback and the dialog's buttons change no phase themselves:
 * they set m_UpdateDone or the kGunUpdateCancelled data node, and OnUpdate polls both and changes
 * to MenuPhase.
 */
#include "procedures/GunResourceUpdatePhase.h"

#include "core/GameManager.h"
#include "procedures/MenuPhase.h"
#include "procedures/PhaseKeys.h"
#include "procedures/ResourceUpdatePhase.h"
#include "procedures/StartupServices.h"
#include "core/startup/UpdateDialogParams.h"
#include "engine/log/Log.h"
#include "framework/datanode/DataNodeManager.h"
#include "framework/event/EventBus.h"
#include "framework/procedure/ProcedureManager.h"
#include "framework/resource/ResourceUpdater.h"

namespace sniper::procedures {

void GunResourceUpdatePhase::OnEnter(framework::ProcedureManager& owner) {
  // Cleared before StartDownload, so an outcome reported during that call is not overwritten.
  m_UpdateDone = false;
  // A download stopped earlier must not end this one at its first update.
  if (framework::DataNodeManager* nodes = core::GameManager::DataNode()) {
    nodes->SetBool(PhaseKeys::kGunUpdateCancelled, false);
  }
  m_Progress.Reset(owner.GetInt(PhaseKeys::kGunUpdateResourceCount),
                   owner.GetLong(PhaseKeys::kGunUpdateResourceTotalCompressedLength));
  // The totals are removed once Reset has read them, so a later entry cannot pick up this
  // download's numbers.
  owner.RemoveData(PhaseKeys::kGunUpdateResourceCount);
  owner.RemoveData(PhaseKeys::kGunUpdateResourceTotalCompressedLength);
  ShowDownloadDialog();
  StartDownload();
  if (framework::EventBus* bus = core::GameManager::Event()) {
    m_Progress.Subscribe(
        *bus, [this] { m_Progress.RefreshView(); }, [] { SetUpdateViewVisible(false); });
    m_Subscribed = true;
  }
}

void GunResourceUpdatePhase::ShowDownloadDialog() {
  core::UpdateDialogParams params;
  params.Mode = static_cast<std::int32_t>(core::UpdateDialogMode::CancelOnly);
  params.Title = kDownloadTitle;
  params.Message = kDownloadMessage;
  params.CancelText = kCancelText;
  params.CancelAction = [this] { CancelDownload(); };
  ShowUpdatePrompt(params);
}

void GunResourceUpdatePhase::StartDownload() {
  framework::ResourceUpdater* updater = ResourceUpdaterOrNull();
  // With no updater the dialog stays up; its cancel button still works, because CancelDownload
  // sets the flag with or without an updater.
  if (updater == nullptr) {
    engine::log::Error("GunResourceUpdatePhase: the resource component cannot update; nothing is downloaded");
    return;
  }
  // The callback holds a bare this, so the phase object has to outlive the download. The string
  // argument is ignored; only the success flag counts.
  updater->UpdateResources([this](const std::string&, bool success) { ReportGunResourceDownload(success); });
}

void GunResourceUpdatePhase::CancelDownload() {
  if (framework::ResourceUpdater* updater = ResourceUpdaterOrNull()) {
    updater->StopUpdateResources();
  }
  SetUpdateViewVisible(false);
  // The phase change waits for the next OnUpdate, which reads this flag.
  if (framework::DataNodeManager* nodes = core::GameManager::DataNode()) {
    nodes->SetBool(PhaseKeys::kGunUpdateCancelled, true);
  }
}

void GunResourceUpdatePhase::ReportGunResourceDownload(bool success) {
  if (success) {
    m_UpdateDone = true;
    SetUpdateViewVisible(false);
    return;
  }
  engine::log::Error(ResourceUpdatePhase::kFailedMessage);
  // Without this the player could be left on a hidden dialog with nothing to press.
  core::UpdateDialogParams params;
  params.Mode = static_cast<std::int32_t>(core::UpdateDialogMode::ConfirmAndCancel);
  params.Title = kFailedTitle;
  params.Message = kFailedMessage;
  params.ConfirmText = kRetryText;
  // Retry goes through StartDownload alone, so the progress totals set on entry are kept.
  params.ConfirmAction = [this] { StartDownload(); };
  params.CancelText = kCancelText;
  params.CancelAction = [this] { CancelDownload(); };
  ShowUpdatePrompt(params);
}

void GunResourceUpdatePhase::OnUpdate(framework::ProcedureManager& owner, float, float) {
  const framework::DataNodeManager* nodes = core::GameManager::DataNode();
  if (nodes != nullptr && nodes->GetBool(PhaseKeys::kGunUpdateCancelled)) {
    owner.ChangeState<MenuPhase>();
    return;
  }
  if (m_UpdateDone) {
    owner.ChangeState<MenuPhase>();
  }
}

void GunResourceUpdatePhase::OnLeave(framework::ProcedureManager&, bool) {
  SetUpdateViewVisible(false);
  framework::EventBus* bus = core::GameManager::Event();
  // After an entry without an event bus there is nothing to unsubscribe, and m_Subscribed records
  // that.
  if (m_Subscribed && bus != nullptr) {
    m_Progress.Unsubscribe(*bus);
  }
  m_Subscribed = false;
}

}  // namespace sniper::procedures
