/*
 * Passes the version list's four figures to the resource updater and waits for its callbacks to
 * report the outcome. Success just raises a flag, which OnUpdate turns into the change to
 * ResourceCheckPhase; failure opens a dialog whose confirm button requests the same download
 * again. The callbacks are built in OnInit, so it must run before OnEnter makes the first request.
 */
#include "procedures/VersionUpdatePhase.h"

#include "procedures/PhaseKeys.h"
#include "procedures/ResourceCheckPhase.h"
#include "procedures/StartupServices.h"
#include "core/startup/UpdateDialogParams.h"
#include "engine/log/Log.h"
#include "framework/procedure/ProcedureManager.h"

namespace sniper::procedures {

void VersionUpdatePhase::OnInit(framework::ProcedureManager&) {
  m_ListCallbacks.success = [this] { ReportVersionListDownloaded(true); };
  m_ListCallbacks.failure = [this](const std::string& errorMessage) {
    ReportVersionListDownloaded(false, errorMessage);
  };
}

void VersionUpdatePhase::OnEnter(framework::ProcedureManager& owner) {
  // Cleared on each entry; a flag left from an earlier visit would make OnUpdate leave at once.
  m_ListUpdated = false;
  m_Figures.length = owner.GetInt(PhaseKeys::kVersionListLength);
  m_Figures.hashCode = owner.GetInt(PhaseKeys::kVersionListHashCode);
  m_Figures.compressedLength = owner.GetInt(PhaseKeys::kVersionListCompressedLength);
  m_Figures.compressedHashCode = owner.GetInt(PhaseKeys::kVersionListCompressedHashCode);
  RequestDownload();
  // The keys can go now because m_Figures keeps its own copy, which a retry reads instead of
  // procedure data.
  owner.RemoveData(PhaseKeys::kVersionListLength);
  owner.RemoveData(PhaseKeys::kVersionListHashCode);
  owner.RemoveData(PhaseKeys::kVersionListCompressedLength);
  owner.RemoveData(PhaseKeys::kVersionListCompressedHashCode);
}

void VersionUpdatePhase::RequestDownload() {
  framework::ResourceUpdater* updater = ResourceUpdaterOrNull();
  if (updater == nullptr) {
    engine::log::Error(
        "VersionUpdatePhase: the resource component cannot update; the version list is not fetched");
    return;
  }
  updater->UpdateVersionList(m_Figures.length, m_Figures.hashCode, m_Figures.compressedLength,
                             m_Figures.compressedHashCode, m_ListCallbacks);
}

void VersionUpdatePhase::ReportVersionListDownloaded(bool success, const std::string& errorMessage) {
  if (success) {
    m_ListUpdated = true;
    return;
  }
  engine::log::Error("VersionUpdatePhase: the version list download failed ({})", errorMessage);
  core::UpdateDialogParams params;
  params.Mode = static_cast<std::int32_t>(core::UpdateDialogMode::ConfirmAndCancel);
  params.Title = kFailedTitle;
  params.Message = kFailedMessage;
  params.ConfirmText = kRetryText;
  // The view is hidden before the new request, so a failure reported at once can show its prompt
  // again without being hidden afterwards.
  params.ConfirmAction = [this] {
    SetUpdateViewVisible(false);
    RequestDownload();
  };
  params.CancelText = kQuitText;
  params.CancelAction = [] { QuitGame("VersionUpdatePhase"); };
  ShowUpdatePrompt(params);
}

void VersionUpdatePhase::OnUpdate(framework::ProcedureManager& owner, float, float) {
  if (m_ListUpdated) {
    owner.ChangeState<ResourceCheckPhase>();
  }
}

}  // namespace sniper::procedures
