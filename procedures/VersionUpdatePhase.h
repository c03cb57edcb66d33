#pragma once

#include <cstdint>
#include <string>

#include "framework/procedure/ProcedureBase.h"
#include "framework/resource/ResourceUpdater.h"

namespace sniper::procedures {

// Downloads the version list described by the four figures the version check left in procedure
// data (read and removed on entry); once it is stored -> ResourceCheckPhase. A failed download
// (unreachable, or a list whose length or hash does not match) logs one error and offers a
// retry dialog whose other button quits.
class VersionUpdatePhase final : public framework::ProcedureBase {
 public:
  struct ListFigures {
    std::int32_t length = 0;
    std::int32_t hashCode = 0;
    std::int32_t compressedLength = 0;
    std::int32_t compressedHashCode = 0;
    bool operator==(const ListFigures&) const = default;
  };

  static constexpr const char* kFailedTitle = "Update failed";
  static constexpr const char* kFailedMessage = "The game data could not be downloaded.";
  static constexpr const char* kRetryText = "Retry";
  static constexpr const char* kQuitText = "Quit";

  const char* Name() const override { return "VersionUpdatePhase"; }
  void OnInit(framework::ProcedureManager& owner) override;
  void OnEnter(framework::ProcedureManager& owner) override;
  void OnUpdate(framework::ProcedureManager& owner, float elapsedSeconds, float realElapsedSeconds) override;

  // The download's outcome (the resource component's callbacks end here).
  void ReportVersionListDownloaded(bool success, const std::string& errorMessage = {});
  const ListFigures& GetListFigures() const { return m_Figures; }
  bool IsListUpdated() const { return m_ListUpdated; }

 private:
  void RequestDownload();

  bool m_ListUpdated = false;
  ListFigures m_Figures;
  framework::UpdateVersionListCallbacks m_ListCallbacks;
};

}  // namespace sniper::procedures
