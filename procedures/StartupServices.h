#pragma once

#include <string>
#include <string_view>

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

// A file of the game's own that is missing or damaged, told on the start-up dialog (the cause is
// already in the log). Each message takes what failed ("screens/UIBattleForm.json"); the dialog's
// text does not wrap, so the messages break their own lines.
inline constexpr const char* kDamagedFilesTitle = "Game files damaged";
// The game cannot go on: the button quits.
inline constexpr const char* kCannotGoOnMessage =
    "The game cannot go on:\n{} is missing or damaged.\nReinstalling the game mends this.";
// The game goes back to the menu: the button closes the dialog.
inline constexpr const char* kLevelUnplayableMessage =
    "This level cannot be played:\n{} is missing or damaged.\nReinstalling the game mends this.";
// Play goes on without the part: the button closes the dialog.
inline constexpr const char* kPartUnavailableMessage =
    "Part of the game is not available:\n{} is missing or damaged.\nReinstalling the game mends this.";
inline constexpr const char* kDamagedFilesQuit = "Quit";
inline constexpr const char* kDamagedFilesClose = "OK";
// False when there is no dialog to show it on.
bool ShowCannotGoOn(std::string_view what);
bool ShowLevelUnplayable(std::string_view what);
// A screen file that did not load: without the home menu the game cannot go on; any other screen
// is only missing from play.
bool ShowScreenFault(std::string_view assetPath);
bool IsHomeMenuScreen(std::string_view assetPath);
// A notice with a button that closes it; false when there is no dialog to show it on.
bool ShowNotice(std::string_view title, std::string_view message);

}  // namespace sniper::procedures
