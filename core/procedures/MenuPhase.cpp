/*
 * Takes the next-level flag out of procedure data on entry, then waits for one of two exits. A
 * level start is latched and acted on in OnUpdate, whereas a gun resource request changes phase
 * inside the call. Both are refused with an error unless the menu is current.
 */
#include "core/procedures/MenuPhase.h"

#include "core/procedures/GunResourceCheckPhase.h"
#include "core/procedures/PhaseKeys.h"
#include "core/procedures/ResourceModeQuery.h"
#include "core/procedures/SceneLoadingPhase.h"
#include "engine/log/Log.h"
#include "framework/procedure/ProcedureManager.h"

namespace sniper::procedures {

void MenuPhase::OnEnter(framework::ProcedureManager& owner) {
  m_LevelStartHandled = false;
  m_AutoStartNextLevel = false;
  // The key is removed once read, so a later entry, such as one from GunResourceCheckPhase, does
  // not count the same request again.
  if (owner.HasData(PhaseKeys::kAutoStartNextLevel)) {
    m_AutoStartNextLevel = owner.GetBool(PhaseKeys::kAutoStartNextLevel);
    owner.RemoveData(PhaseKeys::kAutoStartNextLevel);
  }
}

void MenuPhase::ReportLevelStartRequested(std::int32_t sceneId) {
  if (m_Owner == nullptr || m_Owner->GetCurrentProcedure() != this) {
    engine::log::Error("MenuPhase: level start of scene {} while the menu is not current", sceneId);
    return;
  }
  m_Owner->SetInt(PhaseKeys::kNextSceneId, sceneId);
  m_LevelStartHandled = true;
}

bool MenuPhase::RequestGunResources() {
  if (m_Owner == nullptr || m_Owner->GetCurrentProcedure() != this) {
    engine::log::Error("MenuPhase: gun resources requested while the menu is not current");
    return false;
  }
  // Neither editor files nor a package nor an unspecified mode: only updatable resources have packs to fetch.
  if (!IsEditorResourceMode() && CurrentResourceMode() == core::ResourceMode::Updatable) {
    m_Owner->ChangeState<GunResourceCheckPhase>();
    return true;
  }
  // The callback is optional; when set, it has run by the time this returns false.
  if (m_OnGunResourcesReady) {
    m_OnGunResourcesReady();
  }
  return false;
}

void MenuPhase::OnUpdate(framework::ProcedureManager& owner, float, float) {
  if (m_LevelStartHandled) {
    owner.ChangeState<SceneLoadingPhase>();
  }
}

}  // namespace sniper::procedures
