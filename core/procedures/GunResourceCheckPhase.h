#pragma once

#include <cstdint>

#include "framework/procedure/ProcedureBase.h"

namespace sniper::procedures {

// Will check the optional gun and part resource packs the showroom needs. Until then a shell:
// once the check is reported, more than 0 to update -> GunResourceUpdatePhase, 0 -> MenuPhase.
class GunResourceCheckPhase final : public framework::ProcedureBase {
 public:
  const char* Name() const override { return "GunResourceCheckPhase"; }
  void OnEnter(framework::ProcedureManager& owner) override;
  void OnUpdate(framework::ProcedureManager& owner, float elapsedSeconds, float realElapsedSeconds) override;

  void ReportGunResourceCheck(std::int32_t updateCount);

 private:
  bool m_Checked = false;
  std::int32_t m_UpdateCount = 0;
};

}  // namespace sniper::procedures
