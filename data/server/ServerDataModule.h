#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "data/modules/GameDataModule.h"

namespace sniper::framework {
class ConfigManager;
class WebRequestManager;
}  // namespace sniper::framework

namespace sniper::data {

// The remote configuration: one JSON object fetched once per run when the module loads, then
// answered by key (the channel-prefixed key first, then the plain key, else the caller's default).
//
// The reply is untrusted: a reply that is larger than kMaxDocumentBytes, not JSON, not an object,
// or holds a value that is neither a string nor a finite number is dropped whole with one warning
// line, and every lookup keeps its default. With no address (neither the app's override nor the
// configuration's kAddressConfigKey) nothing is fetched.
class ServerDataModule final : public GameDataModule {
 public:
  static constexpr std::string_view kAddressConfigKey = "RemoteConfigUrl";
  // "{0}" in the address is replaced with the application's version text.
  static constexpr std::string_view kVersionPlaceholder = "{0}";
  static constexpr std::string_view kChannelSeparator = "_";
  static constexpr std::string_view kWithoutAdsChannel = "NoAds";
  static constexpr std::string_view kDefaultChannel = "desktop";
  static constexpr std::size_t kMaxDocumentBytes = 64u * 1024u;
  static constexpr std::size_t kMaxValueBytes = 4u * 1024u;

  using ChannelProvider = std::function<std::string()>;
  using NativeSettingsSink = std::function<void(float floatA, float floatB, bool flagA, bool flagB)>;

  // Set by the app from --remote-config before the data modules load; wins over the configuration.
  static void SetAddressOverride(std::string address);
  static const std::string& GetAddressOverride();
  // The channel name of builds with advertisements (the phone's side answers it); empty: kDefaultChannel.
  static void SetChannelProvider(ChannelProvider provider);
  // Receives the two native floats and flags after each fetched document (the phone's side).
  static void SetNativeSettingsSink(NativeSettingsSink sink);
  static bool HasChannelProvider();
  static bool HasNativeSettingsSink();

  // The text of the key's value, or the default.
  std::string GetConfigValue(std::string_view key, std::string_view defaultValue) const;
  bool HasDocument() const { return m_Document.has_value(); }
  // The channel name asked on every lookup.
  std::string GetChannelName() const;
  // The address the module fetches (empty: none), after the version is filled in.
  std::string ResolveAddress() const;
  int GetRequestSerialId() const { return m_RequestSerialId; }

  // Takes a reply body: false, with one warning line and the document unchanged, when it is not
  // an acceptable document.
  bool AcceptDocument(std::string_view bytes);

  // Tests: the components to use instead of the game manager's.
  void SetSources(framework::WebRequestManager* webRequests, const framework::ConfigManager* config) {
    m_WebRequests = webRequests;
    m_Config = config;
  }

 protected:
  void OnLoad() override;

 private:
  framework::WebRequestManager* m_WebRequests = nullptr;
  const framework::ConfigManager* m_Config = nullptr;
  std::optional<std::map<std::string, std::string, std::less<>>> m_Document;
  int m_RequestSerialId = 0;
};

}  // namespace sniper::data
