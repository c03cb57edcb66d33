#pragma once

#include <cstdint>

#include "procedures/ResourceProgressTracker.h"
#include "framework/procedure/ProcedureBase.h"

namespace sniper::procedures {

// Downloads the optional gun packs the check found, with a cancellable dialog and progress on
// the start-up update view; the dialog hides once the first pack is in. The data node
// GunUpdateCancelled true, or the whole download done -> MenuPhase. Entering clears the flag, so
// a cancelled download does not end the next one. A failed download logs one
// error and shows a dialog to retry or stop.
class GunResourceUpdatePhase final : public framework::ProcedureBase {
 public:
  static constexpr const char* kDownloadTitle = "Downloading";
  static constexpr const char* kDownloadMessage = "Downloading the gun models...";
  static constexpr const char* kCancelText = "Cancel";
  static constexpr const char* kFailedTitle = "Download failed";
  static constexpr const char* kFailedMessage = "The gun models could not be downloaded.";
  static constexpr const char* kRetryText = "Retry";

  const char* Name() const override { return "GunResourceUpdatePhase"; }
  void OnEnter(framework::ProcedureManager& owner) override;
  void OnUpdate(framework::ProcedureManager& owner, float elapsedSeconds, float realElapsedSeconds) override;
  void OnLeave(framework::ProcedureManager& owner, bool isShutdown) override;

  // The whole download's outcome (the resource component's callback ends here).
  void ReportGunResourceDownload(bool success);
  // The dialog's cancel: stops the download, hides the view, sets GunUpdateCancelled.
  void CancelDownload();
  const ResourceProgressTracker& GetProgress() const { return m_Progress; }

 private:
  void ShowDownloadDialog();
  void StartDownload();

  bool m_UpdateDone = false;
  bool m_Subscribed = false;
  ResourceProgressTracker m_Progress;
};

}  // namespace sniper::procedures
