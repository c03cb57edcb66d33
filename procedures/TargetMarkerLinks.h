#pragma once

#include "core/ports/ITargetMarkerView.h"
#include "targets/ports/ITargetIndicator.h"

namespace sniper::framework {
class ProcedureManager;
}

namespace sniper::procedures {

// The level side of the target markers: the level phase is the procedure that moves them, and its
// camera controller's scope camera is the view they follow.
class LevelMarkerView final : public core::ports::ITargetMarkerView {
 public:
  explicit LevelMarkerView(const framework::ProcedureManager& procedures) : m_Procedures(procedures) {}
  bool IsLevelRunning() const override;
  std::optional<glm::vec3> ScopeWorldToScreen(const glm::vec3& worldPoint) const override;

 private:
  const framework::ProcedureManager& m_Procedures;
};

// Hands the targets' marker requests to the registry's TargetIndicatorComponent (none: ignored).
class TargetIndicatorRelay final : public targets::ports::ITargetIndicator {
 public:
  void ShowIndicator(engine::ObjectHandle anchor, bool isHuman) override;
  void HideIndicator(engine::ObjectHandle anchor) override;
};

}  // namespace sniper::procedures
