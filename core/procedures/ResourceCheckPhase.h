#pragma once

#include <cstdint>

#include "framework/procedure/ProcedureBase.h"

namespace sniper::procedures {

// Will check which resources need updating against the version list. Until then a shell that
// follows the graph once the check is reported: more than 0 to update -> ResourceUpdatePhase
// with the count and total compressed length in procedure data; 0 -> PreloadPhase.
class ResourceCheckPhase final : public framework::ProcedureBase {
 public:
  const char* Name() const override { return "ResourceCheckPhase"; }
  void OnEnter(framework::ProcedureManager& owner) override;
  void OnUpdate(framework::ProcedureManager& owner, float elapsedSeconds, float realElapsedSeconds) override;

  void ReportResourceCheck(std::int32_t updateCount, std::int64_t totalCompressedLength);

 private:
  bool m_Checked = false;
  std::int32_t m_UpdateCount = 0;
  std::int64_t m_TotalCompressedLength = 0;
};

}  // namespace sniper::procedures
