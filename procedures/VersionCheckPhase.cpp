/*
 * Entering builds the version address for the platform and sends one web request; the reply is
 * parsed, checked against the installed build and used to set up the resource updater. Success
 * sets m_CheckDone, and OnUpdate then goes on to the version list update or straight to the
 * resource check. A failure along the way leaves m_CheckDone false, so the phase stays where it
 * is, in most cases behind a dialog. Web events go out to every subscriber, so replies are matched
 * to this phase by the user data sent with the request.
 */
#include "procedures/VersionCheckPhase.h"

#include <algorithm>
#include <any>

#include <fmt/format.h>

#include "core/GameManager.h"
#include "procedures/PhaseKeys.h"
#include "procedures/ResourceCheckPhase.h"
#include "procedures/StartupServices.h"
#include "procedures/VersionUpdatePhase.h"
#include "core/startup/StartupDataComponent.h"
#include "core/startup/UpdateDialogParams.h"
#include "engine/log/Log.h"
#include "framework/event/EventBus.h"
#include "framework/procedure/ProcedureManager.h"
#include "framework/resource/ResourceManager.h"
#include "framework/resource/ResourceUpdater.h"
#include "framework/webrequest/WebRequestEvents.h"
#include "framework/webrequest/WebRequestManager.h"

namespace sniper::procedures {
namespace {

// Combined with `this` as the subscription key; Subscribe and Unsubscribe must use the same pairs.
constexpr std::intptr_t kSlotSuccess = 1;
constexpr std::intptr_t kSlotFailure = 2;

// any_cast matches the exact stored type, including const. User data of another type gives null
// and counts as someone else's request.
bool IsMine(const std::any& userData, const VersionCheckPhase* phase) {
  const auto* owner = std::any_cast<const VersionCheckPhase*>(&userData);
  return owner != nullptr && *owner == phase;
}

bool IsWebAddress(const std::string& address) {
  return address.rfind("http://", 0) == 0 || address.rfind("https://", 0) == 0;
}

}  // namespace

// The desktop and mobile Darwin systems share one name, and the other supported platforms share
// the default one. There is no default label, so a platform without a case ends at nullopt and
// OnEnter makes no check for it.
std::optional<std::string> VersionCheckPhase::GetPlatformName(core::RuntimePlatform platform) {
  switch (platform) {
    case core::RuntimePlatform::MacOs:
    case core::RuntimePlatform::DarwinMobile:
      return std::string(kDarwinPlatformName);
    case core::RuntimePlatform::Linux:
    case core::RuntimePlatform::Windows:
    case core::RuntimePlatform::LinuxMobile:
      return std::string(kDefaultPlatformName);
    case core::RuntimePlatform::Unknown:
      break;
  }
  return std::nullopt;
}

void VersionCheckPhase::OnEnter(framework::ProcedureManager&) {
  // Clears what an earlier visit left behind; a stale m_CheckDone would let OnUpdate move on
  // before the new reply.
  m_CheckDone = false;
  m_VersionListOutdated = false;
  m_Version.reset();
  m_RequestedAddress.clear();
  // The version road runs only with updatable resources: from here on downloads are read.
  if (framework::ResourceManager* resource = core::GameManager::Resource()) {
    resource->SetResourceMode(framework::ResourceMode::Updatable);
  }

  const core::IAppShell* shell = AppShell();
  // Without an application to ask, the game is the Linux desktop build it is made as.
  const core::RuntimePlatform platform =
      shell != nullptr ? shell->GetPlatform() : core::RuntimePlatform::Linux;
  const std::optional<std::string> platformName = GetPlatformName(platform);
  if (!platformName) {
    engine::log::Error("VersionCheckPhase: the platform '{}' is not supported; no version check is made",
                       core::ToString(platform));
    return;
  }
  framework::WebRequestManager* web = core::GameManager::WebRequest();
  // The bus is tested here because Subscribe dereferences it without a check.
  if (web == nullptr || core::GameManager::Event() == nullptr) {
    engine::log::Error("VersionCheckPhase: there is no web request component or event bus");
    ShowNetworkErrorDialog();
    return;
  }
  const core::StartupDataComponent* startup = core::GameManager::StartupData();
  const std::string format =
      startup != nullptr ? startup->GetBuildInfoOrDefaults().VersionCheckUrlFormat : "";
  std::string address;
  // The format comes from the build record, so it can be malformed, such as an unclosed brace or a
  // placeholder beyond the one argument given. fmt then throws, and the cleared address takes the
  // same error path as an empty format.
  try {
    address = fmt::format(fmt::runtime(format), *platformName);
  } catch (const fmt::format_error&) {
    address.clear();
  }
  if (address.empty()) {
    engine::log::Error("VersionCheckPhase: the build record's version address '{}' is unusable", format);
    ShowNetworkErrorDialog();
    return;
  }
  // Subscribed before the request goes out, so an early reply is not missed. The address is copied
  // into m_RequestedAddress first, because the call below moves it away.
  Subscribe();
  m_RequestedAddress = address;
  // The cast matters: in this non-const method a plain `this` would be stored as
  // VersionCheckPhase*, IsMine's cast to the const pointer would give null, and the reply would be
  // ignored.
  web->AddWebRequest(std::move(address), std::any(static_cast<const VersionCheckPhase*>(this)));
}

void VersionCheckPhase::Subscribe() {
  framework::EventBus& bus = *core::GameManager::Event();
  bus.Subscribe(framework::WebRequestSuccessEventArgs::EventId(), {this, kSlotSuccess},
                [this](const void*, const framework::GameEventArgs& e) {
                  const auto& args = static_cast<const framework::WebRequestSuccessEventArgs&>(e);
                  if (IsMine(args.GetUserData(), this)) {
                    OnVersionReply(args.GetWebResponseBytes());
                  }
                });
  bus.Subscribe(framework::WebRequestFailureEventArgs::EventId(), {this, kSlotFailure},
                [this](const void*, const framework::GameEventArgs& e) {
                  const auto& args = static_cast<const framework::WebRequestFailureEventArgs&>(e);
                  if (IsMine(args.GetUserData(), this)) {
                    OnVersionRequestFailed(args.GetErrorMessage());
                  }
                });
  m_Subscribed = true;
}

void VersionCheckPhase::Unsubscribe() {
  framework::EventBus* bus = core::GameManager::Event();
  // OnLeave also runs after an entry that stopped before Subscribe; the flag makes that a no-op.
  if (!m_Subscribed || bus == nullptr) {
    return;
  }
  bus->Unsubscribe(framework::WebRequestSuccessEventArgs::EventId(), {this, kSlotSuccess});
  bus->Unsubscribe(framework::WebRequestFailureEventArgs::EventId(), {this, kSlotFailure});
  m_Subscribed = false;
}

void VersionCheckPhase::OnVersionReply(const std::string& bytes) {
  std::string reason;
  // The record is kept in the member because OnUpdate still needs its list sizes and hashes after
  // this handler returns.
  m_Version = ParseRemoteVersionRecord(bytes, reason);
  if (!m_Version) {
    engine::log::Error("VersionCheckPhase: the version record cannot be read ({})", reason);
    ShowNetworkErrorDialog();
    return;
  }
  if (m_Version->MustMatchBuild) {
    const core::IAppShell* shell = AppShell();
    const std::string appVersion = shell != nullptr ? shell->GetAppVersionText() : std::string();
    const core::StartupDataComponent* startup = core::GameManager::StartupData();
    const std::int32_t build = startup != nullptr ? startup->GetBuildInfoOrDefaults().InternalVersion : 0;
    // Both the version text and the build number must be equal; this is not a newer-than test.
    // With build 12 on both sides but texts "1.2" and "1.3", the dialog still appears, and an
    // installed build above the record's is refused as well. A missing application counts as an
    // empty text, missing start-up data as build 0.
    if (m_Version->NewestAppVersionText != appVersion || m_Version->NewestBuildNumber != build) {
      ShowForceUpdateDialog();
      return;
    }
  }
  std::string base = m_Version->DownloadBaseAddress;
  std::replace(base.begin(), base.end(), '\\', '/');
  if (!IsWebAddress(base)) {
    engine::log::Error("VersionCheckPhase: the download base address '{}' is not an http(s) address", base);
    ShowNetworkErrorDialog();
    return;
  }
  framework::ResourceUpdater* updater = ResourceUpdaterOrNull();
  if (updater == nullptr) {
    engine::log::Error(
        "VersionCheckPhase: the resource component cannot update; the version list is not checked");
    ShowNetworkErrorDialog();
    return;
  }
  // The updater gets its download prefix only after the address has passed the test above, and
  // before the version list is compared.
  updater->SetUpdatePrefixUri(base);
  m_CheckDone = true;
  // Any result other than NeedUpdate counts as up to date. Both flags are set within this one
  // call, so OnUpdate sees them together.
  m_VersionListOutdated = updater->CheckVersionList(m_Version->NewestResourceNumber) ==
                          framework::CheckVersionListResult::NeedUpdate;
}

void VersionCheckPhase::OnVersionRequestFailed(const std::string& errorMessage) {
  engine::log::Warn("VersionCheckPhase: the version request failed ({})", errorMessage);
  ShowNetworkErrorDialog();
}

// m_CheckDone is still false when this opens, so the game cannot go on with the old build.
// Confirming opens the store address, if there is one and an application to open it, and does not
// quit; the cancel button does.
void VersionCheckPhase::ShowForceUpdateDialog() {
  core::UpdateDialogParams params;
  params.Mode = static_cast<std::int32_t>(core::UpdateDialogMode::ConfirmAndCancel);
  params.Title = kForceUpdateTitle;
  params.Message = kForceUpdateMessage;
  params.ConfirmText = kForceUpdateConfirm;
  params.ConfirmAction = [] {
    const core::StartupDataComponent* startup = core::GameManager::StartupData();
    const std::string store = startup != nullptr ? startup->GetBuildInfoOrDefaults().StoreUrl : "";
    core::IAppShell* shell = AppShell();
    if (!store.empty() && shell != nullptr) {
      shell->OpenAddress(store);
    }
  };
  params.CancelText = kForceUpdateCancel;
  params.CancelAction = [] { QuitGame("VersionCheckPhase"); };
  ShowUpdatePrompt(params);
}

// Shared by the failures that leave no version to go on with. Its one button quits; there is no
// retry in this phase.
void VersionCheckPhase::ShowNetworkErrorDialog() {
  core::UpdateDialogParams params;
  params.Mode = static_cast<std::int32_t>(core::UpdateDialogMode::ConfirmOnly);
  params.Title = kNetworkErrorTitle;
  params.Message = kNetworkErrorMessage;
  params.ConfirmText = kNetworkErrorConfirm;
  params.ConfirmAction = [] { QuitGame("VersionCheckPhase"); };
  ShowUpdatePrompt(params);
}

void VersionCheckPhase::OnUpdate(framework::ProcedureManager& owner, float, float) {
  if (!m_CheckDone) {
    return;
  }
  // m_Version holds a value here, because m_CheckDone is set only after the reply was parsed. The
  // four values are stored before ChangeState so that they are in place when the next phase is
  // entered; on the other path nothing is stored.
  if (m_VersionListOutdated) {
    owner.SetInt(PhaseKeys::kVersionListLength, m_Version->ListLength);
    owner.SetInt(PhaseKeys::kVersionListHashCode, m_Version->ListHash);
    owner.SetInt(PhaseKeys::kVersionListCompressedLength, m_Version->PackedListLength);
    owner.SetInt(PhaseKeys::kVersionListCompressedHashCode, m_Version->PackedListHash);
    owner.ChangeState<VersionUpdatePhase>();
    return;
  }
  owner.ChangeState<ResourceCheckPhase>();
}

void VersionCheckPhase::OnLeave(framework::ProcedureManager&, bool) {
  Unsubscribe();
}

}  // namespace sniper::procedures
