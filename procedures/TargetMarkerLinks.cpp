/*
 * Two thin adapters join the target markers to the level: one answers whether a level runs and
 * where a world point lies on the scope's screen, the other forwards show and hide requests. Both
 * look their targets up on each call and hold no pointer to a phase, camera or component.
 */
#include "procedures/TargetMarkerLinks.h"

#include "core/GameManager.h"
#include "core/indicator/TargetIndicatorComponent.h"
#include "procedures/LevelPhase.h"
#include "engine/camera/Camera.h"
#include "engine/scene/GameObject.h"
#include "framework/procedure/ProcedureManager.h"
#include "level/ILevelCamera.h"

namespace sniper::procedures {

bool LevelMarkerView::IsLevelRunning() const {
  return m_Procedures.GetCurrentAs<LevelPhase>() != nullptr;
}

std::optional<glm::vec3> LevelMarkerView::ScopeWorldToScreen(const glm::vec3& worldPoint) const {
  // Each link may be missing, for instance outside a level, and a null passes down the chain to
  // one test at the end.
  const LevelPhase* phase = m_Procedures.GetCurrentAs<LevelPhase>();
  const level::ILevelCamera* rig = phase != nullptr ? phase->GetCameraController() : nullptr;
  const engine::GameObject* node = rig != nullptr ? rig->GetScopeCameraNode().Get() : nullptr;
  const engine::Camera* camera = node != nullptr ? node->GetComponent<engine::Camera>() : nullptr;
  if (camera == nullptr) {
    return std::nullopt;
  }
  return camera->WorldToScreenPoint(worldPoint);
}

void TargetIndicatorRelay::ShowIndicator(engine::ObjectHandle anchor, bool isHuman) {
  if (core::TargetIndicatorComponent* indicators = core::GameManager::TargetIndicator()) {
    indicators->ShowIndicator(anchor, isHuman);
  }
}

void TargetIndicatorRelay::HideIndicator(engine::ObjectHandle anchor) {
  if (core::TargetIndicatorComponent* indicators = core::GameManager::TargetIndicator()) {
    indicators->HideIndicator(anchor);
  }
}

}  // namespace sniper::procedures
