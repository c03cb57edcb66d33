#pragma once

#include <cstdint>
#include <functional>
#include <utility>

#include "framework/procedure/ProcedureBase.h"

namespace sniper::procedures {

// Will run the home menu and its screens (fresh set-up when the data node MenuFreshEntry says
// so, starting the next level at once when the level asked for it). Until then a shell that
// follows the graph: a handled level-start request stores "NextSceneId" and the next update
// -> SceneLoadingPhase; RequestGunResources -> GunResourceCheckPhase at once.
class MenuPhase final : public framework::ProcedureBase {
 public:
  const char* Name() const override { return "MenuPhase"; }
  void OnInit(framework::ProcedureManager& owner) override { m_Owner = &owner; }
  void OnEnter(framework::ProcedureManager& owner) override;
  void OnUpdate(framework::ProcedureManager& owner, float elapsedSeconds, float realElapsedSeconds) override;

  // A level start with its scene: stored as "NextSceneId" for the scene loading phase.
  void ReportLevelStartRequested(std::int32_t sceneId);

  // Called by the gun showroom. Outside editor mode with updatable resources the phase changes
  // to the gun-resource check at once (true); otherwise the showroom is told at once that its
  // resources are ready and nothing changes (false). Also false, with one error, when the menu
  // is not the current phase.
  bool RequestGunResources();
  // The showroom's "resource update done", until the showroom is wired here.
  void SetOnGunResourcesReady(std::function<void()> callback) { m_OnGunResourcesReady = std::move(callback); }

  // Whether this entry came back from a level whose player asked for the next one.
  bool IsAutoStartNextLevel() const { return m_AutoStartNextLevel; }

 private:
  framework::ProcedureManager* m_Owner = nullptr;
  bool m_LevelStartHandled = false;
  bool m_AutoStartNextLevel = false;
  std::function<void()> m_OnGunResourcesReady;
};

}  // namespace sniper::procedures
