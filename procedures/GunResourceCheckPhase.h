#pragma once

#include <cstdint>

#include "framework/procedure/ProcedureBase.h"

namespace sniper::procedures {

// Checks the optional gun and part packs on the extend update list, showing nothing. More than 0
// to update -> GunResourceUpdatePhase with the count and total compressed length in procedure
// data; 0 -> MenuPhase.
class GunResourceCheckPhase final : public framework::ProcedureBase {
 public:
  const char* Name() const override { return "GunResourceCheckPhase"; }
  void OnEnter(framework::ProcedureManager& owner) override;
  void OnUpdate(framework::ProcedureManager& owner, float elapsedSeconds, float realElapsedSeconds) override;

  // The check's answer (the resource component's callback ends here).
  void ReportGunResourceCheck(std::int32_t updateCount, std::int64_t totalCompressedLength = 0);

 private:
  bool m_CheckDone = false;
  bool m_NeedUpdate = false;
  std::int32_t m_UpdateCount = 0;
  std::int64_t m_UpdateSize = 0;
};

}  // namespace sniper::procedures
