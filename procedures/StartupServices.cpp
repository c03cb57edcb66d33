#include "procedures/StartupServices.h"

#include "core/GameManager.h"
#include "core/startup/IAppShell.h"
#include "core/startup/IAssetUpdateView.h"
#include "core/startup/StartupDataComponent.h"
#include "engine/log/Log.h"
#include "framework/resource/ResourceManager.h"

namespace sniper::procedures {

core::IAssetUpdateView* StartupUpdateView() {
  const core::StartupDataComponent* startup = core::GameManager::StartupData();
  return startup != nullptr ? startup->GetUpdateDialogTemplate() : nullptr;
}

core::IAppShell* AppShell() {
  const core::StartupDataComponent* startup = core::GameManager::StartupData();
  return startup != nullptr ? startup->GetAppShell() : nullptr;
}

framework::ResourceUpdater* ResourceUpdaterOrNull() {
  framework::ResourceManager* resource = core::GameManager::Resource();
  return resource != nullptr ? resource->GetUpdater() : nullptr;
}

void ShowUpdatePrompt(const core::UpdateDialogParams& params) {
  if (core::IAssetUpdateView* view = StartupUpdateView()) {
    view->ShowUpdatePrompt(params);
  }
}

void SetUpdateViewVisible(bool visible) {
  if (core::IAssetUpdateView* view = StartupUpdateView()) {
    view->SetVisible(visible);
  }
}

void QuitGame(const char* who) {
  if (core::IAppShell* shell = AppShell()) {
    shell->Quit();
    return;
  }
  engine::log::Error("{}: there is no application to quit", who);
}

}  // namespace sniper::procedures
