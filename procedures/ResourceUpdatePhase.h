#pragma once

#include <cstdint>
#include <string>

#include "procedures/ResourceProgressTracker.h"
#include "framework/procedure/ProcedureBase.h"

namespace sniper::procedures {

// Downloads every resource the check marked, at once, with progress on the start-up update view;
// once the whole update succeeded -> PreloadPhase. A failed update logs one error and offers a
// retry dialog whose other button quits.
class ResourceUpdatePhase final : public framework::ProcedureBase {
 public:
  static constexpr const char* kFailedMessage = "ResourceUpdatePhase: the resource update failed";
  static constexpr const char* kFailedTitle = "Update failed";
  static constexpr const char* kFailedDialogMessage = "Some game data could not be downloaded.";
  static constexpr const char* kRetryText = "Retry";
  static constexpr const char* kQuitText = "Quit";

  const char* Name() const override { return "ResourceUpdatePhase"; }
  void OnEnter(framework::ProcedureManager& owner) override;
  void OnUpdate(framework::ProcedureManager& owner, float elapsedSeconds, float realElapsedSeconds) override;
  void OnLeave(framework::ProcedureManager& owner, bool isShutdown) override;

  // The whole update's outcome (the resource component's callback ends here).
  void ReportResourceUpdateResult(bool success);
  std::int32_t GetUpdateCount() const { return m_Progress.GetUpdateCount(); }
  std::int64_t GetTotalCompressedLength() const { return m_Progress.GetUpdateSize(); }
  const ResourceProgressTracker& GetProgress() const { return m_Progress; }

 private:
  void StartUpdate();

  bool m_UpdateDone = false;
  bool m_Subscribed = false;
  ResourceProgressTracker m_Progress;
};

}  // namespace sniper::procedures
