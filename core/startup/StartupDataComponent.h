#pragma once

#include <filesystem>
#include <optional>
#include <string_view>
#include <utility>

#include "core/startup/BuildRecord.h"
#include "core/startup/IAppShell.h"
#include "core/startup/IAssetUpdateView.h"
#include "core/startup/ResourceMode.h"

namespace sniper::core {

// Start-up data of the start scene (GameManager::StartupData): the built-in build record, the
// update view that the version and resource phases use before any screen exists, and the
// resource mode the launch phase routes by (the command line's, else the build record's).
class StartupDataComponent {
 public:
  // Below the assets folder.
  static constexpr std::string_view kBuildRecordAsset = "config/build.json";

  StartupDataComponent() = default;
  StartupDataComponent(std::filesystem::path buildRecordPath, IAssetUpdateView* updateDialogTemplate)
      : m_BuildInfoJson(std::move(buildRecordPath)), m_UpdateDialogTemplate(updateDialogTemplate) {}

  // Configuration of the start scene, set before Init. The view is not owned.
  void SetBuildRecordPath(std::filesystem::path path) { m_BuildInfoJson = std::move(path); }
  void SetUpdateDialogTemplate(IAssetUpdateView* view) { m_UpdateDialogTemplate = view; }

  // Hides the update view and reads the build record. A record that is missing, empty or does
  // not parse logs one error and leaves the build info none (the defaults serve). A valid record
  // also sets the save cipher's key. Called once, by the launch phase on entry.
  void Init();

  // The command line's resource mode, which wins over the build record's.
  void SetResourceModeOverride(std::optional<ResourceMode> mode) { m_ResourceModeOverride = mode; }
  // The override, else the build record's mode, else editor.
  ResourceMode GetResourceMode() const;

  const std::optional<BuildRecord>& GetBuildInfo() const { return m_BuildInfo; }
  // The parsed record, or the built-in defaults when there is none.
  const BuildRecord& GetBuildInfoOrDefaults() const;
  IAssetUpdateView* GetUpdateDialogTemplate() const { return m_UpdateDialogTemplate; }

  // The application around the game (not owned); none in tests that do not need it.
  void SetAppShell(IAppShell* shell) { m_AppShell = shell; }
  IAppShell* GetAppShell() const { return m_AppShell; }

 private:
  std::filesystem::path m_BuildInfoJson;
  IAssetUpdateView* m_UpdateDialogTemplate = nullptr;
  IAppShell* m_AppShell = nullptr;
  std::optional<BuildRecord> m_BuildInfo;
  std::optional<ResourceMode> m_ResourceModeOverride;
};

}  // namespace sniper::core
