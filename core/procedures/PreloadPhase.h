#pragma once

#include "framework/procedure/ProcedureBase.h"

namespace sniper::procedures {

// Will load every data table, the configuration and each map theme's layout rows, then load the
// data modules, check the daily reset, set up analytics and advertisements, and on leaving start
// the gun showroom and the trial guns. Until then a shell that starts no loads, so its first
// update already has every load done -> MenuPhase.
class PreloadPhase final : public framework::ProcedureBase {
 public:
  const char* Name() const override { return "PreloadPhase"; }
  void OnEnter(framework::ProcedureManager& owner) override;
  void OnUpdate(framework::ProcedureManager& owner, float elapsedSeconds, float realElapsedSeconds) override;

  int GetPendingLoads() const { return m_PendingLoads; }

 private:
  int m_PendingLoads = 0;
};

}  // namespace sniper::procedures
