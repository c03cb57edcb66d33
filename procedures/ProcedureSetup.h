#pragma once

namespace sniper::framework {
class ProcedureManager;
}

namespace sniper::procedures {

// Adds the twelve phases, once, before the machine initialises them.
void AddAllPhases(framework::ProcedureManager& procedures);
// Initialises every phase and enters LaunchPhase. The registry (GameManager) must be filled first:
// phases read it while they initialise.
void StartProcedures(framework::ProcedureManager& procedures);

}  // namespace sniper::procedures
