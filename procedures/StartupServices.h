#pragma once

#include <string>

namespace sniper::core {
class IAppShell;
class IAssetUpdateView;
struct UpdateDialogParams;
}  // namespace sniper::core
namespace sniper::framework {
class ResourceUpdater;
}

namespace sniper::procedures {

// What the start-up phases reach through the registry; each may be none.
core::IAssetUpdateView* StartupUpdateView();
core::IAppShell* AppShell();
framework::ResourceUpdater* ResourceUpdaterOrNull();

// Each does nothing when the start scene has no update view.
void ShowUpdatePrompt(const core::UpdateDialogParams& params);
void SetUpdateViewVisible(bool visible);
// Ends the game through the application; logs one error when there is none to ask.
void QuitGame(const char* who);

}  // namespace sniper::procedures
