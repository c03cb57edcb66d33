/*
 * These helpers look up the start-up view, the application and the resource updater in the
 * registry on each call and pass on null when a link is missing. The dialog functions build on
 * them: each picks a text and a button, then goes through ShowOneButtonDialog, which reports false
 * if there is no view. Whether the button quits the game or just hides the view is decided by one
 * flag handed down to it.
 */
#include "procedures/StartupServices.h"

#include <fmt/format.h>

#include "core/GameManager.h"
#include "core/screens/UIHelper.h"
#include "core/startup/IAppShell.h"
#include "core/startup/IAssetUpdateView.h"
#include "core/startup/StartupDataComponent.h"
#include "core/startup/UpdateDialogParams.h"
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

namespace {

// The quit flag picks both the button's label and its action, so the two cannot disagree. Neither
// action captures anything; the view or the application is looked up when the button is pressed,
// so no pointer is held while the dialog is open.
bool ShowOneButtonDialog(std::string_view title, std::string message, bool quit) {
  core::IAssetUpdateView* view = StartupUpdateView();
  if (view == nullptr) {
    return false;
  }
  core::UpdateDialogParams params;
  params.Mode = static_cast<std::int32_t>(core::UpdateDialogMode::ConfirmOnly);
  params.Title = std::string(title);
  params.Message = std::move(message);
  params.ConfirmText = quit ? kDamagedFilesQuit : kDamagedFilesClose;
  if (quit) {
    params.ConfirmAction = [] { QuitGame("the damaged-files dialog"); };
  } else {
    params.ConfirmAction = [] { SetUpdateViewVisible(false); };
  }
  view->ShowUpdatePrompt(params);
  return true;
}

bool ShowDamagedFiles(const char* message, std::string_view what, bool quit) {
  // The template is chosen at run time, so fmt::runtime skips the compile-time check and each
  // message must fit a single argument. With kLevelUnplayableMessage and "the level's scene", the
  // second line reads "the level's scene is missing or damaged."
  return ShowOneButtonDialog(kDamagedFilesTitle, fmt::format(fmt::runtime(message), what), quit);
}

}  // namespace

bool ShowNotice(std::string_view title, std::string_view message) {
  return ShowOneButtonDialog(title, std::string(message), false);
}

bool ShowCannotGoOn(std::string_view what) { return ShowDamagedFiles(kCannotGoOnMessage, what, true); }

bool ShowLevelUnplayable(std::string_view what) { return ShowDamagedFiles(kLevelUnplayableMessage, what, false); }

bool IsHomeMenuScreen(std::string_view assetPath) {
  const core::ports::IUIFormCatalog* catalog = core::UIHelper::GetFormCatalog();
  // Without a catalog, or without an entry for the home menu, this gives false, and
  // ShowScreenFault then treats the screen as an ordinary one.
  const std::optional<core::ports::UIFormInfo> menu =
      catalog != nullptr ? catalog->FindUIForm(core::UIFormId::UIHomeMenuForm) : std::nullopt;
  return menu && menu->assetPath == assetPath;
}

bool ShowScreenFault(std::string_view assetPath) {
  const bool isMenu = IsHomeMenuScreen(assetPath);
  // The home menu's path gives the cannot-go-on text with a Quit button; another screen's path
  // gives the part-unavailable text with an OK button.
  return ShowDamagedFiles(isMenu ? kCannotGoOnMessage : kPartUnavailableMessage, assetPath, isMenu);
}

}  // namespace sniper::procedures
