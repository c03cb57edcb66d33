#pragma once

#include "framework/procedure/ProcedureBase.h"

namespace sniper::procedures {

// Package mode: asks the resource component to initialise the resources packaged inside the app;
// once it reports completion -> PreloadPhase.
class ResourceInitPhase final : public framework::ProcedureBase {
 public:
  const char* Name() const override { return "ResourceInitPhase"; }
  void OnEnter(framework::ProcedureManager& owner) override;
  void OnUpdate(framework::ProcedureManager& owner, float elapsedSeconds, float realElapsedSeconds) override;

  void ReportResourceInitComplete() { m_InitDone = true; }

 private:
  bool m_InitDone = false;
};

}  // namespace sniper::procedures
