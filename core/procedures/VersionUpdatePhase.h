#pragma once

#include <cstdint>

#include "framework/procedure/ProcedureBase.h"

namespace sniper::procedures {

// Will download the version list described by the four numbers the version check left in
// procedure data (read and removed on entry). Until then a shell: a reported download success
// -> ResourceCheckPhase; a failure keeps it here.
class VersionUpdatePhase final : public framework::ProcedureBase {
 public:
  const char* Name() const override { return "VersionUpdatePhase"; }
  void OnEnter(framework::ProcedureManager& owner) override;
  void OnUpdate(framework::ProcedureManager& owner, float elapsedSeconds, float realElapsedSeconds) override;

  void ReportVersionListDownloaded(bool success);
  std::int32_t GetVersionListLength() const { return m_VersionListLength; }

 private:
  bool m_Downloaded = false;
  std::int32_t m_VersionListLength = 0;
};

}  // namespace sniper::procedures
