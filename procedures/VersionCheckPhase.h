#pragma once

#include <optional>
#include <string>

#include "procedures/RemoteVersionRecord.h"
#include "core/startup/IAppShell.h"
#include "framework/procedure/ProcedureBase.h"

namespace sniper::procedures {

// Fetches the version record from the build record's address (its "{0}" filled with the
// platform name), keeps the player on a store dialog when the record demands another build,
// points the resource component at the record's download base address and asks whether the
// version list is outdated. Outdated -> VersionUpdatePhase with the four list figures in
// procedure data; current -> ResourceCheckPhase. A failed request or an unusable reply shows the
// one-button dialog that quits.
class VersionCheckPhase final : public framework::ProcedureBase {
 public:
  static constexpr const char* kDarwinPlatformName = "darwin";
  static constexpr const char* kDefaultPlatformName = "generic";

  static constexpr const char* kForceUpdateTitle = "New version";
  static constexpr const char* kForceUpdateMessage =
      "A new version of the game is out.\nPlease update to play on.";
  static constexpr const char* kForceUpdateConfirm = "Update";
  static constexpr const char* kForceUpdateCancel = "Quit";
  static constexpr const char* kNetworkErrorTitle = "Network error";
  static constexpr const char* kNetworkErrorMessage =
      "The game cannot reach its server.\nPlease check the connection\nand start the game again.";
  static constexpr const char* kNetworkErrorConfirm = "Quit";

  const char* Name() const override { return "VersionCheckPhase"; }
  void OnEnter(framework::ProcedureManager& owner) override;
  void OnUpdate(framework::ProcedureManager& owner, float elapsedSeconds, float realElapsedSeconds) override;
  void OnLeave(framework::ProcedureManager& owner, bool isShutdown) override;

  // The platform part of the version address; none for a platform the game does not support.
  static std::optional<std::string> GetPlatformName(core::RuntimePlatform platform);

  // The handlers of this phase's own web request.
  void OnVersionReply(const std::string& bytes);
  void OnVersionRequestFailed(const std::string& errorMessage);

  bool IsCheckDone() const { return m_CheckDone; }
  bool IsVersionListOutdated() const { return m_VersionListOutdated; }
  const std::optional<RemoteVersionRecord>& GetVersion() const { return m_Version; }
  // The address asked on the last entry (empty when none was asked).
  const std::string& GetRequestedAddress() const { return m_RequestedAddress; }

 private:
  void Subscribe();
  void Unsubscribe();
  void ShowForceUpdateDialog();
  void ShowNetworkErrorDialog();

  bool m_CheckDone = false;
  bool m_VersionListOutdated = false;
  std::optional<RemoteVersionRecord> m_Version;
  bool m_Subscribed = false;
  std::string m_RequestedAddress;
};

}  // namespace sniper::procedures
