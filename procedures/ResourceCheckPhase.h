#pragma once

#include <cstdint>

#include "framework/procedure/ProcedureBase.h"

namespace sniper::procedures {

// Asks the resource component which resources need downloading against the version list. More
// than 0 -> ResourceUpdatePhase with the count and total compressed length in procedure data;
// 0 -> PreloadPhase.
class ResourceCheckPhase final : public framework::ProcedureBase {
 public:
  const char* Name() const override { return "ResourceCheckPhase"; }
  void OnEnter(framework::ProcedureManager& owner) override;
  void OnUpdate(framework::ProcedureManager& owner, float elapsedSeconds, float realElapsedSeconds) override;

  // The check's answer (the resource component's callback ends here).
  void ReportResourceCheck(std::int32_t updateCount, std::int64_t totalCompressedLength);

 private:
  bool m_CheckDone = false;
  bool m_NeedUpdate = false;
  std::int32_t m_UpdateCount = 0;
  std::int64_t m_UpdateSize = 0;
};

}  // namespace sniper::procedures
