/*
 * Registers the phases of the game's flow with the procedure manager and starts the first one.
 * AddAllPhases has to run before StartProcedures, because the start names LaunchPhase by type and
 * needs it registered.
 */
#include "core/procedures/ProcedureSetup.h"

#include <memory>

#include "core/procedures/GunResourceCheckPhase.h"
#include "core/procedures/GunResourceUpdatePhase.h"
#include "core/procedures/LaunchPhase.h"
#include "core/procedures/LevelPhase.h"
#include "core/procedures/MenuPhase.h"
#include "core/procedures/PreloadPhase.h"
#include "core/procedures/ResourceCheckPhase.h"
#include "core/procedures/ResourceInitPhase.h"
#include "core/procedures/ResourceUpdatePhase.h"
#include "core/procedures/SceneLoadingPhase.h"
#include "core/procedures/VersionCheckPhase.h"
#include "core/procedures/VersionUpdatePhase.h"
#include "framework/procedure/ProcedureManager.h"

namespace sniper::procedures {

// Each phase is passed as a unique_ptr, so ownership moves to the manager. A new phase needs a
// line here before another can name it in ChangeState; targets are picked by type, not by their
// place in this list.
void AddAllPhases(framework::ProcedureManager& procedures) {
  procedures.Add(std::make_unique<LaunchPhase>());
  procedures.Add(std::make_unique<VersionCheckPhase>());
  procedures.Add(std::make_unique<VersionUpdatePhase>());
  procedures.Add(std::make_unique<ResourceInitPhase>());
  procedures.Add(std::make_unique<ResourceCheckPhase>());
  procedures.Add(std::make_unique<ResourceUpdatePhase>());
  procedures.Add(std::make_unique<PreloadPhase>());
  procedures.Add(std::make_unique<MenuPhase>());
  procedures.Add(std::make_unique<GunResourceCheckPhase>());
  procedures.Add(std::make_unique<GunResourceUpdatePhase>());
  procedures.Add(std::make_unique<SceneLoadingPhase>());
  procedures.Add(std::make_unique<LevelPhase>());
}

void StartProcedures(framework::ProcedureManager& procedures) {
  procedures.Initialize();
  // From here on the phases move the flow themselves by calling ChangeState.
  procedures.Start<LaunchPhase>();
}

}  // namespace sniper::procedures
