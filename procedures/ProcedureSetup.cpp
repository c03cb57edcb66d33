/*
 * Hands the manager one owned instance of each phase, then sets the machine running. AddAllPhases
 * has to run before StartProcedures, because the second step initialises what the first one added
 * and then enters a phase by its type.
 */
#include "procedures/ProcedureSetup.h"

#include <memory>

#include "procedures/GunResourceCheckPhase.h"
#include "procedures/GunResourceUpdatePhase.h"
#include "procedures/LaunchPhase.h"
#include "procedures/LevelPhase.h"
#include "procedures/MenuPhase.h"
#include "procedures/PreloadPhase.h"
#include "procedures/ResourceCheckPhase.h"
#include "procedures/ResourceInitPhase.h"
#include "procedures/ResourceUpdatePhase.h"
#include "procedures/SceneLoadingPhase.h"
#include "procedures/VersionCheckPhase.h"
#include "procedures/VersionUpdatePhase.h"
#include "framework/procedure/ProcedureManager.h"

namespace sniper::procedures {

// Phases name their successor by type, as in ChangeState<PreloadPhase>(), so a phase left out here
// could not be entered.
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
  // The type argument picks the first phase; its position in the list above does not matter.
  procedures.Start<LaunchPhase>();
}

}  // namespace sniper::procedures
