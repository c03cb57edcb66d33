#pragma once

#include "framework/procedure/ProcedureBase.h"

namespace sniper::procedures {

// Will download the optional gun resource packs with progress on the update view, the player
// able to stop it. Until then a shell: the data node GunUpdateCancelled true, or a reported
// download success -> MenuPhase; a reported failure is logged and keeps it here until the
// player stops the update.
class GunResourceUpdatePhase final : public framework::ProcedureBase {
 public:
  const char* Name() const override { return "GunResourceUpdatePhase"; }
  void OnEnter(framework::ProcedureManager& owner) override;
  void OnUpdate(framework::ProcedureManager& owner, float elapsedSeconds, float realElapsedSeconds) override;

  void ReportGunResourceDownload(bool success);

 private:
  bool m_Downloaded = false;
};

}  // namespace sniper::procedures
