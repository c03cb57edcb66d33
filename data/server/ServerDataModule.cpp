/*
 * Fetches a remote configuration document and answers setting lookups from it. OnLoad resolves the
 * address, subscribes to the web request events and sends one request; a matching success reply
 * goes to AcceptDocument, which checks the whole document before replacing the stored values.
 * GetConfigValue reads those values and falls back to the caller's default, so lookups work before
 * a reply arrives or when none does. The address override, channel provider and native sink are
 * static and shared by all instances.
 */
#include "data/server/ServerDataModule.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "core/GameManager.h"
#include "data/server/ServerSettings.h"
#include "engine/io/JsonReader.h"
#include "engine/log/Log.h"
#include "framework/base/BaseComponent.h"
#include "framework/config/ConfigManager.h"
#include "framework/webrequest/WebRequestEvents.h"
#include "framework/webrequest/WebRequestManager.h"

namespace sniper::data {
namespace {

struct Statics {
  std::string addressOverride;
  ServerDataModule::ChannelProvider channel;
  ServerDataModule::NativeSettingsSink native;
};

// The local static is built on the first call, so the setters can be used before any module exists
// and regardless of static initialisation order.
Statics& Shared() {
  static Statics statics;
  return statics;
}

}  // namespace

void ServerDataModule::SetAddressOverride(std::string address) {
  Shared().addressOverride = std::move(address);
}
const std::string& ServerDataModule::GetAddressOverride() {
  return Shared().addressOverride;
}
void ServerDataModule::SetChannelProvider(ChannelProvider provider) {
  Shared().channel = std::move(provider);
}
void ServerDataModule::SetNativeSettingsSink(NativeSettingsSink sink) {
  Shared().native = std::move(sink);
}
bool ServerDataModule::HasChannelProvider() { return static_cast<bool>(Shared().channel); }
bool ServerDataModule::HasNativeSettingsSink() { return static_cast<bool>(Shared().native); }

std::string ServerDataModule::GetChannelName() const {
  const framework::BaseComponent* base = core::GameManager::Base();
  // The build without ads is tested first, so its channel name wins over any provider. A provider
  // that is unset or returns an empty name leads to the default channel.
  if (base != nullptr && base->IsWithOutAds()) {
    return std::string(kWithoutAdsChannel);
  }
  std::string name = Shared().channel ? Shared().channel() : std::string();
  return name.empty() ? std::string(kDefaultChannel) : name;
}

std::string ServerDataModule::ResolveAddress() const {
  std::string address = Shared().addressOverride;
  // The configured address is read only when there is no override. The placeholder step below
  // applies to both.
  if (address.empty()) {
    const framework::ConfigManager* config = m_Config != nullptr ? m_Config : core::GameManager::Config();
    if (config != nullptr) {
      address = config->GetString(kAddressConfigKey);
    }
  }
  // Only the first placeholder is replaced with the version; an address without one is used as it
  // is.
  const std::size_t at = address.find(kVersionPlaceholder);
  if (at != std::string::npos) {
    address.replace(at, kVersionPlaceholder.size(), SNIPER_VERSION);
  }
  return address;
}

void ServerDataModule::OnLoad() {
  framework::WebRequestManager* web =
      m_WebRequests != nullptr ? m_WebRequests : core::GameManager::WebRequest();
  const std::string address = ResolveAddress();
  // Both early returns come before subscribing, so a module that sends no request listens for no
  // replies.
  if (address.empty()) {
    engine::log::Info("ServerDataModule: no remote configuration address; every setting keeps its default");
    return;
  }
  if (web == nullptr) {
    engine::log::Warn("ServerDataModule: no web request component; every setting keeps its default");
    return;
  }
  Subscribe(framework::WebRequestSuccessEventArgs::EventId(),
            [this](const void*, const framework::GameEventArgs& e) {
              const auto& reply = static_cast<const framework::WebRequestSuccessEventArgs&>(e);
              // The user data tells this module's reply from those of other requests. The pointer
              // form of any_cast gives null on a type mismatch instead of throwing, so foreign
              // replies are skipped.
              const auto* owner = std::any_cast<ServerDataModule*>(&reply.GetUserData());
              if (owner != nullptr && *owner == this) {
                AcceptDocument(reply.GetWebResponseBytes());
              }
            });
  Subscribe(framework::WebRequestFailureEventArgs::EventId(), [this](const void*,
                                                                     const framework::GameEventArgs& e) {
    const auto& reply = static_cast<const framework::WebRequestFailureEventArgs&>(e);
    const auto* owner = std::any_cast<ServerDataModule*>(&reply.GetUserData());
    if (owner != nullptr && *owner == this) {
      engine::log::Warn(
          "ServerDataModule: the remote configuration was not fetched from {} ({}); every setting keeps "
          "its default",
          reply.GetWebRequestUri(), reply.GetErrorMessage());
    }
  });
  // Sent after both subscriptions, so the handlers are in place before any reply can come. The
  // user data must be exactly a ServerDataModule pointer, since any_cast matches the stored type
  // and does not convert to a base or const pointer.
  m_RequestSerialId = web->AddWebRequest(address, this);
}

// Accepts a document whole or not at all. Values are gathered in a local map, and a refusal at any
// point returns before m_Document is touched, so previously accepted values stay in force.
bool ServerDataModule::AcceptDocument(std::string_view bytes) {
  auto refuse = [](const std::string& why) {
    engine::log::Warn(
        "ServerDataModule: the remote configuration is refused ({}); every setting keeps its value", why);
    return false;
  };
  // Checked before parsing, so an oversized reply costs no parsing work.
  if (bytes.size() > kMaxDocumentBytes) {
    return refuse("larger than " + std::to_string(kMaxDocumentBytes) + " bytes");
  }
  nlohmann::json document;
  if (std::string reason; !engine::JsonReader::Parse(bytes, document, reason)) {
    return refuse(reason);
  }
  if (!document.is_object()) {
    return refuse("not a JSON object");
  }
  std::map<std::string, std::string, std::less<>> values;
  for (auto it = document.begin(); it != document.end(); ++it) {
    const nlohmann::json& value = it.value();
    if (value.is_string()) {
      if (value.get_ref<const std::string&>().size() > kMaxValueBytes) {
        return refuse("the value of '" + it.key() + "' is too long");
      }
      values[it.key()] = value.get<std::string>();
    } else if (value.is_number() && std::isfinite(value.get<double>())) {
      // Numbers are kept as their JSON text, so 3 becomes "3" and 0.5 becomes "0.5", and lookups
      // deal with strings alone.
      values[it.key()] = value.dump();
    } else {
      // One boolean, null, array or nested object refuses the entire document, including the
      // entries already read.
      return refuse("the value of '" + it.key() + "' is neither a string nor a number");
    }
  }
  // The new values go in before the sink runs, because the settings handed to it are obtained
  // through this module.
  m_Document = std::move(values);
  if (Shared().native) {
    Shared().native(ServerSettings::NativeAdFloatAOf(this), ServerSettings::NativeAdFloatBOf(this),
                    ServerSettings::NativeAdFlagAOf(this), ServerSettings::NativeAdFlagBOf(this));
  }
  return true;
}

std::string ServerDataModule::GetConfigValue(std::string_view key, std::string_view defaultValue) const {
  // The channel is worked out on each lookup, so a changed provider takes effect at the next call.
  const std::string channelKey = GetChannelName() + std::string(kChannelSeparator) + std::string(key);
  if (!m_Document) {
    return std::string(defaultValue);
  }
  // The channel's own entry comes first, then the plain key, then the default. With both present,
  // the channel's value wins. An entry holding an empty text counts as found and is returned
  // instead of the default.
  if (auto it = m_Document->find(channelKey); it != m_Document->end()) {
    return it->second;
  }
  if (auto it = m_Document->find(key); it != m_Document->end()) {
    return it->second;
  }
  return std::string(defaultValue);
}

}  // namespace sniper::data
