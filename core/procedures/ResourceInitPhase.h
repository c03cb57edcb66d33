#pragma once

#include "framework/procedure/ProcedureBase.h"

namespace sniper::procedures {

// Will initialise the resources packaged inside the app (package mode). Until then a shell:
// once initialisation is reported complete -> PreloadPhase.
class ResourceInitPhase final : public framework::ProcedureBase {
 public:
  const char* Name() const override { return "ResourceInitPhase"; }
  void OnEnter(framework::ProcedureManager& owner) override;
  void OnUpdate(framework::ProcedureManager& owner, float elapsedSeconds, float realElapsedSeconds) override;

  void ReportResourceInitComplete() { m_InitComplete = true; }

 private:
  bool m_InitComplete = false;
};

}  // namespace sniper::procedures
