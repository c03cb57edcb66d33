/*
 * Takes the scene id out of procedure data on entry and holds the level back until the scene is
 * reported loaded.
 */
#include "core/procedures/SceneLoadingPhase.h"

#include "core/procedures/LevelPhase.h"
#include "core/procedures/PhaseKeys.h"
#include "engine/log/Log.h"
#include "framework/procedure/ProcedureManager.h"

namespace sniper::procedures {

void SceneLoadingPhase::OnEnter(framework::ProcedureManager& owner) {
  m_SceneLoaded = false;
  if (!owner.HasData(PhaseKeys::kNextSceneId)) {
    // Logs but carries on: the read below then falls back to kNoScene, which is -1.
    engine::log::Error("SceneLoadingPhase: entered without \"{}\"", PhaseKeys::kNextSceneId);
  }
  m_SceneId = owner.GetInt(PhaseKeys::kNextSceneId, kNoScene);
  owner.RemoveData(PhaseKeys::kNextSceneId);
}

void SceneLoadingPhase::OnUpdate(framework::ProcedureManager& owner, float, float) {
  if (m_SceneLoaded) {
    owner.ChangeState<LevelPhase>();
  }
}

}  // namespace sniper::procedures
