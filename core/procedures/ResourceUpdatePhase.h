#pragma once

#include <cstdint>

#include "framework/procedure/ProcedureBase.h"

namespace sniper::procedures {

// Will download every resource the check marked, with progress on the update view. Until then a
// shell: it reads (and removes) the count and length the check left, and once the update is
// reported successful -> PreloadPhase; a reported failure is logged and keeps it here.
class ResourceUpdatePhase final : public framework::ProcedureBase {
 public:
  const char* Name() const override { return "ResourceUpdatePhase"; }
  void OnEnter(framework::ProcedureManager& owner) override;
  void OnUpdate(framework::ProcedureManager& owner, float elapsedSeconds, float realElapsedSeconds) override;

  void ReportResourceUpdateResult(bool success);
  std::int32_t GetUpdateCount() const { return m_UpdateCount; }
  std::int64_t GetTotalCompressedLength() const { return m_TotalCompressedLength; }

 private:
  bool m_Updated = false;
  std::int32_t m_UpdateCount = 0;
  std::int64_t m_TotalCompressedLength = 0;
};

}  // namespace sniper::procedures
